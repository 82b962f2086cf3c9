#include "client/app/startup_options.h"

#include "client/app/build_info.h"
#include "client/app/command_line.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/app/system_info.h"
#include "client/diagnostics/diagnostics_address.h"
#include "client/login/account.h"
#include "client/services/host_port.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"

#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace quorvel {

namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

std::string host_port_forms() {
    return std::string("HOST[:PORT] (") + address_forms + ")";
}

template <typename Piece>
void for_each_piece(const std::string& text, Piece&& piece) {
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        piece(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

// A bridge server's ID: decimal digits only (blanks around them aside), no sign.
std::optional<std::int32_t> parse_bridge_id(const std::string& piece) {
    const std::string text = trimmed(piece);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void apply_server_filters(const CommandLineInterface& options, libquorvel::StartupOptions& startup) {
    if (!options.bs_to_use.empty()) {
        for_each_piece(options.bs_to_use, [&](const std::string& piece) {
            if (piece.empty()) {
                return;
            }
            if (const auto id = parse_bridge_id(piece)) {
                startup.restricted_bridge_ids.insert(libquorvel::BridgeServerID(*id));
            } else {
                log_error("Bad restricted bridge ID: " + piece);
            }
        });
    }

    const std::string& use = options.use_server_git_branch;
    const std::string& add = options.add_server_git_branch;
    if (!use.empty() && !add.empty()) {
        log_error(
            "Not allowed to specify both servers to use and servers to add at the same time (use only one "
            "option).");
        return;
    }
    if (use.empty() && add.empty()) {
        return;
    }
    // 0: only the servers of the listed branches; 1: the production servers plus those.
    startup.git_branch_usage_mode = static_cast<libquorvel::GitBranchUsageMode>(use.empty() ? 1 : 0);
    for_each_piece(use.empty() ? add : use,
                   [&](const std::string& branch) { startup.git_branches.insert(branch); });
}

std::shared_ptr<libquorvel::StartupOptions> build_startup_options(bool is_mobile_isp) {
    auto startup = std::make_shared<libquorvel::StartupOptions>();
    QuorvelApp* app = QuorvelApp::instance();
    if (app != nullptr) {
        if (const std::shared_ptr<Account> account = app->account()) {
            startup->email = account->email.toStdString();
        }
        if (const DiskStorage* storage = app->diskStorage()) {
            startup->language = storage->currentLanguage().code.toStdString();
        }
    }
    startup->client_version = client_version;
    startup->os_version = QStringLiteral("%1 %2")
                              .arg(QSysInfo::prettyProductName(),
                                   sizeof(void*) == 8 ? QStringLiteral("64-bit") : QStringLiteral("32-bit"))
                              .toStdString();
    startup->is_mobile_isp = is_mobile_isp;
    // Security products only describe the machine; a failed query must not stop the login.
    try {
        startup->antivirus = antivirus_product_name().toStdString();
    } catch (const std::exception&) {
    }
    try {
        startup->firewall = firewall_product_name().toStdString();
    } catch (const std::exception&) {
    }
    if (app != nullptr) {
        apply_server_filters(app->options(), *startup);
    }
    return startup;
}

WebServiceOverride parse_webservice_override(const std::string& text) {
    if (!is_host_port(QString::fromStdString(text))) {
        throw std::runtime_error("Bad option ws \"" + text + "\": " + host_port_forms());
    }
    WebServiceOverride endpoint;
    // An IPv6 address is named without its brackets: the resolver and the certificate check
    // take the bare address.
    const bool bracketed = text.front() == '[';
    const auto close = bracketed ? text.find(']') : std::string::npos;
    const auto colon = text.find(':', bracketed ? close : 0);
    endpoint.host = bracketed ? text.substr(1, close - 1) : text.substr(0, colon);
    if (colon != std::string::npos) {
        endpoint.port = static_cast<std::uint16_t>(std::stoul(text.substr(colon + 1)));
    }
    return endpoint;
}

namespace {

[[noreturn]] void refuse(const char* option, const std::string& takes, const std::string& given) {
    throw CommandLineError("--" + std::string(option) + " takes " + takes + ", not \"" + given + "\"");
}

// Every piece between commas passes `valid`, and there is at least one.
template <typename Valid>
bool is_list_of(const std::string& text, Valid&& valid) {
    bool all = !text.empty();
    for_each_piece(text, [&](const std::string& piece) { all = all && valid(piece); });
    return all;
}

void check_host_port(const char* option, const std::string& value) {
    if (!value.empty() && !is_host_port(QString::fromStdString(value))) {
        refuse(option, host_port_forms(), value);
    }
}

// "[HOST:]PORT": a port, after a host name or an IP address (IPv6 in brackets) when one is given.
bool is_diagnostics_address(const std::string& value) {
    if (!diagnostics_port_number(split_diagnostics_address(value).port)) {
        return false;
    }
    const auto colon = value.rfind(':');
    const std::string host = colon == std::string::npos ? std::string() : value.substr(0, colon);
    return host.empty() || is_host_port(QString::fromStdString(host));
}

void check_readable_file(const char* option, const std::string& value) {
    if (value.empty()) {
        return;
    }
    const QFileInfo file(QString::fromStdString(value));
    if (!file.isFile() || !file.isReadable()) {
        refuse(option, "a readable file", value);
    }
}

bool is_branch_name(const std::string& piece) {
    return !piece.empty() && std::none_of(piece.begin(), piece.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 ||
               std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

void check_option_values(const CommandLineInterface& options) {
    using namespace cli_option;
    // An empty value, as "--ws=" gives it, is never one: it would leave the built-in one in force.
    for (const OptionSpec& option : command_line_options()) {
        const std::string* given = options.text(option.name);
        if (option.value == OptionValue::text && has_cli_option(option.name) && given && given->empty()) {
            refuse(option.name, option.value_name, *given);
        }
    }
    check_host_port(ws, options.ws);
    if (has_cli_option(bs_to_use) && !is_list_of(options.bs_to_use, [](const std::string& piece) {
            return parse_bridge_id(piece).has_value();
        })) {
        refuse(bs_to_use, "bridge server IDs, numbers separated by commas (ID[,ID...])", options.bs_to_use);
    }
    for (const auto& [name, value] : {std::pair{use_server_git_branch, &options.use_server_git_branch},
                                      std::pair{add_server_git_branch, &options.add_server_git_branch}}) {
        if (has_cli_option(name) && !is_list_of(*value, is_branch_name)) {
            refuse(name, "branch names separated by commas (BRANCH[,BRANCH...])", *value);
        }
    }
    if (has_cli_option(use_server_git_branch) && has_cli_option(add_server_git_branch)) {
        throw CommandLineError(
            "--use-server-git-branch and --add-server-git-branch cannot be given together");
    }
    check_host_port(eventservice, options.eventservice);
    check_host_port(portalapi, options.portalapi);
    check_readable_file(ws_ca_file, options.ws_ca_file);
    check_readable_file(verify_proxy_rule, options.verify_proxy_rule);
    // A final server's name may hold blanks ("FS 7"), but not only blanks.
    if (has_cli_option(proxify_tools) &&
        (trimmed(options.proxify_tools).empty() ||
         std::any_of(options.proxify_tools.begin(), options.proxify_tools.end(),
                     [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }))) {
        refuse(proxify_tools, "the name of a final server", options.proxify_tools);
    }
    if (!options.diagnostics.empty() && !is_diagnostics_address(options.diagnostics)) {
        refuse(diagnostics, "[HOST:]PORT (" + std::string(address_forms) + "), after an equals sign",
               options.diagnostics);
    }
}

void apply_webservice_override(const CommandLineInterface& options,
                               const std::shared_ptr<libquorvel::API>& api) {
    if (!options.ws_ca_file.empty()) {
        if (logging_enabled()) {
            log_debug("Trust the CA file from CLI: " + options.ws_ca_file);
        }
        api->get_web_service()->set_trusted_ca_file__threadsafe(options.ws_ca_file);
    }
    if (options.ws.empty()) {
        return;
    }
    const WebServiceOverride endpoint = parse_webservice_override(options.ws);
    if (logging_enabled()) {
        log_debug_fmt(log_format("Use WebService from CLI: host=%1%, port=%2%") % endpoint.host %
                      endpoint.port);
    }
    const char* hosts[] = {endpoint.host.c_str()};
    const std::uint16_t ports[] = {endpoint.port};
    api->get_web_service()->set_endpoints__threadsafe(hosts, ports, 1);
}

} // namespace quorvel
