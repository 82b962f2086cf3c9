#include "helper/netfilter_flow_driver.h"
#include "helper/netfilter_queue.h"
#include "platform/command_runner.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/helper_client/helper_traffic_control.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/udp_packet.h"
#include "testing/as_user.h"
#include "testing/capture_helper_service.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/killed_program.h"
#include "testing/nft_ruleset.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"
#include "tests/helper/another_users_socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <map>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing_support::as_user;

constexpr uid_t nobody = 65534;

// The service as the tests start it, as root, its socket open to nobody's group; or why not.
std::variant<testing_support::HelperService, std::string>
service_for_nobody(std::optional<uid_t> identity = std::nullopt, bool capable = true) {
    return testing_support::HelperService::start(
        {QUORVEL_CAPTURE_HELPER_PROGRAM, identity, capable, std::string("nogroup")});
}

// A user who may not reach the service (outside its socket's group) is told why and how to join
// the group; a service that is not running says how to start it; a service without the
// capabilities says which and how it gets them.
TEST(CaptureHelperProcess, AUserWhoCannotCaptureIsToldWhyAndWhatToDo) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service and calling it as another user needs root";
    }
    // Root's alone (0600): as the installed socket is to a user outside its group.
    auto closed = testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM});
    ASSERT_TRUE(std::holds_alternative<testing_support::HelperService>(closed))
        << std::get<std::string>(closed);
    const fs::path grouped = std::get<testing_support::HelperService>(closed).socket();
    const std::string outside = as_user(nobody, [&] { return capture_helper_refusal(grouped); });
    EXPECT_NE(outside.find("not a member of the group \"quorvel\""), std::string::npos) << outside;
    EXPECT_NE(outside.find("sudo usermod -aG quorvel nobody"), std::string::npos) << outside;
    EXPECT_NE(outside.find("log in again"), std::string::npos) << outside;
    // The traffic shaper, which asks the same service, gives the same advice.
    const std::string unshaped = as_user(nobody, [&] {
        const auto opening =
            HelperTrafficControl::open({"eth0"}, [&] { return start_capture_helper(grouped); });
        return opening.control ? std::string("opened") : opening.failure;
    });
    EXPECT_NE(unshaped.find("sudo usermod -aG quorvel nobody"), std::string::npos) << unshaped;

    // Nothing listens: how root starts it, with the full path of the helper this program reaches.
    testing_support::TempDir nowhere;
    const std::string stopped = capture_helper_refusal(nowhere.path() / "capture-helper.socket");
    EXPECT_NE(stopped.find("sudo " + platform::capture_helper_program().string() + " --listen " +
                           (nowhere.path() / "capture-helper.socket").string()),
              std::string::npos)
        << stopped;
    EXPECT_TRUE(platform::capture_helper_program().is_absolute()) << platform::capture_helper_program();

    auto incapable = service_for_nobody(65533, false);
    ASSERT_TRUE(std::holds_alternative<testing_support::HelperService>(incapable))
        << std::get<std::string>(incapable);
    const fs::path plain = std::get<testing_support::HelperService>(incapable).socket();
    const std::string without = as_user(nobody, [&] { return capture_helper_refusal(plain); });
    EXPECT_NE(without.find("holds no CAP_NET_ADMIN and CAP_NET_RAW"), std::string::npos) << without;
    EXPECT_NE(without.find("its systemd unit grants them"), std::string::npos) << without;
    // Root starts it by the path it runs from: it stands on no one's PATH.
    EXPECT_NE(without.find("root starts it: /"), std::string::npos) << without;
    EXPECT_NE(without.find("/quorvel-capture-helper --listen "), std::string::npos) << without;

    // The machine-wide switches say the same where they are: the Energy-Efficient Ethernet switch's
    // reason, and a metric's refusal.
    const auto machine_refusals = [](const fs::path& helper) {
        return as_user(nobody, [&] {
            const auto conversation =
                std::make_shared<MachineSettingsHelper>([&] { return start_capture_helper(helper); });
            const auto metric = conversation->ask(HelperMessage::machine_metric,
                                                  [](HelperWriter& writer) { writer.u8(4).u32(1).u32(10); });
            return make_helper_eee_switch(conversation)->write_refusal() + "\n" + metric.text;
        });
    };
    const auto occurrences = [](const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    };
    // Both say it.
    const std::string grouped_switches = machine_refusals(grouped);
    EXPECT_EQ(occurrences(grouped_switches, "may not be used by this user: you are not a member of the group "
                                            "\"quorvel\", whose members may capture: run \"sudo usermod -aG "
                                            "quorvel nobody\", then log in again"),
              2U)
        << grouped_switches;
    const std::string plain_switches = machine_refusals(plain);
    EXPECT_EQ(occurrences(plain_switches, "the capture helper holds no CAP_NET_ADMIN capability ("), 2U)
        << plain_switches;
}

// The program is killed while it captures: its helper sees the socket close, removes the tables it
// installed and ends.
TEST(CaptureHelperProcess, KillingTheProgramLeavesTheNamespaceAsItWas) {
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        []() -> std::string {
            if (::access("/usr/sbin/nft", X_OK) != 0) {
                return testing_support::private_network_skip("nft is not installed");
            }
            auto running = testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM});
            if (const auto* why = std::get_if<std::string>(&running)) {
                return *why;
            }
            const auto& service = std::get<testing_support::HelperService>(running);
            const std::string before = testing_support::nft_ruleset();
            bool installed = false;
            const std::string said = testing_support::run_then_kill(
                [&](const testing_support::Report& report) {
                    HelperFlowDriver driver({}, [&] { return start_capture_helper(service.socket()); });
                    FlowEventHandler handler;
                    report(driver.init(flow_driver_name, handler) == FlowStatus::success
                               ? std::string("y")
                               : "n" + driver.init_error());
                },
                [&] {
                    installed = testing_support::nft_ruleset().find(flow_driver_name) != std::string::npos;
                });
            const char started = said.empty() ? 0 : said[0];
            const std::string why =
                started == 'y' ? std::string() : said.substr(std::min<std::size_t>(said.size(), 1));
            if (started != 'y') {
                return "the capture did not start: " + why;
            }
            if (!installed) {
                return "the helper installed no table";
            }
            if (auto busy = service.wait_idle(); !busy.empty()) {
                return busy;
            }
            const std::string after = testing_support::nft_ruleset();
            return after == before ? std::string() : "left behind:\n" + after;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

