/*
 * Builds a small network for capture tests: the stack device stays in the caller's namespace with
 * the client's addresses and default routes, while the wire device moves to a peer namespace where
 * echo, transfer, DNS and discard services listen. Setup runs as ordered steps that return text,
 * empty for success, and the first failure ends it. The sockets are opened on a thread inside the
 * peer namespace, then served by handlers on the I/O thread. Tests read the outcome through atomic
 * counters, the contact log and a transfer list under a mutex. A caller enters a namespace of its
 * own before build(), because build() changes addresses and routes wherever it is called.
 */
#include "testing/capture_network.h"

#include "platform/command_runner.h"
#include "testing/contact_echo.h"
#include "testing/io_thread.h"
#include "testing/peer_namespace.h"
#include "testing/private_network.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <istream>
#include <linux/filter.h>
#include <linux/if_packet.h>
#include <mutex>
#include <net/ethernet.h>
#include <net/if.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace testing_support {
namespace capture_network_detail {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

// Lets one returned string carry either a skip reason or a test failure: run_in_capture_namespace
// puts this in front of a reason inside the namespace and strips it outside. The leading control
// byte keeps ordinary failure text from matching.
constexpr const char* capture_skip_marker = "\x01skip:";

// Reads errno as it stands, so call it straight after the failing call and before a close() or
// other cleanup that could overwrite it.
std::string errno_text(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The first of the steps that fails, or empty.
std::string run_steps(const std::vector<std::function<std::string()>>& steps) {
    // Steps after the failing one do not run, and the ones before it are not undone.
    for (const auto& step : steps) {
        if (auto failure = step(); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

// Runs nothing yet: it returns a step that owns its arguments and starts the tool when run_steps
// calls it. The command therefore acts in the network namespace of the thread that runs the step,
// not of the one that made it.
std::function<std::string()> ip(std::vector<std::string> arguments) {
    return [arguments = std::move(arguments)] {
        std::vector<std::string> command{ip_tool()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return run_command(command);
    };
}

std::function<std::string()> sysctl(std::string name, std::string value) {
    return [name = std::move(name), value = std::move(value)] { return write_sysctl(name, value); };
}

// A DNS answer to the query: the question echoed with one A record holding `address`, so the
// asker can tell which stub address answered. Nothing for what is not a one-question query.
std::vector<std::uint8_t> dns_answer(const std::uint8_t* query, std::size_t length,
                                     const asio::ip::address_v4& address) {
    // The length is tested first, so the header bytes read after it exist. The top bit of byte 2
    // marks a response; bytes 4 and 5 are the question count, which must be exactly 1.
    if (length < 12 || (query[2] & 0x80) != 0 || query[4] != 0 || query[5] != 1) {
        return {};
    }
    std::size_t at = 12;
    // Steps from one label's length byte to the next. For the name a.bc (1 a 2 b c 0) `at` goes
    // 12, 14, 17 and stops on the zero; adding 5 gives 22, the end of the question. A name that
    // runs past the datagram also ends the loop and is refused by the check on `at` below. A
    // length byte with either top bit set is no plain label and is refused.
    while (at < length && query[at] != 0) {
        if ((query[at] & 0xC0) != 0) {
            return {};
        }
        at += std::size_t(query[at]) + 1;
    }
    at += 5; // the root label, type and class
    if (at > length) {
        return {};
    }
    // Copies the header and the question only, so the asker finds its own ID in the first two
    // bytes. Additional records of the query are left behind, which is why the authority and
    // additional counts are zeroed below.
    std::vector<std::uint8_t> answer(query, query + at);
    // Marks a response with recursion desired and, in the next byte, recursion available with
    // result code 0, no error.
    answer[2] = 0x81;
    answer[3] = 0x80;
    answer[6] = 0;
    answer[7] = 1;
    answer[8] = answer[9] = answer[10] = answer[11] = 0;
    const auto bytes = address.to_bytes();
    // The name is a pointer to offset 12, where the question's name starts; then type A, class IN,
    // a lifetime of 60 seconds and 4 bytes of data, the address appended after it. The type asked
    // for is not looked at, so any accepted question gets this A record.
    const std::array<std::uint8_t, 12> record{0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
    answer.insert(answer.end(), record.begin(), record.end());
    answer.insert(answer.end(), bytes.begin(), bytes.end());
    return answer;
}

// The transfer service's answer bytes; the test game makes the same.
std::string answer_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // Keeps the low eight bits, so the pattern repeats every 256 bytes: index 0 gives 5, index
        // 1 gives 36, index 9 gives 284 - 256 = 28. A change here must be made in the test game as
        // well.
        bytes[i] = static_cast<char>(i * 31 + 5);
    }
    return bytes;
}

// Accepts a packet (from its network header) only when it is TCP from the IPv4 or IPv6 port.
std::array<sock_filter, 15> tcp_source_port_filter(std::uint16_t ipv4_port, std::uint16_t ipv6_port) {
    // Jump offsets count from the following instruction, so adding or removing one means
    // recounting them. Instruction 2 goes on for IPv4, else skips 5 to instruction 8, where the
    // version bits are still in the accumulator. The IPv4 branch loads the header length into the
    // index register (0x45 gives 20) to find the source port behind any options; the IPv6 branch
    // expects TCP right after the fixed 40-byte header. Both end at instruction 13, accept, or 14,
    // drop. Loads convert from network order, so the ports are passed in host order.
    return {{
        BPF_STMT(BPF_LD | BPF_B | BPF_ABS, 0),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, 0xf0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0x40, 0, 5),
        BPF_STMT(BPF_LD | BPF_B | BPF_ABS, 9),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 6, 0, 9),
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ipv4_port, 5, 6),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0x60, 0, 5),
        BPF_STMT(BPF_LD | BPF_B | BPF_ABS, 6),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 6, 0, 3),
        BPF_STMT(BPF_LD | BPF_H | BPF_ABS, 40),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ipv6_port, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, 0xffff),
        BPF_STMT(BPF_RET | BPF_K, 0),
    }};
}

} // namespace capture_network_detail

