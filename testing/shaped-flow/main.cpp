// A user's own UDP flow shaped through the capture helper, as the program asks for it: the helper
// at --helper is started the way the program starts it (its socket, an empty environment), opens
// the traffic control of --device, makes a class of --rate bytes a second and takes this process's
// socket from --from to --to into it. The program then sends --datagrams datagrams of --size bytes,
// writes "shaped OUT_BYTES" (what the helper counted in the class) and "ready", and holds the
// helper until its standard input ends, so that the class can be read from outside with tc while
// it stands. With --capture it also runs the capture on --device and, with --metric, sets the
// metric of --device's default route through a helper, as the program does, so that everything a
// program can have a helper change stands while it is killed. A helper that refuses ends it with
// status 3 and "refused: WHY".

#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/helper_client/helper_traffic_control.h"
#include "testing/command_line.h"

#include <boost/asio/ip/address.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <net/if.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

namespace po = boost::program_options;
using namespace platform;

struct Options {
    std::string helper;
    std::string device;
    std::string from;
    std::string to;
    std::uint16_t port = 9;
    std::uint64_t rate = 0;
    int datagrams = 20;
    std::size_t size = 1000;
    bool capture = false;
    unsigned metric = 0;
};

// Ends the program with status 3, saying why the helper refused.
[[noreturn]] void refused(const std::string& why) {
    std::cout << "refused: " << why << std::endl;
    std::exit(3);
}

sockaddr_in socket_address(const std::string& text, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, text.c_str(), &address.sin_addr) != 1) {
        throw std::runtime_error("not an IPv4 address: " + text);
    }
    return address;
}

// The connected socket of the flow, closed when it goes.
class FlowSocket {
public:
    FlowSocket(const Options& options) : descriptor(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        if (descriptor < 0) {
            throw std::runtime_error("cannot open a UDP socket");
        }
        const auto local = socket_address(options.from, 0);
        const auto remote = socket_address(options.to, options.port);
        if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
            ::connect(descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
            throw std::runtime_error("cannot connect a UDP socket from " + options.from + " to " +
                                     options.to);
        }
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&bound), &length);
        tuple = {false, boost::asio::ip::make_address(options.from), ntohs(bound.sin_port),
                 boost::asio::ip::make_address(options.to), options.port};
    }
    ~FlowSocket() { ::close(descriptor); }
    FlowSocket(const FlowSocket&) = delete;
    FlowSocket& operator=(const FlowSocket&) = delete;

    void send(int datagrams, std::size_t size) const {
        const std::vector<char> payload(size, 'q');
        for (int i = 0; i < datagrams; ++i) {
            (void)::send(descriptor, payload.data(), payload.size(), 0);
        }
    }

    int descriptor;
    FlowTuple tuple;
};

void shape(const Options& options) {
    auto opening =
        HelperTrafficControl::open({options.device}, [&] { return start_capture_helper(options.helper); });
    if (!opening.control) {
        std::string why = opening.failure;
        for (const auto& [device, refusal] : opening.refusals) {
            why += " (" + device + ": " + refusal + ")";
        }
        refused(why);
    }
    auto& control = *opening.control;
    const FlowSocket flow(options);
    FlowHandle handle = 0;
    if (control.add({0, options.rate}, handle) != FlowStatus::success ||
        control.chain(handle, {0, 1}) != FlowStatus::success) {
        throw std::runtime_error("the helper made no class");
    }
    constexpr EndpointId flow_id = 1;
    control.set_flow(flow_id, flow.tuple);
    if (const auto attached = control.attach_udp(flow_id, handle); attached != FlowStatus::success) {
        throw std::runtime_error("the helper did not take the flow: status " + std::to_string(int(attached)));
    }
    flow.send(options.datagrams, options.size);
    FlowCounters counters{};
    (void)control.stats(handle, counters);
    const auto start = [&] { return start_capture_helper(options.helper); };
    // Both are held until the program ends, so that a kill finds them standing.
    HelperFlowDriver capture({}, start);
    FlowEventHandler passes_all;
    if (options.capture && capture.init(flow_driver_name, passes_all) != FlowStatus::success) {
        refused("the capture: " + capture.init_error());
    }
    const auto metrics = make_helper_interface_metrics(std::make_shared<MachineSettingsHelper>(start));
    if (std::string error;
        options.metric != 0 &&
        !metrics->set(AddressFamily::ipv4, ::if_nametoindex(options.device.c_str()), options.metric, error)) {
        refused("the metric: " + error);
    }
    std::cout << "shaped " << counters.out_bytes << "\nready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    po::options_description described("Options");
    described.add_options()("help", "show the options")("helper", po::value(&options.helper)->required(),
                                                        "the capture helper to start")(
        "device", po::value(&options.device)->required(), "the network device to shape on")(
        "from", po::value(&options.from)->required(), "the flow's local IPv4 address")(
        "to", po::value(&options.to)->required(), "the flow's remote IPv4 address")(
        "port", po::value(&options.port)->default_value(9), "the flow's remote port")(
        "rate", po::value(&options.rate)->required(), "the class's outbound limit in bytes a second")(
        "datagrams", po::value(&options.datagrams)->default_value(20), "how many datagrams to send")(
        "size", po::value(&options.size)->default_value(1000), "the size of each datagram")(
        "capture", po::bool_switch(&options.capture),
        "also run the capture on the device")("metric", po::value(&options.metric)->default_value(0),
                                              "set the device's default route to this metric (0: leave it)");
    return testing_support::run_stand_in(argc, argv, "quorvel-shaped-flow", described,
                                         [&] { shape(options); });
}
