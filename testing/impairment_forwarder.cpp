/*
 * Relays traffic between ports of its own and a target's, holding the payloads in impaired paths
 * on the way. A UDP peer gets a flow on its first datagram, a TCP connection on being accepted;
 * from then on chained asynchronous reads push copies of the bytes into the flow's paths, which
 * write them out later. The handlers hold shared pointers to what they touch, so closing the
 * sockets is what ends the chains and lets the objects go. The public class reaches the state
 * through run_on_context, so flows and options are used on the context without a lock.
 */
#include "testing/impairment_forwarder.h"

#include "testing/run_on_context.h"
#include "testing/stream_writer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <functional>
#include <list>
#include <map>

namespace testing_support {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using Bytes = std::vector<std::uint8_t>;

// Works on its own copy, so the stored options keep their base seed for the next flow.
ImpairmentSettings seeded(ImpairmentSettings settings, std::uint64_t offset) {
    settings.seed += offset;
    return settings;
}

// One client of the UDP side, with its own socket towards the target.
struct DatagramFlow {
    DatagramFlow(asio::io_context& context, udp::endpoint client)
        : client(client)
        , towards_target(context)
        , outbound(context.get_executor(), ImpairedPath::Kind::datagrams)
        , inbound(context.get_executor(), ImpairedPath::Kind::datagrams) {}

    udp::endpoint client;
    // Constructed closed; connect() in forward() opens it and limits what it receives to the
    // target's datagrams.
    udp::socket towards_target;
    ImpairedPath outbound;
    ImpairedPath inbound;
    std::array<std::uint8_t, 65536> buffer{};
};

// One TCP connection: the client's and ours to the target, one stream path each way.
struct StreamFlow : std::enable_shared_from_this<StreamFlow> {
    StreamFlow(asio::io_context& context, tcp::socket client_socket)
        : client(std::move(client_socket))
        , target(context)
        , client_writer(client)
        , target_writer(target)
        , outbound(context.get_executor(), ImpairedPath::Kind::stream)
        , inbound(context.get_executor(), ImpairedPath::Kind::stream) {
        // Captures a bare `this`, since the callbacks live in writers the flow itself owns and a
        // shared pointer would form a cycle. A write error on either side closes both sockets.
        const auto fail = [this](const boost::system::error_code&) { close(); };
        client_writer.on_error = fail;
        target_writer.on_error = fail;
    }

    // Moves bytes from `from` to `to` through `path`; the end of `from` becomes a half-close of
    // `to` in its turn.
    void pump(tcp::socket& from, tcp::socket& to, StreamWriter& writer, ImpairedPath& path,
              std::array<std::uint8_t, 16384>& buffer) {
        // `self` keeps the flow alive while the read is pending, which keeps the captured
        // references to its members valid.
        from.async_read_some(asio::buffer(buffer), [self = shared_from_this(), &from, &to, &writer, &path,
                                                    &buffer](const boost::system::error_code& error,
                                                             std::size_t count) {
            if (error) {
                if (error == asio::error::eof) {
                    // The end of input travels through the path like data, so the half-close
                    // cannot overtake bytes still waiting there.
                    path.push([self, &to, &writer] {
                        // Weak: the flow owns its writers, so a strong reference would keep it for ever.
                        writer.on_drained = [weak = std::weak_ptr<StreamFlow>(self), &to] {
                            if (const auto flow = weak.lock()) {
                                boost::system::error_code ignored;
                                to.shutdown(tcp::socket::shutdown_send, ignored);
                                // Counts down from 2: the first half-close leaves 1 and the other
                                // direction keeps running, the second reaches 0 and releases the
                                // flow.
                                if (--flow->open_directions == 0) {
                                    flow->finish();
                                }
                            }
                        };
                        // With nothing left to write, the half-close is carried out at once
                        // instead of waiting for a later drain.
                        if (writer.idle()) {
                            writer.on_drained();
                        }
                    });
                } else {
                    self->close();
                }
                return;
            }
            // The bytes are copied because the next read reuses `buffer` before this delivery may
            // have run. One read, at most 16384 bytes, counts as one packet for the schedule.
            path.push([self, &writer, bytes = std::make_shared<Bytes>(buffer.data(), buffer.data() + count)] {
                writer.write(*bytes);
            });
            // Reads on without waiting for the delivery, so several packets can be under way in
            // the path at once.
            self->pump(from, to, writer, path, buffer);
        });
    }