using namespace capture_network_detail;

struct CaptureNetwork::Peer : PeerNamespace {};

// Holds the peer's sockets and the thread that serves them. Member order matters: members are
// destroyed in reverse, so `io` comes first to outlive the sockets made on its context, and `log`
// stands before `echo`, which is handed it.
struct CaptureNetwork::Services {
    IoThread io;
    ContactLog log;
    ContactEcho echo{io.io_context(), log};
    // Guards `transfers`, which the I/O thread appends to while a test's thread copies or clears
    // it.
    std::mutex mutex;
    // Held by pointer so that a socket keeps its address when the vector grows; the pending
    // handlers hold references to it.
    std::vector<std::unique_ptr<udp::socket>> dns_sockets;
    std::unique_ptr<udp::socket> discard_socket;
    // Relaxed order is enough for this and `watched`: each is a plain count, and no other data is
    // read on the strength of its value.
    std::atomic<std::uint64_t> discarded{0};
    std::array<std::uint8_t, 65536> discard_room{};
    // Set on the I/O thread as the sockets go: a receive that completed just before is still
    // queued with its success, and must not start another on a socket that is gone.
    bool closing = false;
    std::vector<std::unique_ptr<tcp::acceptor>> transfer_acceptors;
    std::vector<TransferRecord> transfers;
    // Empty until watch_tcp_source_ports() installs it on the I/O thread.
    std::unique_ptr<asio::posix::stream_descriptor> watcher;
    std::atomic<std::uint64_t> watched{0};

    void record(TransferRecord transfer) {
        const std::lock_guard lock(mutex);
        transfers.push_back(std::move(transfer));
    }

    // One connection of the transfer service: the header "MODE UPLOAD ANSWER", then the upload.
    // after-fin answers once the client's FIN came; while-sending answers at once and closes
    // after the client; server-first answers once the upload is whole and closes first.
    struct Transfer : std::enable_shared_from_this<Transfer> {
        Transfer(Services& owner, tcp::socket connected) : services(owner), socket(std::move(connected)) {}

        void start() {
            // Each pending operation holds a shared pointer to the connection, and nothing else
            // keeps it: it is gone once its last handler returns. The read may take in bytes
            // beyond the newline, which on_header counts.
            asio::async_read_until(socket, header, '\n',
                                   [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                                       self->on_header(error);
                                   });
        }

