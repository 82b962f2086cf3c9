#include "helper/tc_flow_control.h"

#include "helper/object_marks.h"
#include "platform/owner_lock.h"
#include "platform/privileges.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <linux/capability.h>
#include <net/if.h>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::chrono::milliseconds tool_time_limit{5000};
constexpr std::uint32_t first_rule_minor = 0x100;
// Leaves borrow in rounds of at least one full frame, whatever their rate.
constexpr const char* quantum = "1514";
// The guaranteed rate of a class inside the tree: everything above it is borrowed from the
// global class, which is what keeps the sum of all classes under the global limit.
constexpr const char* inner_rate = "8bit";

std::string first_executable(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (::access(path, X_OK) == 0) {
            return path;
        }
    }
    return {};
}

bool valid_device_name(const std::string& name) {
    return !name.empty() && name.size() < IFNAMSIZ && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
           });
}

// The htb roots' default class, the mark of a tree: far above the classes a tree may hold
// (max_shaped_flows of them from first_rule_minor on) and below the blocking class (0xffff).
constexpr std::uint32_t first_default_minor = 0x8000;
constexpr std::uint32_t default_minors = 0xffff - first_default_minor;

// A random hardware address of an individual, locally administered interface.
std::string random_hardware_address() {
    const std::uint64_t bits = random_mark(48);
    char text[18];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", unsigned(((bits >> 40) & 0xfc) | 0x02),
                  unsigned((bits >> 32) & 0xff), unsigned((bits >> 24) & 0xff), unsigned((bits >> 16) & 0xff),
                  unsigned((bits >> 8) & 0xff), unsigned(bits & 0xff));
    return text;
}

std::string hex_text(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

// The root qdisc's handle as tc writes it ("51:").
std::string root_handle() {
    const auto text = tc_class_id_text(TcFlowControl::handle_major << 16);
    return text.substr(0, text.find(':') + 1);
}

std::string rate_text(std::uint64_t limit_Bps) {
    const auto bits = limit_Bps == 0 ? TcFlowControl::unlimited_bits
                                     : std::min(limit_Bps * 8, TcFlowControl::unlimited_bits);
    return std::to_string(bits) + "bit";
}

boost::asio::ip::address plain(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

// The u32 matches of one direction of a flow: from `source` to `destination`. An unspecified
// address or a port of 0 (an unconnected UDP socket's remote end, a socket bound to every address)
// matches any, so that such a socket's datagrams to every peer are caught.
std::vector<std::string> tuple_matches(bool tcp, const boost::asio::ip::address& source,
                                       std::uint16_t source_port, const boost::asio::ip::address& destination,
                                       std::uint16_t destination_port) {
    const bool v4 = source.is_v4();
    const std::string family = v4 ? "ip" : "ip6";
    const std::string prefix = v4 ? "/32" : "/128";
    std::vector<std::string> matches{"match", family, "protocol", tcp ? "6" : "17", "0xff"};
    const auto match = [&](const char* field, const std::string& value, const char* mask = nullptr) {
        matches.insert(matches.end(), {"match", family, field, value});
        if (mask != nullptr) {
            matches.emplace_back(mask);
        }
    };
    if (!source.is_unspecified()) {
        match("src", source.to_string() + prefix);
    }
    if (!destination.is_unspecified()) {
        match("dst", destination.to_string() + prefix);
    }
    if (v4 && (source_port != 0 || destination_port != 0)) {
        // tc reads an IPv4 port where it stands behind a plain header in a datagram's first
        // fragment; in a later fragment, or behind options, those bytes are anyone's payload.
        matches.insert(matches.end(), {"match", "u8", "0x05", "0x0f", "at", "0"});
        matches.insert(matches.end(), {"match", "u16", "0x0000", "0x1fff", "at", "6"});
    }
    if (source_port != 0) {
        match("sport", std::to_string(source_port), "0xffff");
    }
    if (destination_port != 0) {
        match("dport", std::to_string(destination_port), "0xffff");
    }
    return matches;
}

} // namespace

TcFlowControl::TcFlowControl(std::string device, Runner run)
    : upload_device(std::move(device))
    , runner(std::move(run))
    , tc_path(first_executable({"/usr/sbin/tc", "/sbin/tc"}))
    , ip_path(first_executable({"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"})) {
    if (!runner) {
        runner = [](const std::vector<std::string>& arguments) {
            return run_program(arguments, tool_time_limit);
        };
    }
}

TcFlowControl::~TcFlowControl() {
    const std::lock_guard lock(mutex);
    if (opened) {
        tear_down();
    }
}

std::string TcFlowControl::open() {
    const std::lock_guard lock(mutex);
    if (opened) {
        // Its own tree is no leftover.
        return {};
    }
    if (!valid_device_name(upload_device)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is not a network device name"),
                      {upload_device});
    }
    if (upload_device == "lo") {
        return QUORVEL_TRANSLATABLE("platform", "the loopback device is never shaped");
    }
    const unsigned index = ::if_nametoindex(upload_device.c_str());
    if (index == 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "there is no network device \"%1\""), {upload_device});
    }
    // A device may go by other names as well (altname): its owner lock is its one kernel name, so
    // that no instance takes a device another one holds under another of its names.
    std::array<char, IF_NAMESIZE> kernel_name{};
    if (::if_indextoname(index, kernel_name.data()) == nullptr) {
        return filled(QUORVEL_TRANSLATABLE("platform", "there is no network device \"%1\""), {upload_device});
    }
    upload_device = kernel_name.data();
    // Another device's download side: whose it is goes by that other device's lock, not its own.
    if (is_tc_ifb_device(upload_device)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" carries the download side of another device's "
                                                       "shaping and is never shaped itself"),
                      {upload_device});
    }
    if (!holds_capability(CAP_NET_ADMIN)) {
        return QUORVEL_TRANSLATABLE("platform",
                                    "configuring traffic control needs the CAP_NET_ADMIN capability");
    }
    if (tc_path.empty() || ip_path.empty()) {
        return QUORVEL_TRANSLATABLE("platform", "the tc and ip tools of iproute2 are not installed");
    }
    // A live instance's tree on the device is its own: only its owner may take it for what a
    // run that ended without cleaning up left.
    std::string held;
    owner = OwnerLock::take("tc/" + upload_device, &held);
    if (!owner) {
        return filled(
            QUORVEL_TRANSLATABLE("platform", "another instance holds the traffic control of \"%1\": %2"),
            {upload_device, held});
    }
    ifb_device = tc_ifb_device_name(index);
    // Whatever a run of ours left was undone from its record before this one began; a root or
    // ingress qdisc on the device, or the ifb device, is someone else's, however it is named, and
    // never taken.
    if (auto foreign = foreign_traffic_control(); !foreign.empty()) {
        owner.reset();
        return foreign;
    }
    marks.ifb_address = random_hardware_address();
    marks.default_minor = first_default_minor + std::uint32_t(random_mark(32) % default_minors);
    opened = true;
    return {};
}