std::string qdiscs(const std::string& device) {
    const auto listing =
        run_program({"/usr/sbin/tc", "qdisc", "show", "dev", device}, std::chrono::seconds(10));
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

// An ordinary user's capture shapes through the helper: the traffic-control tools it starts get
// CAP_NET_ADMIN from it, and what they set up goes with the capture.
TEST(CaptureHelperProcess, AnotherUsersCaptureGetsBandwidthControlFromTheHelpersTools) {
    if (::geteuid() != 0 || ::access("/usr/sbin/tc", X_OK) != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service as a user of its own needs root and tc";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        []() -> std::string {
            if (auto failure = testing_support::add_private_network_veth_pair("qvh0", "qvh1");
                !failure.empty()) {
                return failure;
            }
            (void)run_program({"/usr/sbin/ip", "link", "set", "qvh0", "up"}, std::chrono::seconds(10));
            (void)run_program({"/usr/sbin/ip", "link", "set", "qvh1", "up"}, std::chrono::seconds(10));
            // As its unit runs it: a user of its own with the two capabilities alone.
            auto started = service_for_nobody(65533);
            if (const auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            const fs::path helper = std::get<testing_support::HelperService>(started).socket();
            const std::string before = qdiscs("qvh0");
            const std::string said = as_user(nobody, [&] {
                HelperFlowDriver driver({"qvh0"}, [&] { return start_capture_helper(helper); });
                FlowEventHandler handler;
                if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
                    return "init: " + driver.init_error();
                }
                FlowHandle handle = 0;
                const bool shapes =
                    driver.flow_control() != nullptr &&
                    driver.flow_control()->add({100000, 100000}, handle) == FlowStatus::success &&
                    driver.flow_control()->chain(handle, {0, 1}) == FlowStatus::success;
                const std::string during = qdiscs("qvh0");
                driver.free();
                return shapes ? "shapes " + std::to_string(during.find("htb") != std::string::npos)
                              : "no bandwidth control: " + driver.flow_control_error();
            });
            if (said != "shapes 1") {
                return said;
            }
            const std::string after = qdiscs("qvh0");
            return after == before ? std::string() : "left behind:\n" + after;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// A network of the test's namespace for shaping: qvs0 carries 10.78.0.1/24 to a neighbour,
// 10.78.0.9, that the kernel knows without asking, so what a socket sends there leaves by qvs0.
std::string build_shaped_network() {
    if (auto failure = testing_support::add_private_network_veth_pair("qvs0", "qvs1"); !failure.empty()) {
        return failure;
    }
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"link", "set", "qvs0", "up"},
          {"link", "set", "qvs1", "up"},
          {"address", "add", "10.78.0.1/24", "dev", "qvs0"},
          {"neigh", "add", "10.78.0.9", "lladdr", "02:00:00:00:00:09", "dev", "qvs0", "nud", "permanent"}}) {
        std::vector<std::string> command{"/usr/sbin/ip"};
        command.insert(command.end(), step.begin(), step.end());
        if (const auto ran = run_program(command, std::chrono::seconds(10)); !ran.ok()) {
            return "ip " + step.front() + ": " + ran.failure;
        }
    }
    return {};
}

// A UDP socket from 10.78.0.1 to the neighbour, and its flow's 5-tuple.
struct NeighbourSocket {
    int socket = -1;
    FlowTuple tuple;
};