        void on_header(boost::system::error_code error) {
            if (error) {
                finish(error);
                return;
            }
            std::istream in(&header);
            std::size_t answer_size = 0;
            in >> mode >> upload >> answer_size;
            // Drops the newline, so what remains in the buffer is upload that arrived together
            // with the header. For "server-first 5 3", a newline and "ab", `received` starts at 2;
            // without this the count would stay short and the answer might never begin.
            in.ignore(1);
            received = header.size();
            header.consume(header.size());
            answer = answer_bytes(answer_size);
            // A server-first upload can be whole already, or be 0 bytes long, and then no later
            // read would come to trigger the answer. An after-fin connection waits for the end of
            // reading in on_read.
            if (mode == "while-sending" || (mode == "server-first" && received >= upload)) {
                write_answer();
            }
            read_more();
        }

        // One read is outstanding at a time, so a single chunk is reused; the bytes are counted
        // and not kept.
        void read_more() {
            socket.async_read_some(asio::buffer(chunk),
                                   [self = shared_from_this()](boost::system::error_code error,
                                                               std::size_t n) { self->on_read(error, n); });
        }

        void on_read(boost::system::error_code error, std::size_t n) {
            if (error) {
                read_end = error;
                read_done = true;
                // Only an orderly end of the upload is answered, not a reset. write_answer() sets
                // `writing` before it returns, so the close_when_done() below holds back and the
                // write's handler finishes the connection.
                if (error == asio::error::eof && mode == "after-fin") {
                    write_answer();
                }
                close_when_done();
                return;
            }
            received += n;
            // The count stays at or above `upload` on later reads, so `writing` is what keeps the
            // answer from being started twice.
            if (mode == "server-first" && !writing && received >= upload) {
                write_answer();
            }
            read_more();
        }

        void write_answer() {
            writing = true;
            // The answer is a member because the write reads from it until it completes, long
            // after this method has returned.
            asio::async_write(socket, asio::buffer(answer),
                              [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                                  // Shutting down only the sending side puts a FIN behind the
                                  // answer while reading goes on. This is how server-first closes
                                  // first and still learns how the client ended.
                                  self->write_error = error;
                                  self->written = true;
                                  boost::system::error_code ignored;
                                  self->socket.shutdown(tcp::socket::shutdown_send, ignored);
                                  self->close_when_done();
                              });
        }

        // Done once reading has ended and the answer, if one was begun, is written.
        void close_when_done() {
            // Reading and writing may end in either order: after-fin ends reading first,
            // server-first usually writing. Both handlers call this, and the later one gets
            // through.
            if (!read_done || (writing && !written)) {
                return;
            }
            // A read that ended in anything but the client's FIN is the result reported; after a
            // FIN it is the write's error, which is unset when the answer went out or none was
            // begun.
            finish(read_end != asio::error::eof ? read_end : write_error);
        }

        void finish(boost::system::error_code error) {
            // Keeps it to one record a connection.
            if (finished) {
                return;
            }
            finished = true;
            // "eof" stands for a FIN after a complete header with no write error. A client that
            // closes before its header is whole arrives here with an error set, so its record
            // carries that error's message, an empty mode and 0 bytes received.
            const std::string end = !error                                   ? "eof"
                                    : error == asio::error::connection_reset ? "reset"
                                                                             : error.message();
            services.record({mode, received, end});
            boost::system::error_code ignored;
            socket.close(ignored);
        }

        Services& services;
        tcp::socket socket;
        asio::streambuf header;
        std::array<char, 65536> chunk{};
        std::string mode;
        std::size_t upload = 0;
        std::size_t received = 0;
        std::string answer;
        bool writing = false;
        bool written = false;
        bool read_done = false;
        bool finished = false;
        boost::system::error_code read_end;
        boost::system::error_code write_error;
    };

    void accept_transfers(tcp::acceptor& acceptor) {
        acceptor.async_accept([this, &acceptor](boost::system::error_code error, tcp::socket socket) {
            // `closing` comes first because the acceptor behind the reference is gone by then. An
            // error ends accepting on this address; otherwise the handler starts the next accept
            // itself.
            if (closing || error) {
                return;
            }
            boost::system::error_code ignored;
            // Takes an error code rather than throwing, as the client may already have gone when
            // this runs.
            const auto remote = socket.remote_endpoint(ignored);
            note("transfer", acceptor.local_endpoint(ignored).address(), remote.address(), remote.port());
            std::make_shared<Transfer>(*this, std::move(socket))->start();
            accept_transfers(acceptor);
        });
    }