std::string TcFlowControl::foreign_traffic_control() {
    const auto qdiscs = tc_output({"qdisc", "show", "dev", upload_device});
    if (!qdiscs.ok()) {
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot read the qdiscs of \"%1\": %2"),
                      {upload_device, qdiscs.failure});
    }
    std::istringstream lines(qdiscs.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string qdisc;
        std::string kind;
        std::string handle;
        std::string where;
        words >> qdisc >> kind >> handle >> where;
        // The kernel's own root qdisc (handle 0:) is anybody's default, not a tree.
        const bool root = where == "root" && handle != "0:";
        if (qdisc == "qdisc" && (root || kind == "ingress" || kind == "clsact")) {
            return filled(root ? QUORVEL_TRANSLATABLE("platform",
                                                      "\"%1\" already carries a root qdisc (%2 %3) that "
                                                      "Quorvel did not make: its traffic is shaped by "
                                                      "someone else, so Quorvel leaves it alone (remove it "
                                                      "with \"sudo tc qdisc del dev %1 root\" to shape here)")
                               : QUORVEL_TRANSLATABLE("platform",
                                                      "\"%1\" already carries an ingress qdisc (%2 %3) that "
                                                      "Quorvel did not make: its traffic is shaped by "
                                                      "someone else, so Quorvel leaves it alone (remove it "
                                                      "with \"sudo tc qdisc del dev %1 ingress\" to shape "
                                                      "here)"),
                          {upload_device, kind, handle});
        }
    }
    if (::if_nametoindex(ifb_device.c_str()) != 0) {
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "the network device \"%1\" that shaping \"%2\" needs already "
                                           "exists, made by someone else: Quorvel neither takes nor removes "
                                           "it (remove it with \"sudo ip link del dev %1\" to shape here)"),
                      {ifb_device, upload_device});
    }
    return {};
}