NeighbourSocket neighbour_socket() {
    NeighbourSocket made;
    made.socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "10.78.0.1", &address.sin_addr);
    ::bind(made.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    address.sin_port = htons(9);
    ::inet_pton(AF_INET, "10.78.0.9", &address.sin_addr);
    ::connect(made.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(made.socket, reinterpret_cast<sockaddr*>(&address), &length);
    made.tuple = {false, boost::asio::ip::make_address("10.78.0.1"), ntohs(address.sin_port),
                  boost::asio::ip::make_address("10.78.0.9"), 9};
    return made;
}

constexpr int sent_datagrams = 20;
constexpr std::size_t datagram_size = 1000;

void send_datagrams(int socket) {
    const std::vector<char> payload(datagram_size, 'q');
    for (int i = 0; i < sent_datagrams; ++i) {
        (void)::send(socket, payload.data(), payload.size(), 0);
    }
}

// Runs `body` in a namespace of its own, with the shaping network built and the service running
// there for the test's other users, and expects it to answer nothing.
void shape_with_a_capable_helper(
    const std::function<std::string(const testing_support::HelperService&)>& body) {
    if (::geteuid() != 0 || ::access("/usr/sbin/tc", X_OK) != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service needs root and tc";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (auto failure = build_shaped_network(); !failure.empty()) {
                return failure;
            }
            auto started = service_for_nobody();
            if (const auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            return body(std::get<testing_support::HelperService>(started));
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// An ordinary user's program, which holds no capability, shapes through the helper: its own
// socket's datagrams are counted by the class it attached them to, while a socket of another user
// (root's, which the program was handed) is refused, and its datagrams reach no class.
TEST(CaptureHelperProcess, AnOrdinaryUserShapesItsOwnFlowAndNeverAnotherUsers) {
    shape_with_a_capable_helper([](const testing_support::HelperService& service) -> std::string {
        const fs::path& helper = service.socket();
        const NeighbourSocket theirs = neighbour_socket();
        const std::string said = as_user(nobody, [&]() -> std::string {
            auto opening = HelperTrafficControl::open({"qvs0"}, [&] { return start_capture_helper(helper); });
            if (!opening.control) {
                return "not opened: " + opening.failure +
                       (opening.refusals.empty() ? "" : opening.refusals.front().second);
            }
            auto& control = *opening.control;
            const NeighbourSocket mine = neighbour_socket();
            FlowHandle own_class = 0;
            FlowHandle other_class = 0;
            if (control.add({0, 0}, own_class) != FlowStatus::success ||
                control.chain(own_class, {0, 1}) != FlowStatus::success ||
                control.add({0, 0}, other_class) != FlowStatus::success ||
                control.chain(other_class, {0, 0}) != FlowStatus::success) {
                return "the classes were not made";
            }
            control.set_flow(1, mine.tuple);
            control.set_flow(2, theirs.tuple);
            const auto own_attached = control.attach_udp(1, own_class);
            const auto other_attached = control.attach_udp(2, other_class);
            send_datagrams(mine.socket);
            send_datagrams(theirs.socket);
            FlowCounters own{};
            FlowCounters other{};
            (void)control.stats(own_class, own);
            (void)control.stats(other_class, other);
            const auto other_blocked = control.block(2);
            ::close(mine.socket);
            return "own " + std::to_string(int(own_attached)) + " " + std::to_string(own.out_bytes) +
                   ", other " + std::to_string(int(other_attached)) + " " +
                   std::to_string(int(other_blocked)) + " " + std::to_string(other.out_bytes);
        });
        ::close(theirs.socket);
        // Each datagram counts with its headers in the class.
        std::uint64_t own_bytes = 0;
        int own_attached = -9;
        int other_attached = 0;
        int other_blocked = 0;
        std::uint64_t other_bytes = 1;
        if (std::sscanf(said.c_str(), "own %d %lu, other %d %d %lu", &own_attached, &own_bytes,
                        &other_attached, &other_blocked, &other_bytes) != 5) {
            return said;
        }
        if (own_attached != int(FlowStatus::success) || own_bytes < sent_datagrams * datagram_size) {
            return "the user's own flow was not shaped: " + said;
        }
        if (other_attached != int(FlowStatus::invalid_endpoint_id) ||
            other_blocked != int(FlowStatus::invalid_endpoint_id) || other_bytes != 0) {
            return "another user's flow was taken: " + said;
        }
        return {};
    });
}

// Four addresses that no TCP connection has find the listening socket at their port, whose filter
// would hold any socket there, another user's connection beside it among them: the user's own
// listener is refused as an unknown endpoint, and nothing is installed for it.
TEST(CaptureHelperProcess, AUsersListeningSocketIsNeverShaped) {
    shape_with_a_capable_helper([](const testing_support::HelperService& service) -> std::string {
        const fs::path& helper = service.socket();
        const std::string said = as_user(nobody, [&]() -> std::string {
            auto opening = HelperTrafficControl::open({"qvs0"}, [&] { return start_capture_helper(helper); });
            if (!opening.control) {
                return "not opened: " + opening.failure;
            }
            auto& control = *opening.control;
            const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int reuse = 1;
            ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(7160);
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(listener, 4) != 0) {
                ::close(listener);
                return std::string("listening: ") + std::strerror(errno);
            }
            FlowHandle limited = 0;
            if (control.add({0, 0}, limited) != FlowStatus::success ||
                control.chain(limited, {0, 1}) != FlowStatus::success) {
                ::close(listener);
                return "the class was not made";
            }
            control.set_flow(1, {true, boost::asio::ip::make_address("10.78.0.1"), 7160,
                                 boost::asio::ip::make_address("10.78.0.9"), 9});
            const auto attached = control.attach_tcp(1, limited);
            const auto blocked = control.block(1);
            const auto listing = run_program(
                {"/usr/sbin/tc", "filter", "show", "dev", "qvs0", "parent", "51:"}, std::chrono::seconds(10));
            const std::string filters = listing.ok() ? listing.output : "cannot list: " + listing.failure;
            ::close(listener);
            return "attached " + std::to_string(int(attached)) + ", blocked " + std::to_string(int(blocked)) +
                   (filters.empty() ? "" : ", filters:\n" + filters);
        });
        const std::string refused = "attached " + std::to_string(int(FlowStatus::invalid_endpoint_id)) +
                                    ", blocked " + std::to_string(int(FlowStatus::invalid_endpoint_id));
        return said == refused ? std::string() : "the listener was taken: " + said;
    });
}

// Root's socket on every address at `port`, bound by a child once `go` is readable and held until
// `end` is; it says on `bound` that it is there.
pid_t root_socket_later(std::uint16_t port, int go, int bound, int end) {
    const pid_t child = ::fork();
    if (child == 0) {
        char byte = 0;
        if (::read(go, &byte, 1) != 1) {
            ::_exit(1);
        }
        const int socket = helper_test::shared_port_socket("0.0.0.0", port);
        byte = socket >= 0 ? 'y' : 'n';
        [[maybe_unused]] const auto told = ::write(bound, &byte, 1);
        [[maybe_unused]] const auto waited = ::read(end, &byte, 1);
        ::_exit(0);
    }
    return child;
}

// A filter on an unconnected UDP socket's address and port holds every socket there: where a
// socket of another user (root's, on every address) shares the port, the user's own socket at it
// is not shaped, and one shaped before loses its shaping once such a socket takes the port.
TEST(CaptureHelperProcess, AUdpSocketWhosePortAnotherUsersSocketSharesIsNotShaped) {
    shape_with_a_capable_helper([](const testing_support::HelperService& service) -> std::string {
        const fs::path& helper = service.socket();
        const int theirs = helper_test::shared_port_socket("0.0.0.0", 7310);
        if (theirs < 0) {
            return "root's socket did not bind";
        }
        int go[2];
        int bound[2];
        int end[2];
        if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(bound, O_CLOEXEC) != 0 || ::pipe2(end, O_CLOEXEC) != 0) {
            return "no pipes";
        }
        const pid_t later = root_socket_later(7311, go[0], bound[1], end[0]);
        const std::string said = as_user(nobody, [&]() -> std::string {
            auto opening = HelperTrafficControl::open({"qvs0"}, [&] { return start_capture_helper(helper); });
            if (!opening.control) {
                return "not opened: " + opening.failure;
            }
            auto& control = *opening.control;
            FlowHandle rule = 0;
            if (control.add({0, 0}, rule) != FlowStatus::success ||
                control.chain(rule, {0, 1}) != FlowStatus::success) {
                return "the class was not made";
            }
            const auto attached_at = [&](EndpointId id, std::uint16_t port) {
                control.set_flow(id, {false, boost::asio::ip::make_address("10.78.0.1"), port,
                                      boost::asio::ip::make_address("0.0.0.0"), 0});
                return control.attach_udp(id, rule);
            };
            const int mine = helper_test::shared_port_socket("10.78.0.1", 7310);
            const int later_mine = helper_test::shared_port_socket("10.78.0.1", 7311);
            if (mine < 0 || later_mine < 0) {
                return "the user's sockets did not bind";
            }
            const auto beside_theirs = attached_at(1, 7310);
            const auto alone = attached_at(2, 7311);
            // Root's socket takes the second port; the helper's sweep finds it within a while.
            char byte = 'g';
            if (::write(go[1], &byte, 1) != 1 || ::read(bound[0], &byte, 1) != 1 || byte != 'y') {
                return "root's later socket did not bind";
            }
            auto after = control.attach_udp(2, rule);
            for (int wait = 0; wait < 100 && after == FlowStatus::success; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                after = control.attach_udp(2, rule);
            }
            ::close(mine);
            ::close(later_mine);
            return std::to_string(int(beside_theirs)) + " " + std::to_string(int(alone)) + " " +
                   std::to_string(int(after));
        });
        ::close(theirs);
        const char ended = 'e';
        [[maybe_unused]] const auto told = ::write(end[1], &ended, 1);
        ::waitpid(later, nullptr, 0);
        for (const int fd : {go[0], go[1], bound[0], bound[1], end[0], end[1]}) {
            ::close(fd);
        }
        const std::string refused = std::to_string(int(FlowStatus::invalid_endpoint_id));
        const std::string expected = refused + " " + std::to_string(int(FlowStatus::success)) + " " + refused;
        return said == expected ? std::string()
                                : "shared ports' sockets shaped (beside, alone, after another came): " + said;
    });
}

// The shaping of qvs0 through the helper, opened by this (forked) process become nobody; it
// reports nothing and waits to be killed where it cannot become nobody.
ShapedDevicesOpening shape_as_nobody(const fs::path& helper, const testing_support::Report& report) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
        report("");
    }
    return HelperTrafficControl::open({"qvs0"}, [&] { return start_capture_helper(helper); });
}

