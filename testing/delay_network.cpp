/*
 * Builds the delayed routes out of the kernel's own policy routing. The build goes in stages
 * through the edge, the far and the relay namespace; a stage that fails ends it with a message,
 * and what Parts holds by then is torn down. Rules steer client packets into one TUN device of a
 * line, its DelayLine carries them over, and they enter the edge again from the other device,
 * where ordinary routes take them on; answers come back the same way. After that the lines are
 * only addressed by index, and the echo's side is read through its log and the kernel's connection
 * table.
 */
#include "testing/delay_network.h"

#include "platform/tun_pair_packet_driver.h"
#include "testing/contact_echo.h"
#include "testing/io_thread.h"
#include "testing/peer_namespace.h"
#include "testing/requested_relay.h"

#include <boost/asio/post.hpp>

#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <unistd.h>

namespace testing_support {
namespace {

namespace asio = boost::asio;

// The `ip` commands in order; the first failure, or empty.
std::string ip_steps(const std::vector<std::vector<std::string>>& steps) {
    // Later commands build on earlier ones (a device must exist before it gets an address), so
    // none is run after a failure; what the earlier ones made stays in place.
    for (const auto& arguments : steps) {
        std::vector<std::string> command{ip_tool()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        if (auto failure = run_command(command); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

// One line's devices in the edge and its routing tables (out: towards the far side; back).
struct LinePlan {
    // The DelayLine gets the two devices in this order, so first_to_second is the way from the
    // client to the far side.
    const char* client_side;
    const char* far_side;
    const char* destination;
    // The veth end on which answers enter the edge. Both bridges share one, so the back rule needs
    // the destination as well to tell their lines apart.
    const char* arrival_device;
    // Each way has a table of its own, since the single default route in it names the one device
    // to leave by.
    int out_table;
    int back_table;
};

constexpr const char* far_link = "qvfar0";
constexpr const char* far_link_peer = "qvfar1";
constexpr const char* relay_link = "qvrel0";
constexpr const char* relay_link_peer = "qvrel1";
constexpr const char* client_prefix = "10.77.0.0/24";

const std::array<LinePlan, 3> line_plans{{
    {"qvdc0", "qvdf0", far_prefix, far_link, 100, 110},
    {"qvb1c0", "qvb1f0", delay_bridge_ipv4[0], relay_link, 101, 111},
    {"qvb2c0", "qvb2f0", delay_bridge_ipv4[1], relay_link, 102, 112},
}};

} // namespace

// Holds whatever build has made so far. After a failed stage the lines and the echo may still be
// null, which the destructor has to allow for.
struct DelayNetwork::Parts {
    PeerNamespace far;
    PeerNamespace relay;
    std::array<std::unique_ptr<DelayLine>, 3> lines;
    std::unique_ptr<IoThread> far_io;
    ContactLog far_log;
    std::unique_ptr<ContactEcho> far_echo;
    std::vector<std::unique_ptr<ChildProcess>> relays;

    // The relays first, then the lines (their devices go with them), the echo, the namespaces.
    ~Parts() {
        relays.clear();
        for (auto& line : lines) {
            line.reset();
        }
        // The echo is closed on the thread that runs it; the wait keeps that thread, and the
        // promise captured by reference, alive until then. build makes far_io before far_echo, so
        // where there is an echo there is a thread.
        if (far_echo) {
            std::promise<void> closed;
            asio::post(far_io->io_context(), [&] {
                far_echo->close();
                closed.set_value();
            });
            closed.get_future().wait();
        }
        far_io.reset();
    }
};

DelayNetwork::DelayNetwork() : parts(std::make_unique<Parts>()) {
}

// Defaulted here because unique_ptr needs the complete Parts to delete it, and the header only
// declares it.
DelayNetwork::~DelayNetwork() = default;

std::variant<std::unique_ptr<DelayNetwork>, std::string>
DelayNetwork::build(CaptureNetwork& edge, const std::string& wire_device, const std::string& relay_program) {
    // The private constructor rules out make_unique. From here on an early return destroys
    // network, and with it all that Parts has taken over.
    std::unique_ptr<DelayNetwork> network(new DelayNetwork());
    Parts& parts = *network->parts;
    // Both namespaces must be open before the edge is set up, as the veth ends are moved into them
    // by thread id.
    if (auto failure = parts.far.open(); !failure.empty()) {
        return failure;
    }
    if (auto failure = parts.relay.open(); !failure.empty()) {
        return failure;
    }
    std::array<std::pair<int, int>, 3> line_fds;
    // -1 marks a device that was not opened, so the loop after the edge's setup can tell what
    // there is to close.
    line_fds.fill({-1, -1});
    const std::string edge_failure = edge.in_peer([&]() -> std::string {
        // Devices made from here on carry no IPv6 chatter of their own through the lines.
        for (const auto& [name, value] :
             std::vector<std::pair<std::string, std::string>>{{"net/ipv6/conf/default/disable_ipv6", "1"},
                                                              {"net/ipv4/ip_forward", "1"},
                                                              {"net/ipv4/conf/all/rp_filter", "0"},
                                                              {"net/ipv4/conf/default/rp_filter", "0"}}) {
            // The default entries reach only devices made afterwards, so this comes before the TUN
            // and veth devices. Reverse path filtering has to be off because a client's packet
            // comes in again from a line's far_side device, which is not where the route to the
            // client points. Linux applies the higher of the "all" value and the device's own,
            // hence both.
            if (auto failure = write_sysctl(name, value); !failure.empty()) {
                return failure;
            }
        }
        for (std::size_t i = 0; i < line_plans.size(); ++i) {
            std::string failure;
            line_fds[i].first = platform::open_tun_device(line_plans[i].client_side, failure);
            // The second open is skipped when the first fails, so failure keeps the first message.
            if (line_fds[i].first >= 0) {
                line_fds[i].second = platform::open_tun_device(line_plans[i].far_side, failure);
            }
            if (!failure.empty()) {
                return failure;
            }
        }
        // The moved ends get their addresses later, inside their namespaces, as a device loses
        // them when it changes namespace. Each /30 has two usable hosts, .1 here and .2 at the
        // other end; a "via" route is accepted only once its link is up with an address in that
        // subnet.
        std::vector<std::vector<std::string>> steps{
            {"link", "add", far_link, "type", "veth", "peer", "name", far_link_peer},
            {"link", "add", relay_link, "type", "veth", "peer", "name", relay_link_peer},
            {"link", "set", far_link_peer, "netns", std::to_string(parts.far.thread_id())},
            {"link", "set", relay_link_peer, "netns", std::to_string(parts.relay.thread_id())},
            {"addr", "add", "10.99.1.1/30", "dev", far_link},
            {"addr", "add", "10.99.2.1/30", "dev", relay_link},
            {"link", "set", far_link, "up"},
            {"link", "set", relay_link, "up"},
            {"route", "add", far_prefix, "via", "10.99.1.2"},
            {"route", "add", "10.88.0.0/24", "via", "10.99.2.2"},
        };
        for (const auto& plan : line_plans) {
            const std::string out = std::to_string(plan.out_table);
            const std::string back = std::to_string(plan.back_table);
            steps.push_back({"route", "add", "default", "dev", plan.client_side, "table", out});
            steps.push_back({"route", "add", "default", "dev", plan.far_side, "table", back});
            steps.push_back({"rule", "add", "iif", wire_device, "to", plan.destination, "lookup", out});
            steps.push_back({"rule", "add", "iif", plan.arrival_device, "from", plan.destination, "to",
                             client_prefix, "lookup", back});
        }
        return ip_steps(steps);
    });
    // Comes before the check of edge_failure, so that descriptors opened ahead of a failing step
    // find an owner or are closed. A DelayLine takes a full pair; a lone descriptor is closed
    // here.
    for (std::size_t i = 0; i < line_fds.size(); ++i) {
        if (line_fds[i].first >= 0 && line_fds[i].second >= 0) {
            parts.lines[i] = std::make_unique<DelayLine>(line_fds[i].first, line_fds[i].second);
        } else {
            for (const int fd : {line_fds[i].first, line_fds[i].second}) {
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        }
    }
    if (!edge_failure.empty()) {
        return edge_failure;
    }

    parts.far_io = std::make_unique<IoThread>();
    parts.far_echo = std::make_unique<ContactEcho>(parts.far_io->io_context(), parts.far_log);
    const std::string far_failure = parts.far.run([&]() -> std::string {
        if (auto failure =
                ip_steps({{"link", "set", "lo", "up"},
                          {"link", "set", far_link_peer, "up"},
                          {"addr", "add", "10.99.1.2/30", "dev", far_link_peer},
                          {"addr", "add", std::string(far_echo_ipv4) + "/32", "dev", far_link_peer},
                          {"route", "add", "default", "via", "10.99.1.1"}});
            !failure.empty()) {
            return failure;
        }
        try {
            // A socket belongs to the namespace of the thread that creates it, so the echo is
            // opened here, once its address exists, although its work then runs on far_io's
            // thread.
            parts.far_echo->open({asio::ip::make_address(far_echo_ipv4)}, far_echo_port);
        } catch (const boost::system::system_error& error) {
            return std::string("far echo: ") + error.what();
        }
        asio::post(parts.far_io->io_context(), [&parts] { parts.far_echo->start(); });
        return {};
    });
    if (!far_failure.empty()) {
        return far_failure;
    }

    // Started from inside the namespace, the relays live there.
    const std::string relay_failure = parts.relay.run([&]() -> std::string {
        if (auto failure = ip_steps({{"link", "set", "lo", "up"},
                                     {"link", "set", relay_link_peer, "up"},
                                     {"addr", "add", "10.99.2.2/30", "dev", relay_link_peer},
                                     {"route", "add", "default", "via", "10.99.2.1"}});
            !failure.empty()) {
            return failure;
        }
        for (std::size_t i = 0; i < delay_bridge_ipv4.size(); ++i) {
            const std::string address = delay_bridge_ipv4[i];
            auto started = start_requested_relay({relay_program,
                                                  relay_link_peer,
                                                  {address + "/32"},
                                                  {far_prefix},
                                                  {"--bridge", std::to_string(i + 1) + "=" + address}});
            // If the second relay fails, the first is already in parts.relays and ends with Parts.
            if (auto* failure = std::get_if<std::string>(&started)) {
                return *failure;
            }
            parts.relays.push_back(std::move(std::get<std::unique_ptr<ChildProcess>>(started)));
        }
        return {};
    });
    if (!relay_failure.empty()) {
        return relay_failure;
    }
    return network;
}

ImpairmentSettings line_settings(std::chrono::milliseconds delay, double drop) {
    ImpairmentSettings settings;
    settings.delay = delay;
    settings.drop = drop;
    // A fixed seed, so that a run can be repeated with the same schedule.
    settings.seed = 149;
    return settings;
}

void DelayNetwork::configure_promise_lines() {
    // Added up over both ways, the direct line costs 80 ms, bridge 1's 120 ms and bridge 2's 40
    // ms. With 1 % dropped each way, about 98 % of direct round trips (0.99 * 0.99) get through.
    configure(Line::direct, line_settings(promise_direct_delay, promise_direct_drop));
    configure(Line::first_bridge, line_settings(promise_slow_bridge_delay));
    configure(Line::second_bridge, line_settings(promise_fast_bridge_delay));
}

void DelayNetwork::configure(Line line, const ImpairmentSettings& each_way) {
    // No null check is needed: build answers a network only if every TUN pair was opened, and then
    // each line exists.
    auto& delay_line = *parts->lines[static_cast<std::size_t>(line)];
    delay_line.configure(DelayLine::Direction::first_to_second, each_way);
    auto back = each_way;
    // With the same seed both ways would follow the same schedule; line_settings' 149 becomes 150
    // on the way back.
    ++back.seed;
    delay_line.configure(DelayLine::Direction::second_to_first, back);
}

DelayLine::Counters DelayNetwork::counters(Line line) const {
    const auto& delay_line = *parts->lines[static_cast<std::size_t>(line)];
    // The two ways are read one after the other while the line may be running, so the sum is no
    // snapshot of a single moment.
    const auto out = delay_line.counters(DelayLine::Direction::first_to_second);
    const auto back = delay_line.counters(DelayLine::Direction::second_to_first);
    return {out.carried + back.carried, out.dropped + back.dropped};
}

std::size_t DelayNetwork::far_tcp_connections() const {
    std::size_t open = 0;
    (void)parts->far.run([&open]() -> std::string {
        // The table of the reading thread's namespace; a row: number, local address:port, remote,
        // state (0A: listening), all in hexadecimal.
        std::ifstream table("/proc/thread-self/net/tcp");
        std::string row;
        // The first row holds the column titles.
        std::getline(table, row);
        while (std::getline(table, row)) {
            std::istringstream fields(row);
            std::string number;
            std::string local;
            std::string remote;
            std::string state;
            fields >> number >> local >> remote >> state;
            // Only the port is compared, not the address: 7000 reads 1B58 here, so a local field
            // ending in ":1B58" counts unless the row is the listening socket itself. Rows in a
            // closing state such as TIME_WAIT count too.
            const auto colon = local.rfind(':');
            if (colon != std::string::npos &&
                std::stoul(local.substr(colon + 1), nullptr, 16) == far_echo_port && state != "0A") {
                ++open;
            }
        }
        return {};
    });
    return open;
}

std::vector<PeerContact> DelayNetwork::far_contacts() const {
    return parts->far_log.contacts();
}

void DelayNetwork::clear_far_contacts() {
    parts->far_log.clear();
}

} // namespace testing_support