void TcFlowControl::set_flow(EndpointId id, const FlowTuple& tuple) {
    const std::lock_guard lock(mutex);
    const FlowTuple now{tuple.tcp, plain(tuple.local), tuple.local_port, plain(tuple.remote),
                        tuple.remote_port};
    const auto known = tuples.find(id);
    const bool moved = known != tuples.end() && known->second != now;
    tuples[id] = now;
    // A filter holds the addresses it was made for: left there once the socket has others (a
    // connect, an IPv6 socket now speaking IPv4), it would hold whoever uses them next, and what
    // the socket's new addresses are checked for would no longer be what it holds. It follows the
    // socket, or goes.
    if (const auto attached = attachments.find(id); moved && attached != attachments.end()) {
        if (attach(id, now.tcp, attached->second.handle) != FlowStatus::success) {
            (void)detach(id);
        }
    }
}

void TcFlowControl::forget_flow(EndpointId id) {
    const std::lock_guard lock(mutex);
    (void)detach(id);
    tuples.erase(id);
}

std::string TcFlowControl::tc(std::vector<std::string> arguments) {
    return tc_output(std::move(arguments)).failure;
}

CommandOutcome TcFlowControl::tc_output(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), tc_path);
    return runner(arguments);
}

std::string TcFlowControl::ip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ip_path);
    return runner(arguments).failure;
}

bool TcFlowControl::ensure_devices() {
    if (devices_ready) {
        return true;
    }
    // A tree someone else gave the device since it was opened is theirs, as one found then.
    if (!foreign_traffic_control().empty()) {
        return false;
    }
    const auto root = root_handle();
    const auto tree_default = hex_text(marks.default_minor);
    marks.ingress_block = unused_block();
    // Each step makes one thing, with its mark; one that fails made nothing, and what another made
    // stays.
    made = {};
    made.ifb = !marks.ingress_block.empty() &&
               ip({"link", "add", "name", ifb_device, "address", marks.ifb_address, "type", "ifb"}).empty();
    bool built = made.ifb && ip({"link", "set", "dev", ifb_device, "up"}).empty();
    made.root = built && tc({"qdisc", "add", "dev", upload_device, "root", "handle", root, "htb", "default",
                             tree_default})
                             .empty();
    built = made.root &&
            tc({"qdisc", "add", "dev", ifb_device, "root", "handle", root, "htb", "default", tree_default})
                .empty();
    made.ingress = built && tc({"qdisc", "add", "dev", upload_device, "handle", "ffff:", "ingress_block",
                                marks.ingress_block, "ingress"})
                                .empty();
    // The block's filters are its own, added by its number.
    built = made.ingress &&
            tc({"filter", "add", "block", marks.ingress_block, "protocol", "all", "pref", "1", "u32", "match",
                "u32", "0", "0", "action", "mirred", "egress", "redirect", "dev", ifb_device})
                .empty();
    devices_ready = true;
    if (!built) {
        // What was made goes again; the flow controls stay, to be created once the devices are.
        remove_devices();
    }
    return built;
}

std::string TcFlowControl::unused_block() {
    for (int tries = 0; tries < 8; ++tries) {
        const std::string block = std::to_string(random_mark(32));
        // tc refuses to list a block no qdisc has.
        if (!tc_output({"filter", "show", "block", block}).ok()) {
            return block;
        }
    }
    return {};
}

void TcFlowControl::remove_devices() {
    if (devices_ready) {
        // Only what still carries this instance's marks: what someone put in its place since is
        // theirs. What is left unread stays in the record, whose undo goes by the same marks.
        const auto qdiscs = tc_output({"qdisc", "show", "dev", upload_device}).output;
        if (made.root &&
            tc_qdisc_option(qdiscs, filled(QUORVEL_UNSHOWN("qdisc htb %1 root"), {root_handle()}),
                            "default") == hex_text(marks.default_minor)) {
            (void)tc({"qdisc", "del", "dev", upload_device, "root"});
        }
        if (made.ingress && tc_qdisc_option(qdiscs, QUORVEL_UNSHOWN("qdisc ingress ffff:"),
                                            "ingress_block") == marks.ingress_block) {
            (void)tc({"qdisc", "del", "dev", upload_device, "ingress"});
        }
        if (made.ifb && link_hardware_address(runner({ip_path, "link", "show", "dev", ifb_device}).output) ==
                            marks.ifb_address) {
            (void)ip({"link", "del", "dev", ifb_device});
        }
    }
    devices_ready = false;
    made = {};
}