    void watch() {
        // Waits for readability only; the handler then reads until nothing is left and waits
        // again, so a burst costs one wakeup rather than one for each packet.
        watcher->async_wait(
            asio::posix::stream_descriptor::wait_read, [this](boost::system::error_code error) {
                if (closing || error) {
                    return;
                }
                // The bytes are not looked at, since the filter has already chosen the packets. A
                // longer packet is cut to this size and still counts.
                std::array<std::uint8_t, 128> packet{};
                sockaddr_ll from{};
                socklen_t length = sizeof from;
                while (::recvfrom(watcher->native_handle(), packet.data(), packet.size(), MSG_DONTWAIT,
                                  reinterpret_cast<sockaddr*>(&from), &length) >= 0) {
                    // A packet socket is also shown what its own side sends; only segments
                    // arriving at the device are counted.
                    if (from.sll_pkttype != PACKET_OUTGOING) {
                        watched.fetch_add(1, std::memory_order_relaxed);
                    }
                    // The call writes the address's real size here, so the room is stated anew
                    // before the next one.
                    length = sizeof from;
                }
                watch();
            });
    }

    void note(const char* service, const asio::ip::address& local, const asio::ip::address& peer,
              std::uint16_t port) {
        log.note(service, local, peer, port);
    }

    void answer_queries(udp::socket& socket) {
        // The buffer and the sender's address must outlive this call, as the receive fills them
        // later; the handler's copies of the pointers keep them until it is done.
        auto buffer = std::make_shared<std::array<std::uint8_t, 4096>>();
        auto from = std::make_shared<udp::endpoint>();
        socket.async_receive_from(
            asio::buffer(*buffer), *from,
            [this, &socket, buffer, from](boost::system::error_code error, std::size_t n) {
                if (closing || error == asio::error::operation_aborted) {
                    return;
                }
                if (!error) {
                    boost::system::error_code ignored;
                    const auto local = socket.local_endpoint(ignored).address();
                    note("dns", local, from->address(), from->port());
                    // The socket's own bound address goes into the answer, which is what tells the
                    // two stubs apart. The conversion throws for an IPv6 address, so these sockets
                    // must be bound to IPv4 ones.
                    const auto answer = dns_answer(buffer->data(), n, local.to_v4());
                    if (!answer.empty()) {
                        socket.send_to(asio::buffer(answer), *from, 0, ignored);
                    }
                }
                answer_queries(socket);
            });
    }

    // Every datagram lands in the same room: the destination is the path's far end, and a fresh
    // 64 KiB a datagram (zeroed at that) would be counted among the path's costs.
    void discard(udp::socket& socket) {
        socket.async_receive(asio::buffer(discard_room),
                             [this, &socket](boost::system::error_code error, std::size_t) {
                                 if (closing || error == asio::error::operation_aborted) {
                                     return;
                                 }
                                 if (!error) {
                                     discarded.fetch_add(1, std::memory_order_relaxed);
                                 }
                                 discard(socket);
                             });
    }

    std::unique_ptr<tcp::acceptor> listen(const asio::ip::address& address, std::uint16_t port) {
        return ContactEcho::listen(io.io_context(), address, port);
    }

