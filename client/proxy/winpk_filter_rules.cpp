#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/game_redirector_control.h"
#include "client/proxy/winpk_filter_thread.h"
#include "platform/ip_protocols.h"

#include <string>

namespace quorvel {

namespace {

platform::FlowRule address_rule(std::uint16_t family, std::span<const std::uint8_t> address) {
    platform::FlowRule rule;
    rule.ip_family = family;
    std::copy(address.begin(), address.end(), rule.remote_ip.begin());
    rule.filtering_flag = platform::flow_allow;
    return rule;
}

platform::FlowRule flow_rule(std::uint8_t protocol, std::uint32_t direction, std::uint32_t flag) {
    platform::FlowRule rule;
    rule.protocol = protocol;
    rule.direction = direction;
    rule.filtering_flag = flag;
    return rule;
}

} // namespace

void add_excluded_process_rules(std::vector<platform::FlowRule>& table) {
    for (const auto name : nfsdk_excluded_processes) {
        auto rule =
            flow_rule(platform::protocol_tcp, platform::flow_direction_outbound, platform::flow_allow);
        platform::set_process_name(rule, name);
        table.push_back(rule);
    }
}

const char* nf_status_text(platform::FlowStatus status) noexcept {
    switch (status) {
    case platform::FlowStatus::success:
        return "SUCCESS";
    case platform::FlowStatus::fail:
        return "FAIL";
    case platform::FlowStatus::invalid_endpoint_id:
        return "INVALID_ENDPOINT_ID";
    case platform::FlowStatus::not_initialized:
        return "NOT_INITIALIZED";
    case platform::FlowStatus::io_error:
        return "IO_ERROR";
    case platform::FlowStatus::reboot_required:
        return "REBOOT_REQUIRED";
    }
    return "UNKNOWN";
}

bool check_nf_status(platform::FlowStatus status, std::string_view operation, std::uint64_t id) {
    if (status == platform::FlowStatus::success) {
        return true;
    }
    log_error_fmt(log_format("Flow filter %1% (#%2%) failed: %3%") % operation % id % nf_status_text(status));
    return false;
}

std::optional<bool> check_nfsdk_driver_version(const platform::FlowDriver& driver) {
    const std::string version = driver.driver_version();
    if (version.empty()) {
        log_warning("Flow filter: empty version: was the capture helper moved?");
        return std::nullopt;
    }
    const std::uint32_t extensions = driver.extensions_version();
    log_debug_fmt(log_format("Flow filter version: %1% (extensions v%2%)") % version % extensions);
    if (extensions == nfsdk_extensions_version && version == nfsdk_driver_version) {
        return true;
    }
    log_warning_fmt(log_format("Flow filter: bad version detected. Expected %1% (extensions v%2%)") %
                    nfsdk_driver_version % nfsdk_extensions_version);
    return false;
}

bool WinpkFilterThread::set_flow_filter_rules() {
    if (!flow_driver) {
        return false;
    }
    // The driver takes the first rule that matches a flow, so the order is the behaviour.
    std::vector<platform::FlowRule> table;
    table.reserve(6 + nfsdk_excluded_processes.size());
    if (notifications.load()) {
        (void)flow_driver->set_ip_event_handler(&sniffer);
        table.push_back(flow_rule(0, 0, platform::flow_filter_as_ip_packets | platform::flow_read_only));
    }
    constexpr std::array<std::uint8_t, 4> ipv4_loopback{127, 0, 0, 1};
    constexpr std::array<std::uint8_t, 16> ipv6_loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    table.push_back(address_rule(platform::flow_family_ipv4, ipv4_loopback));
    table.push_back(address_rule(platform::flow_family_ipv6, ipv6_loopback));
    add_excluded_process_rules(table);
    table.push_back(flow_rule(platform::protocol_tcp, platform::flow_direction_outbound,
                              platform::flow_indicate_connect_requests));
    table.push_back(flow_rule(platform::protocol_udp, platform::flow_direction_outbound,
                              platform::flow_indicate_connect_requests | platform::flow_filter));
    table.push_back(
        flow_rule(platform::protocol_udp, platform::flow_direction_inbound, platform::flow_filter));
    return check_nf_status(flow_driver->set_rules(table), "set rules", 0);
}

bool WinpkFilterThread::redirect_connection(const ProxyConn& connection,
                                            platform::FlowTcpConnection& record) const {
    if (!connection.remote_address.is_v4()) {
        return false;
    }
    const auto destination = connection.remote_address.to_v4();
    for (const auto& redirector : game_redirectors) {
        if (!redirector || !redirector->is_started()) {
            continue;
        }
        const auto replacement = redirector->translate(destination);
        if (!replacement) {
            continue;
        }
        record.remote_address =
            platform::flow_sockaddr(*replacement, platform::flow_sockaddr_port(record.remote_address));
        if (logging_enabled()) {
            log_info_fmt(log_format("Redirected connection %1% to %2%") % to_string(connection) %
                         replacement->to_string());
        }
        return true;
    }
    return false;
}

void WinpkFilterThread::SnifferSink::inbound_packet_intercepted(
    const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& conn_owner, int payload_size) {
    emit engine.inbound_packet_intercepted(conn, conn_owner, payload_size);
}

void WinpkFilterThread::SnifferSink::outbound_packet_intercepted(
    const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& conn_owner, int payload_size) {
    emit engine.outbound_packet_intercepted(conn, conn_owner, payload_size);
}

} // namespace quorvel