    // May run more than once: closing cancels the pending reads, whose handlers then come back
    // here with an abort error and find on_finished already empty.
    void close() {
        boost::system::error_code ignored;
        client.close(ignored);
        target.close(ignored);
        finish();
    }

    // The forwarder holds the flow until both ways have ended or it failed.
    void finish() {
        if (on_finished) {
            // Emptying the member first makes a second call do nothing. The callable being run is
            // then a temporary, so it survives even if dropping the list's reference destroys the
            // flow.
            std::exchange(on_finished, {})();
        }
    }

    // The sockets are declared before the writers built on them, so they are constructed first and
    // destroyed last.
    tcp::socket client;
    tcp::socket target;
    StreamWriter client_writer;
    StreamWriter target_writer;
    ImpairedPath outbound;
    ImpairedPath inbound;
    std::array<std::uint8_t, 16384> from_client{};
    std::array<std::uint8_t, 16384> from_target{};
    int open_directions = 2;
    std::function<void()> on_finished;
};

} // namespace

// shared_from_this() needs an owning shared pointer, so accept() and receive() are started after
// make_shared and not by the constructor.
struct ImpairmentForwarder::State : std::enable_shared_from_this<ImpairmentForwarder::State> {
    State(asio::io_context& context, Options options)
        : context(context)
        , options(std::move(options))
        , acceptor(context)
        , datagrams(context) {}

    void accept() {
        acceptor.async_accept(
            [self = shared_from_this()](const boost::system::error_code& error, tcp::socket socket) {
                // An error, such as the abort after close(), ends the chain because no further
                // accept is started.
                if (error) {
                    return;
                }
                auto flow = std::make_shared<StreamFlow>(self->context, std::move(socket));
                self->configure(*flow, self->flows_opened++);
                self->streams.push_back(flow);
                // The flow stores this callback, so it refers to the state weakly and to the flow
                // by a raw pointer that is compared but never dereferenced.
                flow->on_finished = [weak = std::weak_ptr<State>(self), raw = flow.get()] {
                    if (const auto state = weak.lock()) {
                        std::erase_if(state->streams, [raw](const auto& held) { return held.get() == raw; });
                    }
                };
                // Nothing is read from the client until the target has accepted, so early bytes
                // wait in the client's socket.
                flow->target.async_connect({self->options.target, self->options.target_tcp_port},
                                           [flow](const boost::system::error_code& connect_error) {
                                               if (connect_error) {
                                                   flow->close();
                                                   return;
                                               }
                                               flow->pump(flow->client, flow->target, flow->target_writer,
                                                          flow->outbound, flow->from_client);
                                               flow->pump(flow->target, flow->client, flow->client_writer,
                                                          flow->inbound, flow->from_target);
                                           });
                self->accept();
            });
    }

    // `from` and `datagram` are shared by all peers, so one receive is outstanding at a time and
    // forward() copies the payload before the next one starts.
    void receive() {
        datagrams.async_receive_from(
            asio::buffer(datagram), from,
            [self = shared_from_this()](const boost::system::error_code& error, std::size_t count) {
                // The is_open() check also catches a receive that completed successfully just
                // before close(). Other errors skip the datagram and keep listening.
                if (!self->datagrams.is_open() || error == asio::error::operation_aborted) {
                    return;
                }
                if (!error) {
                    self->forward(count);
                }
                self->receive();
            });
    }

    void forward(std::size_t count) {
        // A new peer gets a null entry here, which marks its first datagram.
        auto& flow = flows[from];
        if (!flow) {
            flow = std::make_shared<DatagramFlow>(context, from);
            configure(*flow, flows_opened++);
            boost::system::error_code error;
            flow->towards_target.connect({options.target, options.target_udp_port}, error);
            if (error) {
                // Removing the entry lets the peer's next datagram try again. `flow` refers into
                // the map and is dangling after this, hence the return.
                flows.erase(from);
                return;
            }
            answer(flow);
        }
        flow->outbound.push(
            [flow, bytes = std::make_shared<Bytes>(datagram.data(), datagram.data() + count)] {
                // A failed send counts as a lost datagram; this covers deliveries that come due
                // after the socket was closed.
                boost::system::error_code ignored;
                flow->towards_target.send(asio::buffer(*bytes), 0, ignored);
            });
    }