void TcFlowControl::tear_down() {
    remove_devices();
    nodes.clear();
    attachments.clear();
}

TcClassId TcFlowControl::free_class(std::uint32_t preferred_minor) const {
    const auto taken = [this](TcClassId id) {
        return std::any_of(nodes.begin(), nodes.end(),
                           [id](const auto& node) { return node.second.classid == id; });
    };
    const auto major = handle_major << 16;
    if (preferred_minor != 0 && preferred_minor <= 0xffff && !taken(major | preferred_minor)) {
        return major | preferred_minor;
    }
    for (std::uint32_t minor = first_rule_minor; minor <= 0xffff; ++minor) {
        if (!taken(major | minor) && minor != marks.default_minor) {
            return major | minor;
        }
    }
    return 0;
}

std::vector<std::string> TcFlowControl::class_arguments(const char* verb, const std::string& device,
                                                        const Node& node, std::uint64_t limit_Bps) const {
    const bool top = node.tc_parent == (handle_major << 16);
    return {"class",
            verb,
            "dev",
            device,
            "parent",
            tc_class_id_text(node.tc_parent),
            "classid",
            tc_class_id_text(node.classid),
            "htb",
            "rate",
            top ? rate_text(limit_Bps) : inner_rate,
            "ceil",
            rate_text(limit_Bps),
            "prio",
            std::to_string(node.priority),
            "quantum",
            quantum};
}

FlowStatus TcFlowControl::create_class(Node& node) {
    if (node.created) {
        return FlowStatus::success;
    }
    if (!ensure_devices()) {
        return FlowStatus::io_error;
    }
    if (node.classid == 0) {
        node.tc_parent = handle_major << 16;
        node.classid = free_class(0);
        if (node.classid == 0) {
            return FlowStatus::fail;
        }
    }
    if (!tc(class_arguments("add", upload_device, node, node.limits.out_Bps)).empty()) {
        return FlowStatus::io_error;
    }
    if (!tc(class_arguments("add", ifb_device, node, node.limits.in_Bps)).empty()) {
        (void)tc({"class", "del", "dev", upload_device, "classid", tc_class_id_text(node.classid)});
        return FlowStatus::io_error;
    }
    node.created = true;
    return FlowStatus::success;
}

FlowStatus TcFlowControl::add(const FlowLimits& limits, FlowHandle& handle) {
    const std::lock_guard lock(mutex);
    if (!opened) {
        return FlowStatus::not_initialized;
    }
    if (nodes.size() >= max_shaped_flows) {
        return FlowStatus::fail;
    }
    handle = next_handle++;
    nodes[handle].limits = limits;
    return FlowStatus::success;
}

FlowStatus TcFlowControl::chain(FlowHandle handle, const FlowQueueParams& params) {
    const std::lock_guard lock(mutex);
    if (!opened) {
        return FlowStatus::not_initialized;
    }
    const auto found = nodes.find(handle);
    const auto above = nodes.find(params[0]);
    if (found == nodes.end() || found->second.created || found->second.chained ||
        (params[0] != 0 && (above == nodes.end() || !above->second.chained || !above->second.created))) {
        return FlowStatus::fail;
    }
    Node& node = found->second;
    node.queue = params[1] != 0;
    node.parent = params[0];
    if (params[0] == 0) {
        // The global class, when it is the first queue; otherwise one more class that only counts.
        const bool global = node.queue && free_class(1) == ((handle_major << 16) | 1);
        node.tc_parent = handle_major << 16;
        node.classid = free_class(global ? 1 : 0);
    } else if (const Node& parent = above->second; node.queue && parent.queue) {
        // Queues are siblings under the global class: the deeper the chain, the lower the priority.
        node.depth = parent.depth + 1;
        node.priority = node.depth - 1;
        node.tc_parent = parent.depth == 0 ? parent.classid : parent.tc_parent;
        node.classid = free_class(node.depth < 16 ? static_cast<std::uint32_t>(node.depth) * 0x10 : 0);
    } else {
        node.depth = parent.depth;
        node.priority = parent.priority;
        node.tc_parent = parent.classid;
        node.classid = free_class(0);
    }
    if (node.classid == 0) {
        return FlowStatus::fail;
    }
    if (const auto status = create_class(node); status != FlowStatus::success) {
        node = Node{node.limits};
        return status;
    }
    node.chained = true;
    return FlowStatus::success;
}