    // Made on a thread inside the peer namespace, so the sockets are the peer's.
    std::string open_all() {
        // A socket belongs to the namespace of the thread that creates it and stays there, so the
        // I/O thread can serve these from outside the peer. Binding needs the addresses already on
        // the wire device; a failure throws and is turned into text.
        try {
            const std::vector<asio::ip::address> echo_addresses{asio::ip::make_address(capture_echo_ipv4),
                                                                asio::ip::make_address(capture_echo_ipv6)};
            echo.open(echo_addresses, capture_echo_port);
            for (const auto& address : echo_addresses) {
                transfer_acceptors.push_back(listen(address, capture_transfer_port));
            }
            for (const char* address : {capture_dns_first, capture_dns_second}) {
                dns_sockets.push_back(std::make_unique<udp::socket>(
                    io.io_context(), udp::endpoint(asio::ip::make_address(address), capture_dns_port)));
            }
            discard_socket = std::make_unique<udp::socket>(
                io.io_context(),
                udp::endpoint(asio::ip::make_address(capture_echo_ipv4), capture_discard_port));
            // Bursts of the benchmarks must not overflow the default buffer.
            const int buffer_size = 8 << 20;
            // Forced past the system's limit where allowed (root); the plain size otherwise.
            if (::setsockopt(discard_socket->native_handle(), SOL_SOCKET, SO_RCVBUFFORCE, &buffer_size,
                             sizeof buffer_size) != 0) {
                discard_socket->set_option(asio::socket_base::receive_buffer_size(buffer_size));
            }
        } catch (const boost::system::system_error& error) {
            return std::string("peer services: ") + error.what();
        }
        // The first accepts and receives are started on the I/O thread too, so the sockets and
        // `closing` need no lock from here on.
        asio::post(io.io_context(), [this] {
            // Named, so that a benchmark can tell the destination's share of this process's time
            // from the path's.
            ::pthread_setname_np(::pthread_self(), destination_thread_name);
            echo.start();
            for (auto& acceptor : transfer_acceptors) {
                accept_transfers(*acceptor);
            }
            for (auto& socket : dns_sockets) {
                answer_queries(*socket);
            }
            discard(*discard_socket);
        });
        return {};
    }

    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The sockets close on their own thread, so no handler runs on one being destroyed; the
    // handlers of the aborted operations return without touching them.
    ~Services() {
        // Waiting for the posted close is what lets it use this local by reference. The destructor
        // must not run on the I/O thread: it would wait for a handler that its own thread has to
        // run.
        std::promise<void> closed;
        asio::post(io.io_context(), [this, &closed] {
            closing = true;
            echo.close();
            transfer_acceptors.clear();
            watcher.reset();
            dns_sockets.clear();
            discard_socket.reset();
            closed.set_value();
        });
        closed.get_future().wait();
    }
};

CaptureNetwork::CaptureNetwork() : peer(std::make_unique<Peer>()) {
}

CaptureNetwork::~CaptureNetwork() {
    // The services' thread goes first, then the namespace that held their sockets.
    services.reset();
    peer.reset();
}

std::variant<std::unique_ptr<CaptureNetwork>, std::string>
CaptureNetwork::build(const std::string& stack_device, const std::string& wire_device) {
    if (ip_tool().empty()) {
        return std::string("the ip tool is not installed");
    }
    std::unique_ptr<CaptureNetwork> network(new CaptureNetwork());
    Peer& peer = *network->peer;
    if (auto failure = peer.open(); !failure.empty()) {
        return failure;
    }
    // Addresses come before the routes. The nodad flag makes the IPv6 address usable at once
    // instead of after duplicate detection. Reverse path filtering takes the stricter of the "all"
    // and the device's value, so both are set to 0. The wire device moves last; a thread id names
    // the namespace, because the peer is a thread of this process with a namespace of its own.
    const std::string failure = run_steps({
        ip({"addr", "add", std::string(capture_client_ipv4) + "/24", "dev", stack_device}),
        ip({"-6", "addr", "add", std::string(capture_client_ipv6) + "/64", "dev", stack_device, "nodad"}),
        ip({"route", "add", "default", "dev", stack_device}),
        ip({"-6", "route", "add", "default", "dev", stack_device}),
        sysctl("net/ipv4/conf/all/rp_filter", "0"),
        sysctl("net/ipv4/conf/" + stack_device + "/rp_filter", "0"),
        ip({"link", "set", "dev", wire_device, "netns", std::to_string(peer.thread_id())}),
    });
    if (!failure.empty()) {
        return failure;
    }
    // Configured only after the move, since a device loses its addresses when it changes
    // namespace. The /32 and /128 addresses bring no route to the client's network, so the two
    // route steps provide the way back for answers.
    const std::string peer_failure = network->in_peer([&] {
        return run_steps({
            ip({"link", "set", "lo", "up"}),
            ip({"link", "set", "dev", wire_device, "up"}),
            ip({"addr", "add", std::string(capture_echo_ipv4) + "/32", "dev", wire_device}),
            ip({"addr", "add", std::string(capture_dns_first) + "/32", "dev", wire_device}),
            ip({"addr", "add", std::string(capture_dns_second) + "/32", "dev", wire_device}),
            ip({"-6", "addr", "add", std::string(capture_echo_ipv6) + "/128", "dev", wire_device, "nodad"}),
            ip({"route", "add", "10.77.0.0/24", "dev", wire_device}),
            ip({"-6", "route", "add", "fd77::/64", "dev", wire_device}),
            sysctl("net/ipv4/conf/all/rp_filter", "0"),
            sysctl("net/ipv4/conf/" + wire_device + "/rp_filter", "0"),
        });
    });
    if (!peer_failure.empty()) {
        return peer_failure;
    }
    network->wire_device = wire_device;
    // Made only now, as open_all() binds to the addresses set just above.
    network->services = std::make_shared<Services>();
    if (auto opened = network->in_peer([&] { return network->services->open_all(); }); !opened.empty()) {
        return opened;
    }
    return network;
}