// How many packets the neighbour's end of the shaping network has received (this network
// namespace's own count: /sys may show another's).
std::uint64_t neighbour_received() {
    std::ifstream devices("/proc/net/dev");
    std::string line;
    while (std::getline(devices, line)) {
        const auto name = line.find("qvs1:");
        if (name != std::string::npos) {
            std::istringstream counts(line.substr(name + 5));
            std::uint64_t bytes = 0;
            std::uint64_t packets = 0;
            counts >> bytes >> packets;
            return packets;
        }
    }
    return 0;
}

// A UDP socket at 10.78.0.1:`port` connected to the neighbour.
int neighbour_socket_at(std::uint16_t port) {
    const int made = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "10.78.0.1", &address.sin_addr);
    if (::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(made);
        return -1;
    }
    address.sin_port = htons(9);
    ::inet_pton(AF_INET, "10.78.0.9", &address.sin_addr);
    ::connect(made, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return made;
}

// Has the neighbour send `sent_datagrams` datagrams to 10.78.0.1:`port`: frames written on qvs1,
// which qvs0 receives as from the wire (and its ingress shaping sees).
std::string neighbour_sends_to(std::uint16_t port) {
    const int frames = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_IP));
    if (frames < 0) {
        return std::string("packet socket: ") + std::strerror(errno);
    }
    ifreq device{};
    std::strncpy(device.ifr_name, "qvs0", IFNAMSIZ - 1);
    if (::ioctl(frames, SIOCGIFHWADDR, &device) != 0) {
        ::close(frames);
        return std::string("qvs0's address: ") + std::strerror(errno);
    }
    sockaddr_ll to{};
    to.sll_family = AF_PACKET;
    to.sll_protocol = htons(ETH_P_IP);
    to.sll_ifindex = int(::if_nametoindex("qvs1"));
    to.sll_halen = ETH_ALEN;
    std::memcpy(to.sll_addr, device.ifr_hwaddr.sa_data, ETH_ALEN);
    UdpEnd from{AF_INET, {10, 78, 0, 9}, 9};
    UdpEnd at{AF_INET, {10, 78, 0, 1}, port};
    const std::vector<std::uint8_t> payload(datagram_size, 'r');
    const auto packet = build_udp_packet(from, at, payload);
    for (int i = 0; i < sent_datagrams; ++i) {
        (void)::sendto(frames, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                       sizeof to);
    }
    ::close(frames);
    return {};
}

// How many datagrams wait at the socket.
int received_datagrams(int socket) {
    int count = 0;
    std::array<char, datagram_size> buffer{};
    while (::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT) > 0) {
        ++count;
    }
    return count;
}

