// The local stand-in of the diagnostics server the client streams its log to with the option
// "diagnostics": greets each client, checks its answer and prints every frame it reads, one line
// each, until SIGINT or SIGTERM. Options make it misbehave for trying the client's failures.

#include "testing/command_line.h"
#include "testing/diagnostics_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <csignal>
#include <iostream>
#include <string>

namespace {

namespace po = boost::program_options;

struct Arguments {
    testing_support::DiagnosticsServerOptions server;
    // Kept apart from server because the switch can only turn something on, while the server's own
    // option says the opposite; main inverts it.
    bool no_greeting = false;
};

// The options keep pointers and a reference into out, so out must outlive them and their parsing.
po::options_description describe(Arguments& out) {
    // Must come before the port option is added, which copies the present value as its default.
    out.server.port = 10450;
    po::options_description options("Options");
    auto add = options.add_options();
    add("address", po::value(&out.server.address)->default_value(out.server.address),
        "the loopback address to listen on");
    add("port", po::value(&out.server.port)->default_value(out.server.port),
        "the port to listen on (0: any)");
    add("greeting", po::value(&out.server.greeting),
        "greet with this line instead (default: the client's prefix, a blank and v1)");
    add("no-greeting", po::bool_switch(&out.no_greeting), "never greet");
    // A notifier without a default leaves stall_after unset when the option is absent, so that 0
    // can mean stalling at once. close-after works the same way.
    add("stall-after",
        po::value<std::size_t>()->notifier([&out](std::size_t frames) { out.server.stall_after = frames; }),
        "stop reading after this many frames of a connection (0: right after its answer)");
    add("close-after",
        po::value<std::size_t>()->notifier([&out](std::size_t frames) { out.server.close_after = frames; }),
        "close a connection after this many frames");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    const po::options_description options = describe(arguments);
    return testing_support::run_stand_in(argc, argv, "quorvel-diagnostics", options, [&] {
        testing_support::DiagnosticsServerOptions server = arguments.server;
        server.greet = !arguments.no_greeting;
        boost::asio::io_context context;
        // Runs on the thread in context.run(). The flush after each frame lets a reader at the
        // other end of a pipe see it immediately.
        const testing_support::DiagnosticsServer diagnostics(context, server, [](const auto& frame) {
            std::cout << frame.sequence << ' ' << frame.time << ' ' << frame.event << ' ' << frame.payload
                      << '\n'
                      << std::flush;
        });
        // The constructor has already bound and listened, so a client may connect as soon as this
        // line appears, and port() gives the real port when 0 was asked for.
        std::cout << "quorvel-diagnostics: listening on " << server.address << ':' << diagnostics.port()
                  << std::endl;
        boost::asio::signal_set signals(context, SIGINT, SIGTERM);
        // Stopping the context ends run() and also lets the server's destructor return without
        // waiting for a task that no thread would run any more.
        signals.async_wait([&context](const boost::system::error_code&, int) { context.stop(); });
        context.run();
    });
}