FlowStatus TcFlowControl::known(FlowHandle handle, Node*& node) {
    if (!opened) {
        return FlowStatus::not_initialized;
    }
    const auto found = nodes.find(handle);
    if (found == nodes.end()) {
        return FlowStatus::fail;
    }
    node = &found->second;
    return FlowStatus::success;
}

FlowStatus TcFlowControl::modify(FlowHandle handle, const FlowLimits& limits) {
    const std::lock_guard lock(mutex);
    Node* found = nullptr;
    if (const auto status = known(handle, found); status != FlowStatus::success) {
        return status;
    }
    Node& node = *found;
    const auto previous = node.limits;
    node.limits = limits;
    if (!node.created) {
        return FlowStatus::success;
    }
    if (!tc(class_arguments("change", upload_device, node, limits.out_Bps)).empty() ||
        !tc(class_arguments("change", ifb_device, node, limits.in_Bps)).empty()) {
        node.limits = previous;
        return FlowStatus::io_error;
    }
    return FlowStatus::success;
}

FlowStatus TcFlowControl::remove(FlowHandle handle) {
    const std::lock_guard lock(mutex);
    if (!opened) {
        return FlowStatus::not_initialized;
    }
    if (handle == 0) {
        tear_down();
        return FlowStatus::success;
    }
    const auto found = nodes.find(handle);
    if (found == nodes.end()) {
        return FlowStatus::fail;
    }
    const bool has_children = std::any_of(nodes.begin(), nodes.end(), [&](const auto& other) {
        return other.second.created && other.second.tc_parent == found->second.classid;
    });
    if (has_children) {
        return FlowStatus::fail;
    }
    for (auto it = attachments.begin(); it != attachments.end();) {
        const auto next = std::next(it);
        if (it->second.handle == handle) {
            (void)detach(it->first);
        }
        it = next;
    }
    if (found->second.created) {
        const auto classid = tc_class_id_text(found->second.classid);
        const bool deleted = tc({"class", "del", "dev", upload_device, "classid", classid}).empty();
        const bool deleted_download = tc({"class", "del", "dev", ifb_device, "classid", classid}).empty();
        if (!deleted || !deleted_download) {
            return FlowStatus::io_error;
        }
    }
    nodes.erase(found);
    return FlowStatus::success;
}

FlowStatus TcFlowControl::block(EndpointId id) {
    const std::lock_guard lock(mutex);
    if (!opened) {
        return FlowStatus::not_initialized;
    }
    const auto tuple = tuples.find(id);
    if (tuple == tuples.end()) {
        return FlowStatus::invalid_endpoint_id;
    }
    if (!nodes.contains(blocking_handle)) {
        // A class whose queue holds nothing: no action module is needed to drop.
        const auto classid = (handle_major << 16) | 0xffffU;
        if (free_class(0xffff) != classid) {
            return FlowStatus::fail;
        }
        Node node;
        node.tc_parent = handle_major << 16;
        node.classid = classid;
        if (const auto status = create_class(node); status != FlowStatus::success) {
            return status;
        }
        for (const auto* device : {&upload_device, &ifb_device}) {
            if (!tc({"qdisc", "add", "dev", *device, "parent", tc_class_id_text(classid), "pfifo", "limit",
                     "0"})
                     .empty()) {
                return FlowStatus::io_error;
            }
        }
        nodes[blocking_handle] = node;
    }
    return attach(id, tuple->second.tcp, blocking_handle);
}

FlowStatus TcFlowControl::attach_tcp(EndpointId id, FlowHandle handle) {
    const std::lock_guard lock(mutex);
    return attach(id, true, handle);
}

FlowStatus TcFlowControl::attach_udp(EndpointId id, FlowHandle handle) {
    const std::lock_guard lock(mutex);
    return attach(id, false, handle);
}

std::uint32_t TcFlowControl::free_preference() const {
    std::set<std::uint32_t> used;
    for (const auto& [id, attachment] : attachments) {
        used.insert(attachment.preference);
    }
    // 1 is the ingress redirect's on the upload device.
    for (std::uint32_t preference = 2; preference <= 0xffff; ++preference) {
        if (!used.contains(preference)) {
            return preference;
        }
    }
    return 0;
}