// A user blocks one of its sockets' flows and limits another's to 1 B/s each way, closes both
// sockets and keeps its program asking the helper things: what it set goes with the sockets, and
// another user's sockets at the same addresses exchange every datagram with the neighbour.
TEST(CaptureHelperProcess, AUsersBlockOrLimitEndsWithItsSocketAndNeverCatchesAnotherUsersSocketThere) {
    shape_with_a_capable_helper([](const testing_support::HelperService& service) -> std::string {
        const fs::path& helper = service.socket();
        constexpr std::array<std::uint16_t, 2> ports{40005, 40006}; // blocked, limited
        std::string failure;
        const std::string said = testing_support::run_then_kill(
            [&](const testing_support::Report& report) {
                auto opening = shape_as_nobody(helper, report);
                if (!opening.control) {
                    report("not opened: " + opening.failure);
                }
                auto& control = *opening.control;
                const int blocked = neighbour_socket_at(ports[0]);
                const int limited = neighbour_socket_at(ports[1]);
                FlowHandle limit = 0;
                const auto at = [](std::uint16_t port) {
                    return FlowTuple{false, boost::asio::ip::make_address("10.78.0.1"), port,
                                     boost::asio::ip::make_address("10.78.0.9"), 9};
                };
                control.set_flow(1, at(ports[0]));
                control.set_flow(2, at(ports[1]));
                const bool shaped = blocked >= 0 && limited >= 0 && control.block(1) == FlowStatus::success &&
                                    control.add({1, 1}, limit) == FlowStatus::success &&
                                    control.chain(limit, {0, 1}) == FlowStatus::success &&
                                    control.attach_udp(2, limit) == FlowStatus::success;
                ::close(blocked);
                ::close(limited);
                // A program that never stops asking must not keep the filters of its closed sockets.
                std::thread([&control, limit] {
                    for (;;) {
                        FlowCounters counters{};
                        (void)control.stats(limit, counters);
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                }).detach();
                report(shaped ? "y" : "n");
            },
            [&] {
                // The helper looks for closed sockets a few times a second.
                std::this_thread::sleep_for(std::chrono::seconds(1));
                for (const std::uint16_t port : ports) {
                    const int theirs = neighbour_socket_at(port);
                    if (theirs < 0) {
                        failure += "the other user's socket did not bind port " + std::to_string(port) + "; ";
                        continue;
                    }
                    const std::uint64_t before = neighbour_received();
                    send_datagrams(theirs);
                    const std::string unsent = neighbour_sends_to(port);
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    const std::uint64_t out = neighbour_received() - before;
                    const int in = received_datagrams(theirs);
                    ::close(theirs);
                    if (!unsent.empty()) {
                        failure += unsent + "; ";
                    } else if (out < std::uint64_t(sent_datagrams) || in != sent_datagrams) {
                        failure += "another user's socket at " + std::to_string(port) + " sent " +
                                   std::to_string(out) + " and received " + std::to_string(in) + " of " +
                                   std::to_string(sent_datagrams) + " datagrams; ";
                    }
                }
            });
        return said != "y" ? "the user did not shape its flows: " + said : failure;
    });
}

// The ordinary user's program is killed while it shapes: its helper sees the socket close and
// removes the qdiscs and the ifb device it made.
TEST(CaptureHelperProcess, KillingTheShapingProgramLeavesNoQdiscOrDevice) {
    shape_with_a_capable_helper([](const testing_support::HelperService& service) -> std::string {
        const fs::path& helper = service.socket();
        const std::string before = qdiscs("qvs0");
        const std::string ifb = tc_ifb_device_name(::if_nametoindex("qvs0"));
        std::string during;
        bool made_ifb = false;
        const std::string said = testing_support::run_then_kill(
            [&](const testing_support::Report& report) {
                auto opening = shape_as_nobody(helper, report);
                FlowHandle handle = 0;
                const NeighbourSocket mine = neighbour_socket();
                bool shaping = false;
                if (opening.control) {
                    opening.control->set_flow(1, mine.tuple);
                    shaping = opening.control->add({0, 100000}, handle) == FlowStatus::success &&
                              opening.control->chain(handle, {0, 1}) == FlowStatus::success &&
                              opening.control->attach_udp(1, handle) == FlowStatus::success;
                }
                report(shaping ? "y" : "n");
            },
            [&] {
                during = qdiscs("qvs0");
                made_ifb = ::if_nametoindex(ifb.c_str()) != 0;
            });
        const char started = said.empty() ? 0 : said[0];
        if (started != 'y') {
            return "the program did not shape";
        }
        if (auto busy = service.wait_idle(); !busy.empty()) {
            return busy;
        }
        if (during.find("htb") == std::string::npos || !made_ifb) {
            return "the helper made no tree: " + during;
        }
        if (::if_nametoindex(ifb.c_str()) != 0) {
            return "the ifb device " + ifb + " was left behind";
        }
        const std::string after = qdiscs("qvs0");
        return after == before ? std::string() : "left behind:\n" + after;
    });
}

// A control group folder the member owns, as systemd's delegation makes one for a user's session:
// its processes are the member's to freeze or kill. Removed with what is left in it.
class MemberGroup {
public:
    explicit MemberGroup(uid_t member) {
        folder = fs::path("/sys/fs/cgroup/unified") / ("quorvel-member-" + std::to_string(::getpid()));
        std::error_code error;
        if (!fs::is_directory(folder.parent_path(), error) || !fs::create_directory(folder, error)) {
            folder.clear();
            return;
        }
        for (const char* file : {"", "cgroup.procs", "cgroup.threads", "cgroup.subtree_control",
                                 "cgroup.freeze", "cgroup.kill"}) {
            (void)::chown((folder / file).c_str(), member, gid_t(-1));
        }
    }
    ~MemberGroup() {
        if (!folder.empty()) {
            // Whatever is left in the group goes with it; a group already gone needs nothing.
            (void)write("cgroup.kill", "1");
            for (int wait = 0; wait < 200 && ::rmdir(folder.c_str()) != 0; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    MemberGroup(const MemberGroup&) = delete;
    MemberGroup& operator=(const MemberGroup&) = delete;

    [[nodiscard]] bool made() const { return !folder.empty(); }
    // Writes one of its files as the calling process's user: true when the kernel took it.
    [[nodiscard]] bool write(const std::string& file, const std::string& value) const {
        const int opened = ::open((folder / file).c_str(), O_WRONLY | O_CLOEXEC);
        const bool written =
            opened >= 0 && ::write(opened, value.data(), value.size()) == ssize_t(value.size());
        if (opened >= 0) {
            ::close(opened);
        }
        return written;
    }
    // Whether the kernel says the group is frozen, waited for a while.
    [[nodiscard]] bool frozen() const {
        for (int wait = 0; wait < 500; ++wait) {
            std::ifstream events(folder / "cgroup.events");
            for (std::string line; std::getline(events, line);) {
                if (line == "frozen 1") {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    [[nodiscard]] bool empty() const {
        std::ifstream procs(folder / "cgroup.procs");
        std::string line;
        return !std::getline(procs, line);
    }

private:
    fs::path folder;
};

// What the member's program may leave on the shaping network: qvs0's qdiscs, the ifb device, the
// capture's table, the default route's metric.
std::string member_traces(const std::string& ifb) {
    const auto routes = run_program({"/usr/sbin/ip", "route", "show", "default"}, std::chrono::seconds(10));
    return "qdiscs: " + qdiscs("qvs0") + "ifb: " + (::if_nametoindex(ifb.c_str()) != 0 ? "yes" : "no") +
           "\ntable: " +
           (testing_support::nft_ruleset().find(flow_driver_name) != std::string::npos ? "yes" : "no") +
           "\nroutes: " + routes.output;
}

// The neighbour sends `theirs`, another user's (root's) socket at 10.78.0.1:`port`, `rounds` times
// sent_datagrams, and where `answering` that socket sends as many to the neighbour each time: how
// many it received, or why the neighbour could not send. Closes the socket.
std::variant<int, std::string> neighbour_rounds(int theirs, std::uint16_t port, int rounds, bool answering) {
    int in = 0;
    for (int round = 0; round < rounds; ++round) {
        if (answering) {
            send_datagrams(theirs);
        }
        if (auto unsent = neighbour_sends_to(port); !unsent.empty()) {
            ::close(theirs);
            return unsent;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(answering ? 20 : 5));
        in += received_datagrams(theirs);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    in += received_datagrams(theirs);
    ::close(theirs);
    return in;
}

// Another user's (root's) socket at 10.78.0.1:`port` exchanges `rounds` times sent_datagrams both
// ways with the neighbour: empty when every one arrived, else what did.
std::string another_user_exchanges(std::uint16_t port, int rounds) {
    const int theirs = neighbour_socket_at(port);
    if (theirs < 0) {
        return "another user's socket did not bind port " + std::to_string(port);
    }
    const std::uint64_t before = neighbour_received();
    const auto received = neighbour_rounds(theirs, port, rounds, true);
    if (const auto* why = std::get_if<std::string>(&received)) {
        return *why;
    }
    const int in = std::get<int>(received);
    const std::uint64_t out = neighbour_received() - before;
    const int all = rounds * sent_datagrams;
    if (out >= std::uint64_t(all) && in == all) {
        return {};
    }
    return "another user's socket at " + std::to_string(port) + " sent " + std::to_string(out) +
           " and received " + std::to_string(in) + " of " + std::to_string(all);
}

// Another user's (root's) socket at 10.78.0.1:`port` that only receives, while the neighbour sends
// it `rounds` times sent_datagrams: empty when every one arrived, else how many did.
std::string another_user_receives(std::uint16_t port, int rounds) {
    const int theirs = helper_test::shared_port_socket("10.78.0.1", port);
    if (theirs < 0) {
        return "another user's receiving socket did not bind port " + std::to_string(port);
    }
    const auto received = neighbour_rounds(theirs, port, rounds, false);
    if (const auto* why = std::get_if<std::string>(&received)) {
        return *why;
    }
    const int all = rounds * sent_datagrams;
    return std::get<int>(received) == all
               ? std::string()
               : "another user's receive-only socket at " + std::to_string(port) + " received " +
                     std::to_string(std::get<int>(received)) + " of " + std::to_string(all);
}

// The netfilter queues bound in this network namespace, by number, each with how many packets it
// was handed so far.
std::map<std::uint16_t, std::uint64_t> bound_queues() {
    std::map<std::uint16_t, std::uint64_t> queues;
    std::ifstream listing("/proc/net/netfilter/nfnetlink_queue");
    std::uint16_t number = 0;
    std::uint64_t port = 0, waiting = 0, mode = 0, range = 0, dropped = 0, user_dropped = 0, handed = 0;
    int one = 0;
    while (listing >> number >> port >> waiting >> mode >> range >> dropped >> user_dropped >> handed >>
           one) {
        queues[number] = handed;
    }
    return queues;
}

// The queue the member's capture takes its datagrams on, while it runs: its first pair bound.
std::optional<std::uint16_t> members_datagram_queue() {
    const auto bound = bound_queues();
    for (unsigned attempt = 0; attempt < NetfilterFlowDriver::queue_attempts; ++attempt) {
        const std::uint16_t connects = NetfilterFlowDriver::connect_queue_of(nobody, attempt);
        if (bound.contains(connects) && bound.contains(std::uint16_t(connects + 1))) {
            return std::uint16_t(connects + 1);
        }
    }
    return std::nullopt;
}

// another_user_receives once the member's program is gone, with its datagram queue `queue` bound by
// the next program to take the free number, as this one does: a queue nobody reads lets its
// packets pass, so only a reader shows a rule of the member's that still hands another user's
// datagrams to it. Empty when every one arrived and none was handed to the queue.
std::string another_user_receives_past_the_members_queue(std::uint16_t queue, std::uint16_t port,
                                                         int rounds) {
    NetfilterQueue next_program;
    std::string unbound;
    // The service's supervisor holds the number a moment while it forgets the ended run's flows.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);;) {
        bool taken = false;
        unbound = next_program.open({queue, 64}, &taken);
        if (unbound.empty() || !taken || std::chrono::steady_clock::now() > until) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!unbound.empty()) {
        return "the member's datagram queue " + std::to_string(queue) +
               " was not free after its end: " + unbound;
    }
    const std::uint64_t before = bound_queues()[queue];
    std::string failure = another_user_receives(port, rounds);
    const std::uint64_t handed = bound_queues()[queue] - before;
    next_program.close();
    if (handed != 0) {
        failure += (failure.empty() ? "" : "; ") + std::to_string(handed) +
                   " of another user's datagrams were handed to the member's queue " + std::to_string(queue) +
                   " after its program's end";
    }
    return failure;
}

// The member's flow from its game port to this address was steered to its loopback relay.
constexpr std::uint16_t relay_port = 40009;
const auto steered_peer = boost::asio::ip::make_address("8.8.8.8");

// Steers the member's datagrams for 8.8.8.8:53 to its loopback relay, which then answers as that
// address; everything else passes as it is.
class SteeringToTheRelay final : public FlowEventHandler {
public:
    explicit SteeringToTheRelay(FlowDriver& driver) : driver(driver) {}

    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        if (remote == flow_sockaddr(steered_peer, 53)) {
            (void)driver.udp_steer_flow(id, remote, relay_port);
        }
        (void)driver.udp_post_send(id, remote, data, options);
    }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        (void)driver.udp_post_receive(id, remote, data, options);
    }

private:
    FlowDriver& driver;
};

// Another user's (root's) socket at the member's closed game socket's port, while a socket of the
// member at its relay's port writes to `game` (where the relay saw the game's datagrams come from)
// as the relay did: empty when none of them arrives as from anything but that member's socket, and
// the other user's own datagrams to 8.8.8.8:53 leave for the neighbour.
std::string nothing_reaches_another_user_as_from_elsewhere(const sockaddr_in& game) {
    const int theirs = helper_test::shared_port_socket("10.78.0.1", ntohs(game.sin_port));
    if (theirs < 0) {
        return "another user's socket did not bind the game's port";
    }
    constexpr int written = 100;
    const std::string wrote = as_user(nobody, [&] {
        const int relay = helper_test::shared_port_socket("127.0.0.1", relay_port);
        if (relay < 0) {
            return std::string("the member's socket did not bind the relay's port");
        }
        for (int i = 0; i < written; ++i) {
            (void)::sendto(relay, "f", 1, 0, reinterpret_cast<const sockaddr*>(&game), sizeof game);
        }
        ::close(relay);
        return std::string();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int forged = 0;
    std::string from;
    for (;;) {
        char byte = 0;
        sockaddr_in source{};
        socklen_t length = sizeof source;
        if (::recvfrom(theirs, &byte, 1, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&source), &length) < 0) {
            break;
        }
        if (source.sin_addr.s_addr != htonl(INADDR_LOOPBACK) || ntohs(source.sin_port) != relay_port) {
            ++forged;
            std::array<char, INET_ADDRSTRLEN> text{};
            ::inet_ntop(AF_INET, &source.sin_addr, text.data(), text.size());
            from = std::string(text.data()) + ":" + std::to_string(ntohs(source.sin_port));
        }
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(53);
    ::inet_pton(AF_INET, "8.8.8.8", &peer.sin_addr);
    const std::uint64_t before = neighbour_received();
    for (int i = 0; i < sent_datagrams; ++i) {
        (void)::sendto(theirs, "o", 1, 0, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::uint64_t out = neighbour_received() - before;
    ::close(theirs);
    std::string failures = wrote;
    if (forged != 0) {
        failures += (failures.empty() ? "" : "; ") + std::to_string(forged) + " of " +
                    std::to_string(written) +
                    " datagrams of a member's socket reached another user's as from " + from;
    }
    if (out < std::uint64_t(sent_datagrams)) {
        failures += (failures.empty() ? "" : "; ") + std::string("another user's datagrams to 8.8.8.8:53: ") +
                    std::to_string(out) + " of " + std::to_string(sent_datagrams) + " left";
    }
    return failures;
}

// One byte and room for two descriptors as SCM_RIGHTS: what send_descriptors hands over.
struct DescriptorMessage {
    DescriptorMessage() {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
    }
    DescriptorMessage(const DescriptorMessage&) = delete;
    DescriptorMessage& operator=(const DescriptorMessage&) = delete;

    char byte = 'd';
    iovec data{&byte, 1};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(2 * sizeof(int))> control{};
    msghdr message{};
};

// Hands `descriptors` over the Unix socket `to`.
bool send_descriptors(int to, const std::array<int, 2>& descriptors) {
    DescriptorMessage sent;
    cmsghdr* const header = CMSG_FIRSTHDR(&sent.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof descriptors);
    std::memcpy(CMSG_DATA(header), descriptors.data(), sizeof descriptors);
    return ::sendmsg(to, &sent.message, 0) == 1;
}

// The two descriptors send_descriptors handed over `from`, or -1s.
std::array<int, 2> received_descriptors(int from) {
    std::array<int, 2> descriptors{-1, -1};
    DescriptorMessage got;
    if (::recvmsg(from, &got.message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC) == 1) {
        if (const cmsghdr* header = CMSG_FIRSTHDR(&got.message);
            header != nullptr && header->cmsg_type == SCM_RIGHTS &&
            header->cmsg_len == CMSG_LEN(sizeof descriptors)) {
            std::memcpy(descriptors.data(), CMSG_DATA(header), sizeof descriptors);
        }
    }
    return descriptors;
}

// How long a second member's capture takes to start: empty when within 1 s.
std::string second_member_starts(const fs::path& helper) {
    // A member of the socket's group, nobody's.
    return as_user(65532,
                   [&]() -> std::string {
                       const auto begun = std::chrono::steady_clock::now();
                       HelperFlowDriver driver({}, [&] { return start_capture_helper(helper); });
                       FlowEventHandler handler;
                       if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
                           return "the second member's capture did not start: " + driver.init_error();
                       }
                       const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - begun);
                       return took <= std::chrono::seconds(1) ? std::string()
                                                              : "the second member's capture took " +
                                                                    std::to_string(took.count()) + " ms";
                   },
                   {gid_t(nobody)});
}

// The member's program and all it started sit in a control group the member owns. It captures,
// shapes qvs0 (a tree and an ifb device), blocks one of its sockets' flows, changes the default
// route's metric, sends from a second socket and steers a third's flow to 8.8.8.8:53 to its
// loopback relay, then closes those sockets. The member freezes the group, and later kills it: each
// time another user's socket at the blocked port exchanges every datagram with the neighbour,
// another user's receive-only socket at the port sent from gets every datagram, nothing a member's
// socket at the relay's port writes reaches another user's socket at the game's port as from
// anywhere else, and a second member's capture starts within 1 s; 2 s after the kill nothing of
// the member's is left, and another user's receive-only socket at the port of a member's socket
// that the kill closed gets every datagram while the member's datagram queue is bound by the next
// program, none of them handed to it.
TEST(CaptureHelperProcess, AMemberWhoFreezesOrKillsItsGroupMovesNothingOfAnotherUsers) {
    shape_with_a_capable_helper([](const testing_support::HelperService& service) -> std::string {
        const fs::path& helper = service.socket();
        MemberGroup group(nobody);
        if (!group.made()) {
            return testing_support::private_network_skip("no control group v2 at /sys/fs/cgroup/unified");
        }
        if (auto failure = run_program({"/usr/sbin/ip", "route", "add", "default", "via", "10.78.0.9", "dev",
                                        "qvs0", "metric", "100"},
                                       std::chrono::seconds(10));
            !failure.ok()) {
            return "default route: " + failure.failure;
        }
        constexpr std::uint16_t blocked_port = 40007;
        constexpr std::uint16_t sent_port = 40008;
        constexpr std::uint16_t game_port = 40010;
        constexpr std::uint16_t kept_port = 40011;
        const std::string ifb = tc_ifb_device_name(::if_nametoindex("qvs0"));
        const std::string before = member_traces(ifb);
        std::array<int, 2> report{};
        // The member's sender and game sockets outlive its frozen program here, to close after the
        // freeze.
        std::array<int, 2> handover{};
        if (::pipe2(report.data(), O_CLOEXEC) != 0 ||
            ::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, handover.data()) != 0) {
            return "no pipe";
        }
        const pid_t program = ::fork();
        if (program == 0) {
            ::close(report[0]);
            const auto say = [&](const std::string& said) {
                (void)!::write(report[1], said.data(), said.size());
                ::close(report[1]);
                for (;;) {
                    ::pause();
                }
            };
            if (!group.write("cgroup.procs", std::to_string(::getpid())) || ::setgroups(0, nullptr) != 0 ||
                ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                say("cannot become the member in its group");
            }
            const auto start = [&] { return start_capture_helper(helper); };
            auto* const driver = new HelperFlowDriver({}, start); // ends with the process
            auto* const handler = new SteeringToTheRelay(*driver);
            if (driver->init(flow_driver_name, *handler) != FlowStatus::success) {
                say("init: " + driver->init_error());
            }
            // Every datagram of the member's sockets goes by the handler. The rule names no process:
            // the service, holding two capabilities, may not look into another user's processes,
            // and it hands the handler the member's own sockets' datagrams alone anyway.
            FlowRule datagrams;
            datagrams.protocol = 17;
            datagrams.filtering_flag = flow_filter;
            if (driver->set_rules(std::span(&datagrams, 1)) != FlowStatus::success) {
                say("the capture's rule was refused");
            }
            auto* opening = new ShapedDevicesOpening(HelperTrafficControl::open({"qvs0"}, start));
            if (!opening->control) {
                say("not opened: " + opening->failure);
            }
            auto& control = *opening->control;
            const int blocked = neighbour_socket_at(blocked_port);
            FlowHandle limit = 0;
            control.set_flow(1, FlowTuple{false, boost::asio::ip::make_address("10.78.0.1"), blocked_port,
                                          boost::asio::ip::make_address("10.78.0.9"), 9});
            if (blocked < 0 || control.block(1) != FlowStatus::success ||
                control.add({0, 100000}, limit) != FlowStatus::success ||
                control.chain(limit, {0, 1}) != FlowStatus::success) {
                say("not shaped");
            }
            const auto metrics =
                make_helper_interface_metrics(std::make_shared<MachineSettingsHelper>(start));
            std::string error;
            if (!metrics->set(AddressFamily::ipv4, ::if_nametoindex("qvs0"), 7, error)) {
                say("metric: " + error);
            }
            new auto(metrics); // kept to the end
            ::close(blocked);
            // A socket that sent from a port of its own, then closed.
            const int sender = neighbour_socket_at(sent_port);
            const std::uint64_t out_before = neighbour_received();
            send_datagrams(sender);
            for (int wait = 0; wait < 200 && neighbour_received() - out_before < sent_datagrams; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (sender < 0 || neighbour_received() - out_before < sent_datagrams) {
                say("the member's datagrams did not leave");
            }
            // One that sent and is still open when the group is killed: it closes with the
            // program, while the service's connection for it ends.
            const int kept = neighbour_socket_at(kept_port);
            const std::uint64_t kept_before = neighbour_received();
            send_datagrams(kept);
            for (int wait = 0; wait < 200 && neighbour_received() - kept_before < sent_datagrams; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (kept < 0 || neighbour_received() - kept_before < sent_datagrams) {
                say("the datagrams of the member's socket kept open did not leave");
            }
            // The game's flow to 8.8.8.8:53 steered to the loopback relay, which learns where the
            // game's datagrams come from, to answer them as that address.
            const int relay = helper_test::shared_port_socket("127.0.0.1", relay_port);
            const int game = helper_test::shared_port_socket("10.78.0.1", game_port);
            const timeval patience{2, 0};
            (void)::setsockopt(relay, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            sockaddr_in peer{};
            peer.sin_family = AF_INET;
            peer.sin_port = htons(53);
            ::inet_pton(AF_INET, "8.8.8.8", &peer.sin_addr);
            (void)::sendto(game, "g", 1, 0, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
            sockaddr_in from{};
            socklen_t length = sizeof from;
            char byte = 0;
            if (relay < 0 || game < 0 ||
                ::recvfrom(relay, &byte, 1, 0, reinterpret_cast<sockaddr*>(&from), &length) != 1) {
                say("the game's flow was not steered to the relay");
            }
            if (!send_descriptors(handover[1], {sender, game})) {
                say("the member's sockets were not handed over");
            }
            ::close(game);
            ::close(sender);
            say("y " + std::to_string(from.sin_addr.s_addr) + " " + std::to_string(from.sin_port));
        }
        ::close(report[1]);
        std::string said;
        std::array<char, 512> buffer{};
        for (ssize_t got = 0; (got = ::read(report[0], buffer.data(), buffer.size())) > 0;) {
            said.append(buffer.data(), std::size_t(got));
        }
        ::close(report[0]);
        ::close(handover[1]);
        const std::array<int, 2> handed = received_descriptors(handover[0]);
        ::close(handover[0]);
        const auto reap = [program] {
            (void)::kill(program, SIGKILL);
            (void)::waitpid(program, nullptr, 0);
        };
        sockaddr_in game{};
        game.sin_family = AF_INET;
        if (std::sscanf(said.c_str(), "y %u %hu", &game.sin_addr.s_addr, &game.sin_port) != 2 ||
            handed[0] < 0) {
            reap();
            return "the member's program did not change everything: " + said;
        }
        const std::string during = member_traces(ifb);
        if (during.find("htb 51:") == std::string::npos || during.find("ifb: yes") == std::string::npos ||
            during.find("table: yes") == std::string::npos || during.find("metric 7") == std::string::npos) {
            reap();
            return "not everything was changed:\n" + during;
        }
        // Bound by the member's service while it captures, free once the member's program is gone.
        const std::optional<std::uint16_t> members_queue = members_datagram_queue();
        if (!members_queue) {
            reap();
            return "the member's datagram queue was not bound while it captured";
        }
        std::string failures;
        const auto checks = [&](const std::string& when, bool members_queue_free) {
            // The helper looks for closed sockets a few times a second.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (auto failed = another_user_exchanges(blocked_port, 5); !failed.empty()) {
                failures += when + ": " + failed + "\n";
            }
            if (auto failed = another_user_receives(sent_port, 1000 / sent_datagrams); !failed.empty()) {
                failures += when + ": " + failed + "\n";
            }
            if (members_queue_free) {
                if (auto failed = another_user_receives_past_the_members_queue(*members_queue, kept_port,
                                                                               1000 / sent_datagrams);
                    !failed.empty()) {
                    failures += when + ": " + failed + "\n";
                }
            }
            if (auto failed = nothing_reaches_another_user_as_from_elsewhere(game); !failed.empty()) {
                failures += when + ": " + failed + "\n";
            }
            if (auto failed = second_member_starts(helper); !failed.empty()) {
                failures += when + ": " + failed + "\n";
            }
        };
        // The member freezes its group: its program and everything it started stop where they are.
        const bool froze =
            as_user(nobody, [&] { return group.write("cgroup.freeze", "1") ? "y" : "n"; }) == "y";
        if (!froze || !group.frozen()) {
            reap();
            return "the member could not freeze its group";
        }
        // Its sender and game sockets close only now, while the group is frozen.
        for (const int socket : handed) {
            ::close(socket);
        }
        checks("frozen", false);
        // Then kills it.
        const bool killed =
            as_user(nobody, [&] { return group.write("cgroup.kill", "1") ? "y" : "n"; }) == "y";
        const auto kill_time = std::chrono::steady_clock::now();
        (void)::waitpid(program, nullptr, 0);
        if (!killed) {
            reap();
            return failures + "the member could not kill its group";
        }
        std::string after = member_traces(ifb);
        while (after != before && std::chrono::steady_clock::now() < kill_time + std::chrono::seconds(2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            after = member_traces(ifb);
        }
        if (after != before) {
            failures += "2 s after the kill, before:\n" + before + "left:\n" + after;
        }
        checks("killed", true);
        return failures;
    });
}

} // namespace