std::variant<std::unique_ptr<CaptureNetwork>, std::string>
CaptureNetwork::build_on_veth(const std::string& stack_device, const std::string& wire_device) {
    if (ip_tool().empty()) {
        return std::string("the ip tool is not installed");
    }
    if (auto failure = add_private_network_veth_pair(stack_device, wire_device); !failure.empty()) {
        return failure;
    }
    // A TUN device is up once its driver opens it; a veth end is up only when told.
    if (auto failure = run_command({ip_tool(), "link", "set", stack_device, "up"}); !failure.empty()) {
        return failure;
    }
    return build(stack_device, wire_device);
}

std::vector<PeerContact> CaptureNetwork::contacts() const {
    return services->log.contacts();
}

std::uint64_t CaptureNetwork::discarded() const {
    return services->discarded.load(std::memory_order_relaxed);
}

std::vector<TransferRecord> CaptureNetwork::transfers() const {
    const std::lock_guard lock(services->mutex);
    return services->transfers;
}

void CaptureNetwork::clear_contacts() {
    // The two lists are cleared one after the other, not as one step. A transfer is noted as a
    // contact when accepted but recorded when it ends, so one still running here appears later in
    // transfers() without its contact.
    services->log.clear();
    const std::lock_guard lock(services->mutex);
    services->transfers.clear();
}

std::string CaptureNetwork::watch_tcp_source_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port) {
    return in_peer([&]() -> std::string {
        // SOCK_DGRAM removes the link header, so packets start at the network header, where the
        // filter's offsets begin.
        const int fd = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, htons(ETH_P_ALL));
        if (fd < 0) {
            return errno_text("packet socket");
        }
        auto program = tcp_source_port_filter(ipv4_port, ipv6_port);
        // The kernel copies the program when it is attached, so a local array is enough.
        const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
        sockaddr_ll where{};
        where.sll_family = AF_PACKET;
        where.sll_protocol = htons(ETH_P_ALL);
        where.sll_ifindex = static_cast<int>(::if_nametoindex(wire_device.c_str()));
        if (::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
            // The text is made before close(), which could change errno.
            auto failure = errno_text("watching " + wire_device);
            ::close(fd);
            return failure;
        }
        std::promise<void> installed;
        asio::post(services->io.io_context(), [this, fd, &installed] {
            // The descriptor takes over `fd` and closes it when destroyed. A second call replaces
            // the earlier watch, while the count goes on from where it was.
            services->watcher =
                std::make_unique<asio::posix::stream_descriptor>(services->io.io_context(), fd);
            services->watch();
            installed.set_value();
        });
        // Keeps `installed` alive for the posted handler, and the watch is in place when the
        // caller goes on.
        installed.get_future().wait();
        return {};
    });
}

std::uint64_t CaptureNetwork::watched_tcp_segments() const {
    return services->watched.load(std::memory_order_relaxed);
}

