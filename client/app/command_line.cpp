#include "client/app/command_line.h"

#include "client/app/build_info.h"

#include <boost/program_options/parsers.hpp>
#include <boost/program_options/positional_options.hpp>
#include <boost/program_options/variables_map.hpp>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quorvel {
namespace po = boost::program_options;

namespace {

// The process-wide table of given options. Replaced once by start-up on the GUI thread before
// any other thread exists; only read afterwards.
po::variables_map& given_options() {
    static po::variables_map table;
    return table;
}

// A word that is no option: collected under this hidden name, so that it is reported as such.
constexpr const char* stray_words = "stray-words";

constexpr OptionValue none = OptionValue::none;
constexpr OptionValue text = OptionValue::text;
constexpr OptionValue optional_text = OptionValue::optional_text;
constexpr OptionAudience developer = OptionAudience::developer;

// clang-format off
constexpr OptionSpec options_table[] = {
    {cli_option::help, 'h', none, "", "Print this list of options and exit"},
    {cli_option::version, 'v', none, "", "Print the version and exit"},
    {cli_option::logging, 0, none, "",
     "Write a log to the file client.log in the folder the program is started from"},
    {cli_option::print_memory_usage, 0, none, "", "Write the program's memory use to the log (with --logging)",
     developer},
    {cli_option::minimized, 0, none, "", "Start with the window hidden"},
    {cli_option::skip_update, 0, none, "", "Skip the check for a newer version at the start"},
    {cli_option::bs_to_use, 0, text, "ID[,ID...]", "Use only the bridge servers of these numeric IDs",
     developer},
    {cli_option::use_server_git_branch, 0, text, "BRANCH[,BRANCH...]",
     "Use only the relay servers of these branches, e.g. \"feature-a,fix-b\"", developer},
    {cli_option::add_server_git_branch, 0, text, "BRANCH[,BRANCH...]",
     "Use the production relay servers and those of these branches, e.g. \"feature-a,fix-b\"", developer},
    {cli_option::dont_ignore_19216800, 0, none, "",
     "Let the packet filter capture hand traffic of the address range 192.168.0.0/16 to the program "
     "too, which it otherwise passes by (the flow filter capture is not changed); useful for profiling "
     "in a local network", developer},
    {cli_option::dev, 0, none, "", "Enable developer mode", developer},
    {cli_option::ws, 0, text, "HOST[:PORT]",
     "Use this web service instead of the built-in ones: a host name or an IP address, IPv6 in "
     "brackets, and port 443 unless given", developer},
    {cli_option::ws_ca_file, 0, text, "FILE",
     "Also trust the CA certificates of this PEM file for the service's HTTPS (a local test service)",
     developer},
    {cli_option::eventservice, 0, text, "HOST[:PORT]",
     "Send events to this host instead of the built-in one: a host name or an IP address, IPv6 in brackets",
     developer},
    {cli_option::portalapi, 0, text, "HOST[:PORT]",
     "Use this portal API host instead of the built-in one: a host name or an IP address, IPv6 in brackets",
     developer},
    {cli_option::verify_proxy_rule, 0, text, "FILE", "Check this proxy rule file, show the report and exit",
     developer},
    {cli_option::verify_proxy_rules_from_ws, 0, none, "", "Verify the proxy rules received from the web service",
     developer},
    {cli_option::log_to_console, 0, none, "", "Also write every log line to the terminal (with --logging)"},
    {cli_option::proxify_tools, 0, text, "SERVER",
     "Also relay the additional tool applications, through the final server of this name", developer},
    {cli_option::diagnostics, 0, optional_text, "[HOST:]PORT",
     "Send the log and diagnostics to a diagnostics server: the built-in one, or the one given after an "
     "equals sign (a host name or an IP address, IPv6 in brackets)"},
    {cli_option::enable_ping_monitoring, 0, none, "", "Enable ping monitoring", developer},
    {cli_option::debug_banners, 0, none, "",
     "Show the banners' log in the window's log view (skips the update check)", developer},
    {cli_option::debug_report, 0, none, "", "Enable connections report debug", developer},
    {cli_option::enable_shortcuts, 0, none, "", "Enable keyboard shortcuts for resize and language switching",
     developer},
};
// clang-format on

void declare_options(po::options_description& description) {
    auto add = description.add_options();
    for (const OptionSpec& option : options_table) {
        const std::string name =
            option.short_name != 0 ? std::string(option.name) + ',' + option.short_name : option.name;
        switch (option.value) {
        case OptionValue::none:
            add(name.c_str(), option.help);
            break;
        case OptionValue::text:
            add(name.c_str(), po::value<std::string>()->value_name(option.value_name), option.help);
            break;
        case OptionValue::optional_text:
            // An implicit value makes the address optional; it then can only follow an equals sign.
            add(name.c_str(),
                po::value<std::string>()
                    ->implicit_value(std::string(), std::string())
                    ->value_name(option.value_name),
                option.help);
            break;
        }
    }
}

// Text as a man page's body shows it: minus signs and backslashes escaped, no line taken for a
// request.
std::string roff(std::string_view plain) {
    std::string out;
    for (const char c : plain) {
        if (c == '-' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// One option's entry in the man page: its tag and its text.
std::string man_page_option(const OptionSpec& option) {
    std::string entry = ".TP\n";
    const std::string name = roff(std::string("--") + option.name);
    switch (option.value) {
    case OptionValue::none:
        entry += option.short_name != 0
                     ? ".BR " + roff(std::string("-") + option.short_name) + " \", \" " + name + "\n"
                     : ".B " + name + "\n";
        break;
    case OptionValue::text:
        entry += ".BI \"" + name + " \" " + roff(option.value_name) + "\n";
        break;
    case OptionValue::optional_text:
        entry += ".BI " + name + "[= " + roff(option.value_name) + " ]\n";
        break;
    }
    return entry + roff(option.help) + ".\n";
}

// The parser lets an optional value come from the next word as well; the diagnostics address
// counts only after an equals sign, so a word written after the bare option is no value of it.
void keep_optional_values_adjacent(const po::parsed_options& given) {
    for (const po::option& option : given.options) {
        if (option.string_key == cli_option::diagnostics && option.original_tokens.size() > 1) {
            throw CommandLineError("Failed to parse command-line arguments: \"" + option.original_tokens[1] +
                                   "\" is no option; --diagnostics takes its server only after an equals "
                                   "sign (--diagnostics=[HOST:]PORT)");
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
        po::options_description all;
        all.add(description);
        all.add_options()(stray_words, po::value<std::vector<std::string>>());
        po::positional_options_description positional;
        positional.add(stray_words, -1);
        po::parsed_options given =
            po::command_line_parser(argc, argv).options(all).positional(positional).run();
        keep_optional_values_adjacent(given);
        po::store(given, parsed);
        po::notify(parsed);
    } catch (const CommandLineError&) {
        throw;
    } catch (const std::exception& error) {
        throw CommandLineError(std::string("Failed to parse command-line arguments: ") + error.what() +
                               " (Quorvel --help lists the options)");
    }
    if (const auto stray = parsed.find(stray_words); stray != parsed.end()) {
        throw CommandLineError("Failed to parse command-line arguments: \"" +
                               stray->second.as<std::vector<std::string>>().front() +
                               "\" is no option; the program takes options only (Quorvel --help lists them)");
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
        // No build date: two builds of one source give the same program, byte for byte.
        std::cout << "Quorvel v" << client_version << ' ' << build_type << std::endl;
        std::exit(EXIT_SUCCESS);
    }
    if (has_cli_option(cli_option::help)) {
        std::cout << description << std::endl;
        std::exit(EXIT_SUCCESS);
    }
}

const std::string* CommandLineInterface::text(std::string_view name) const noexcept {
    const std::pair<const char*, const std::string*> members[] = {
        {cli_option::bs_to_use, &this->bs_to_use},
        {cli_option::ws, &this->ws},
        {cli_option::ws_ca_file, &this->ws_ca_file},
        {cli_option::eventservice, &this->eventservice},
        {cli_option::portalapi, &this->portalapi},
        {cli_option::verify_proxy_rule, &this->verify_proxy_rule},
        {cli_option::proxify_tools, &this->proxify_tools},
        {cli_option::diagnostics, &this->diagnostics},
        {cli_option::use_server_git_branch, &this->use_server_git_branch},
        {cli_option::add_server_git_branch, &this->add_server_git_branch},
    };
    for (const auto& [option, member] : members) {
        if (name == option) {
            return member;
        }
    }
    return nullptr;
}

std::span<const OptionSpec> command_line_options() noexcept {
    return options_table;
}

std::string man_page_options() {
    std::string page = ".SH OPTIONS\n";
    for (const OptionAudience audience : {OptionAudience::user, OptionAudience::developer}) {
        if (audience == OptionAudience::developer) {
            page += ".SH DEVELOPER OPTIONS\n"
                    "For developing and testing the program and the service: other servers, rules and "
                    "services than the built\\-in ones, and switches for debugging. A user needs none of "
                    "them.\n";
        }
        for (const OptionSpec& option : options_table) {
            if (option.audience == audience) {
                page += man_page_option(option);
            }
        }
    }
    return page;
}

bool has_cli_option(const char* name) {
    return given_options().count(name) != 0;
}

} // namespace quorvel