FlowStatus TcFlowControl::attach(EndpointId id, bool tcp, FlowHandle handle) {
    if (!opened) {
        return FlowStatus::not_initialized;
    }
    const auto tuple = tuples.find(id);
    if (id == 0 || tuple == tuples.end() || tuple->second.tcp != tcp ||
        tuple->second.local.is_v4() != tuple->second.remote.is_v4()) {
        return FlowStatus::invalid_endpoint_id;
    }
    if (handle == 0) {
        return detach(id);
    }
    const auto node = nodes.find(handle);
    if (node == nodes.end()) {
        return FlowStatus::fail;
    }
    if (const auto status = create_class(node->second); status != FlowStatus::success) {
        return status;
    }
    if (const auto status = detach(id); status != FlowStatus::success) {
        return status;
    }
    const auto preference = free_preference();
    if (preference == 0) {
        return FlowStatus::fail;
    }
    const auto& flow = tuple->second;
    const std::string protocol = flow.local.is_v4() ? "ip" : "ipv6";
    const auto filter = [&](const std::string& device, std::vector<std::string> matches) {
        std::vector<std::string> arguments{
            "filter",      "add",      "dev",    device, "parent",
            root_handle(), "protocol", protocol, "pref", std::to_string(preference),
            "u32"};
        arguments.insert(arguments.end(), matches.begin(), matches.end());
        arguments.insert(arguments.end(), {"flowid", tc_class_id_text(node->second.classid)});
        return tc(std::move(arguments)).empty();
    };
    if (!filter(upload_device,
                tuple_matches(tcp, flow.local, flow.local_port, flow.remote, flow.remote_port))) {
        return FlowStatus::io_error;
    }
    if (!filter(ifb_device, tuple_matches(tcp, flow.remote, flow.remote_port, flow.local, flow.local_port))) {
        (void)tc({"filter", "del", "dev", upload_device, "parent", root_handle(), "pref",
                  std::to_string(preference), "protocol", protocol});
        return FlowStatus::io_error;
    }
    attachments[id] = {handle, preference, protocol == "ipv6"};
    return FlowStatus::success;
}

FlowStatus TcFlowControl::detach(EndpointId id) {
    const auto found = attachments.find(id);
    if (found == attachments.end()) {
        return FlowStatus::success;
    }
    // By the family it was made for, whatever the flow's addresses are now.
    const std::string protocol = found->second.ipv6 ? "ipv6" : "ip";
    bool removed = true;
    for (const auto* device : {&upload_device, &ifb_device}) {
        removed = tc({"filter", "del", "dev", *device, "parent", root_handle(), "pref",
                      std::to_string(found->second.preference), "protocol", protocol})
                      .empty() &&
                  removed;
    }
    if (!removed) {
        return FlowStatus::io_error;
    }
    attachments.erase(found);
    return FlowStatus::success;
}

FlowStatus TcFlowControl::stats(FlowHandle handle, FlowCounters& counters) {
    const std::lock_guard lock(mutex);
    Node* node = nullptr;
    if (const auto status = known(handle, node); status != FlowStatus::success) {
        return status;
    }
    counters = {};
    if (!node->created) {
        return FlowStatus::success;
    }
    const auto classid = node->classid;
    for (const auto& [device, bytes] :
         {std::pair{&upload_device, &counters.out_bytes}, std::pair{&ifb_device, &counters.in_bytes}}) {
        const auto shown =
            tc_output({"-s", "class", "show", "dev", *device, "classid", tc_class_id_text(classid)});
        if (!shown.ok()) {
            return FlowStatus::io_error;
        }
        const auto parsed = parse_tc_class_bytes(shown.output);
        if (std::holds_alternative<std::string>(parsed)) {
            return FlowStatus::io_error;
        }
        const auto& classes = std::get<0>(parsed);
        if (const auto sent = classes.find(classid); sent != classes.end()) {
            *bytes = sent->second;
        }
    }
    return FlowStatus::success;
}

TcClassId TcFlowControl::class_of(FlowHandle handle) const {
    const std::lock_guard lock(mutex);
    const auto found = nodes.find(handle);
    return found != nodes.end() && found->second.created ? found->second.classid : 0;
}

} // namespace platform