void CaptureNetwork::send_from_echo(const udp::endpoint& to, const std::vector<std::uint8_t>& payload) {
    auto& socket = services->echo.datagram_socket(to.address().is_v6());
    // Returns before the datagram is sent, so the address and payload are copied. The send happens
    // on the I/O thread, which uses the same socket; its error is dropped, so a caller notices a
    // failure only by the datagram not arriving.
    asio::post(services->io.io_context(), [&socket, to, payload] {
        boost::system::error_code ignored;
        socket.send_to(asio::buffer(payload), to, 0, ignored);
    });
}

std::string CaptureNetwork::in_peer(const std::function<std::string()>& body) {
    return peer->run(body);
}

namespace {

// Why the namespace this process is in cannot hold the capture network, or empty.
std::string capture_namespace_refusal() {
    // Only tries whether the device opens; no interface exists until one is requested on the
    // descriptor.
    const int tun = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (tun < 0) {
        return errno_text("/dev/net/tun does not open");
    }
    ::close(tun);
    if (ip_tool().empty()) {
        return "the ip tool is not installed";
    }
    return {};
}

} // namespace

std::optional<std::string> run_in_capture_namespace(const TestCommand& test,
                                                    const std::function<std::string()>& body,
                                                    std::string& skip_reason) {
    auto result = run_in_private_network(test, [&]() -> std::string {
        // Checked inside the new namespace, where the body is to run, and handed out through the
        // same string as the body's result.
        if (auto refusal = capture_namespace_refusal(); !refusal.empty()) {
            return std::string(capture_skip_marker) + refusal;
        }
        return body();
    });
    // No result means the namespace itself was refused. Otherwise the text is a marked skip
    // reason, a failure, or empty for a pass; the first becomes an empty optional with
    // `skip_reason` set.
    if (!result) {
        skip_reason = "network namespaces are not allowed here (needs root or CAP_NET_ADMIN)";
        return std::nullopt;
    }
    // Searching backwards from position 0 matches at the very start only. The marker is 6
    // characters long, so what follows it is the plain reason.
    if (result->rfind(capture_skip_marker, 0) == 0) {
        skip_reason = result->substr(std::strlen(capture_skip_marker));
        return std::nullopt;
    }
    return result;
}

std::string enter_capture_namespace() {
    // Moves the calling thread alone; threads and programs it starts afterwards inherit the
    // namespace, those already running stay behind. A new namespace has its loopback down, hence
    // the last step.
    if (::unshare(CLONE_NEWNET) != 0) {
        return errno_text("network namespaces are not allowed here");
    }
    if (auto refusal = capture_namespace_refusal(); !refusal.empty()) {
        return refusal;
    }
    return run_command({ip_tool(), "link", "set", "lo", "up"});
}

// Like enter_capture_namespace() but without asking for /dev/net/tun, so it also serves where no
// TUN device can be opened.
std::string enter_own_network_namespace() {
    if (::unshare(CLONE_NEWNET) != 0) {
        return "network namespaces are not allowed here (needs root or CAP_NET_ADMIN)";
    }
    if (ip_tool().empty()) {
        return "the ip tool is not installed";
    }
    return run_command({ip_tool(), "link", "set", "lo", "up"});
}

std::string write_sysctl(const std::string& name, const std::string& value) {
    // The name is written with slashes because an interface name may itself contain a dot, as in
    // net/ipv4/conf/eth0.5/rp_filter. Entries under net belong to the network namespace of the
    // thread that opens them, so the same call acts on the peer when made through in_peer().
    const auto path = "/proc/sys/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno_text(path);
    }
    const bool written = ::write(fd, value.data(), value.size()) == static_cast<ssize_t>(value.size());
    // Taken before close(), so errno is still that of the write.
    std::string failure = written ? "" : errno_text(path);
    ::close(fd);
    return failure;
}

std::string ip_tool() {
    // Looks in fixed places in this order and not in PATH. The result is empty when none is
    // executable, which callers test before they build a command.
    for (const char* path : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}) {
        if (::access(path, X_OK) == 0) {
            return path;
        }
    }
    return {};
}

std::string run_command(const std::vector<std::string>& arguments, int time_limit_ms) {
    // Passes on only the failure text; callers take an empty one as success.
    return platform::run_program(arguments, std::chrono::milliseconds(time_limit_ms)).failure;
}

} // namespace testing_support
