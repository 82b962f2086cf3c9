#pragma once

#include <boost/program_options/options_description.hpp>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// Option names, shared by the declaration and by every reader.
namespace cli_option {
inline constexpr const char* help = "help";
inline constexpr const char* version = "version";
inline constexpr const char* logging = "logging";
inline constexpr const char* print_memory_usage = "print-memory-usage";
inline constexpr const char* minimized = "minimized";
inline constexpr const char* skip_update = "skip-update";
inline constexpr const char* bs_to_use = "bs-to-use";
inline constexpr const char* use_server_git_branch = "use-server-git-branch";
inline constexpr const char* add_server_git_branch = "add-server-git-branch";
inline constexpr const char* dont_ignore_19216800 = "dont-ignore-19216800";
inline constexpr const char* dev = "dev";
inline constexpr const char* ws = "ws";
inline constexpr const char* ws_ca_file = "ws-ca-file";
inline constexpr const char* eventservice = "eventservice";
inline constexpr const char* portalapi = "portalapi";
inline constexpr const char* verify_proxy_rule = "verify-proxy-rule";
inline constexpr const char* verify_proxy_rules_from_ws = "verify-proxy-rules-from-ws";
inline constexpr const char* log_to_console = "log-to-console";
inline constexpr const char* proxify_tools = "proxify-tools";
inline constexpr const char* diagnostics = "diagnostics";
inline constexpr const char* enable_ping_monitoring = "enable-ping-monitoring";
inline constexpr const char* debug_banners = "debug-banners";
inline constexpr const char* debug_report = "debug-report";
inline constexpr const char* enable_shortcuts = "enable-shortcuts";
} // namespace cli_option

// What an option takes after its name.
enum class OptionValue {
    none,
    text,
    // Only after an equals sign; the option alone stands for an empty value.
    optional_text,
};

// Who an option is for: the man page lists the developers' under a heading of their own.
enum class OptionAudience {
    user,
    // Other services, servers or rules than the built-in ones, and switches for debugging.
    developer,
};

// One option as the parser, `--help` and the man page show it: the one place its name, its value
// and its text are written.
struct OptionSpec {
    const char* name;
    // 0: no short form.
    char short_name;
    OptionValue value;
    // What the value looks like ("HOST[:PORT]"); empty for a switch.
    const char* value_name;
    const char* help;
    OptionAudience audience = OptionAudience::user;
};

// Every option, in the order `--help` and the man page list them.
[[nodiscard]] std::span<const OptionSpec> command_line_options() noexcept;

// The man page's OPTIONS and DEVELOPER OPTIONS sections (roff), as packaging/Quorvel.1.in carries
// them.
[[nodiscard]] std::string man_page_options();

// A command line the program cannot run with: the message names the option and what it takes.
// Start-up ends with exit status 2 for it, as GNU programs and Qt's parser do.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
inline constexpr int command_line_error_status = 2;

// The program's command line, parsed once at the very start of start-up. Switches are asked
// through has_cli_option; the text options are read from this object, which the application
// object keeps for its whole life. Read-only after construction.
class CommandLineInterface {
public:
    // Parses the arguments (the first one is the program path) and makes them the process-wide
    // table of given options. "version" and "help" print and end the process with status 0.
    // Throws CommandLineError "Failed to parse command-line arguments: ..." on a bad line: an
    // option the program does not know, a word that is no option, a missing or extra value, an
    // option given twice, an ambiguous prefix.
    CommandLineInterface(int argc, const char* const* argv);

    // The member that holds a text option's value; none for a switch or another name.
    [[nodiscard]] const std::string* text(std::string_view name) const noexcept;

    boost::program_options::options_description description;
    // Each text is empty unless its option was given with a value.
    std::string bs_to_use;
    std::string ws;
    std::string ws_ca_file;
    std::string eventservice;
    std::string portalapi;
    std::string verify_proxy_rule;
    std::string proxify_tools;
    std::string diagnostics;
    std::string use_server_git_branch;
    std::string add_server_git_branch;
};

// True when the option was given. Any thread may ask once start-up has parsed the command line.
[[nodiscard]] bool has_cli_option(const char* name);

} // namespace quorvel