    void answer(const std::shared_ptr<DatagramFlow>& flow) {
        flow->towards_target.async_receive(
            asio::buffer(flow->buffer),
            [self = shared_from_this(), flow](const boost::system::error_code& error, std::size_t count) {
                if (!flow->towards_target.is_open() || error == asio::error::operation_aborted) {
                    return;
                }
                if (!error) {
                    // Sends to the flow's stored client, as `from` may name another peer by then,
                    // and from the shared socket, so the reply comes from the port the client
                    // wrote to.
                    flow->inbound.push(
                        [self, flow,
                         bytes = std::make_shared<Bytes>(flow->buffer.data(), flow->buffer.data() + count)] {
                            boost::system::error_code ignored;
                            self->datagrams.send_to(asio::buffer(*bytes), flow->client, 0, ignored);
                        });
                }
                self->answer(flow);
            });
    }

    template <typename Flow>
    void configure(Flow& flow, std::uint64_t number) {
        // Flow 0 adds 0 and 1 to the seeds, flow 1 adds 2 and 3, so with equal base seeds no two
        // paths share a sequence.
        flow.outbound.configure(seeded(options.outbound, 2 * number));
        flow.inbound.configure(seeded(options.inbound, 2 * number + 1));
    }

    void close() {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        datagrams.close(ignored);
        for (const auto& [client, flow] : flows) {
            flow->towards_target.close(ignored);
        }
        flows.clear();
        // The list is moved out first because flow->close() calls on_finished, which erases from
        // `streams` and would otherwise disturb this loop.
        for (const auto& flow : std::exchange(streams, {})) {
            flow->close();
        }
    }

    asio::io_context& context;
    Options options;
    tcp::acceptor acceptor;
    udp::socket datagrams;
    udp::endpoint from;
    std::array<std::uint8_t, 65536> datagram{};
    std::map<udp::endpoint, std::shared_ptr<DatagramFlow>> flows;
    std::list<std::shared_ptr<StreamFlow>> streams;
    std::uint64_t flows_opened = 0;
};

ImpairmentForwarder::ImpairmentForwarder(asio::io_context& context, Options options) : context(context) {
    run_on_context(context, [&] {
        state = std::make_shared<State>(context, std::move(options));
        const auto& address = state->options.address;
        if (state->options.target_tcp_port != 0) {
            state->acceptor.open(address.is_v6() ? tcp::v6() : tcp::v4());
            // Port 0 lets the system pick a free port, which local_endpoint() then reports.
            state->acceptor.bind({address, 0});
            state->acceptor.listen();
            // `tcp` is the port member here; before `::` the same name means the protocol class,
            // because that lookup ignores variables.
            tcp = state->acceptor.local_endpoint().port();
            state->accept();
        }
        if (state->options.target_udp_port != 0) {
            state->datagrams.open(address.is_v6() ? udp::v6() : udp::v4());
            state->datagrams.bind({address, 0});
            udp = state->datagrams.local_endpoint().port();
            state->receive();
        }
    });
}

ImpairmentForwarder::~ImpairmentForwarder() {
    // Handlers still pending hold the state, so it may outlive the forwarder until they have run.
    run_on_context(context, [&] { state->close(); });
}

void ImpairmentForwarder::impair(const ImpairmentSettings& outbound, const ImpairmentSettings& inbound) {
    run_on_context(context, [&] {
        // Stored before the loops, since configure() reads the options.
        state->options.outbound = outbound;
        state->options.inbound = inbound;
        // Open flows are renumbered from 0, UDP in endpoint order and then TCP in order of
        // arrival: two UDP flows and one connection get 0, 1 and 2. flows_opened carries on for
        // later flows.
        std::uint64_t number = 0;
        for (const auto& [client, flow] : state->flows) {
            state->configure(*flow, number++);
        }
        for (const auto& flow : state->streams) {
            state->configure(*flow, number++);
        }
    });
}

} // namespace testing_support
