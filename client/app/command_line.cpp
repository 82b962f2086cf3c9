#include "client/app/command_line.h"

#include "client/app/build_info.h"

#include <boost/program_options/parsers.hpp>
#include <boost/program_options/variables_map.hpp>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace quorvel {
namespace po = boost::program_options;

namespace {

// The process-wide table of given options. Replaced once by start-up on the GUI thread before
// any other thread exists; only read afterwards.
po::variables_map& given_options() {
    static po::variables_map table;
    return table;
}

void declare_options(po::options_description& description) {
    using namespace cli_option;
    const auto text = [] { return po::value<std::string>(); };
    description.add_options()                                                                       //
        (help, "Produce help message and exit")                                                     //
        (version, "Print version and exit")                                                         //
        (logging, "Enable logging")                                                                 //
        (print_memory_usage, "Print process memory usage into log (when log is enabled)")           //
        (minimized, "Minimize to system tray on startup")                                           //
        (skip_update, "Skip checking for update")                                                   //
        (bs_to_use, text(), "Use only bridge servers with specified IDs: ID_1[,ID_2[,ID_3[...]]]]") //
        (use_server_git_branch, text(),
         "Use only proxy server(s) of the specified branch(es), e.g. \"feature-a,fix-b\"") //
        (add_server_git_branch, text(),
         "Use all untagged servers (i.e. production) and the proxy server(s) of the specified "
         "branch(es), e.g. \"feature-a,fix-b\"") //
        (dont_ignore_19216800,
         "By default Windows Packet Filter ignores address range '192.168.0.0/16'. This option "
         "instructs the filter to pass data with this address to userspace. Useful for profiling in "
         "local network.")             //
        (dev, "Enable developer mode") //
        (ws, text(),
         "Override default addresses of WebService to specified IP or hostname with port 443") //
        (ws_ca_file, text(),
         "Also trust the CA certificates of this PEM file for the service's HTTPS (a local test service)")  //
        (eventservice, text(), "Override default address of EventService: IPv4[:port]")                     //
        (portalapi, text(), "Override default address of the portal API with the specified IP/host[:port]") //
        (verify_proxy_rule, text(), "Verify proxy rule file.")                                              //
        (verify_proxy_rules_from_ws, "Verify proxy rules received from WS.")                                //
        (log_to_console, "Log all messages to console.")                                                    //
        (proxify_tools, text(),
         "Enable additional applications to proxify. Specify the final server name to use") //
        // An implicit value makes the address optional; it then can only follow an equals sign.
        (diagnostics, po::value<std::string>()->implicit_value(std::string(), std::string()),
         "Enable diagnostics sending, with optional server address") //
        (enable_ping_monitoring, "Enable ping monitoring.")          //
        (debug_banners, "Enable banners debug.")                     //
        (debug_report, "Enable connections report debug.")           //
        (enable_shortcuts, "Enable keyboard shortcuts for resize and language switching.");
}

// The parser lets an optional value come from the next word as well; the diagnostics address
// counts only after an equals sign, so a word written after the bare option stays a stray word.
void keep_optional_values_adjacent(po::parsed_options& given) {
    for (po::option& option : given.options) {
        if (option.string_key == cli_option::diagnostics && option.original_tokens.size() > 1) {
            option.value.clear();
            option.original_tokens.resize(1);
        }
    }
}

std::string text_of(const po::variables_map& options, const char* name) {
    const auto found = options.find(name);
    return found == options.end() ? std::string() : found->second.as<std::string>();
}

} // namespace

CommandLineInterface::CommandLineInterface(int argc, const char* const* argv)
    : description("Allowed options", po::options_description::m_default_line_length,
                  po::options_description::m_default_line_length / 2) {
    declare_options(description);

    po::variables_map parsed;
    try {
        // Undeclared options and stray words stay out of the table: older shortcuts and
        // launchers may still pass switches this build no longer knows.
        po::parsed_options given =
            po::command_line_parser(argc, argv).options(description).allow_unregistered().run();
        keep_optional_values_adjacent(given);
        po::store(given, parsed);
        po::notify(parsed);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("Failed to parse command-line arguments: ") + error.what());
    }

    bs_to_use = text_of(parsed, cli_option::bs_to_use);
    ws = text_of(parsed, cli_option::ws);
    ws_ca_file = text_of(parsed, cli_option::ws_ca_file);
    eventservice = text_of(parsed, cli_option::eventservice);
    portalapi = text_of(parsed, cli_option::portalapi);
    verify_proxy_rule = text_of(parsed, cli_option::verify_proxy_rule);
    proxify_tools = text_of(parsed, cli_option::proxify_tools);
    diagnostics = text_of(parsed, cli_option::diagnostics);
    use_server_git_branch = text_of(parsed, cli_option::use_server_git_branch);
    add_server_git_branch = text_of(parsed, cli_option::add_server_git_branch);
    given_options() = std::move(parsed);

    if (has_cli_option(cli_option::version)) {
        std::cout << "Quorvel v" << client_version << ' ' << build_type << '\n'
                  << "Build date: " << build_date() << std::endl;
        std::exit(EXIT_SUCCESS);
    }
    if (has_cli_option(cli_option::help)) {
        std::cout << description << std::endl;
        std::exit(EXIT_SUCCESS);
    }
}

bool has_cli_option(const char* name) {
    return given_options().count(name) != 0;
}

} // namespace quorvel
