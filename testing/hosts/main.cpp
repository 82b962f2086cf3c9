// The public hosts in the private network of a development run, other than the service's: a UDP
// and a TCP echo on each address and port given (the demo game's servers, where the stand-in
// network's datacenters put them, which the game talks to directly and the relay stand-in reaches
// when the game's traffic is relayed; and the TCP ports the program's checks connect to), and DNS
// servers on port 53 of the addresses given (the system's resolver and the public DNS services the
// diagnostics measure), answering every name with one address. Runs until SIGINT or SIGTERM.

#include "testing/command_line.h"
#include "testing/dns_responder.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/write.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <array>
#include <csignal>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace po = boost::program_options;
using asio::ip::tcp;
using asio::ip::udp;

struct Arguments {
    std::vector<std::string> servers;
    std::vector<std::string> dns_servers;
    bool quiet = false;
};

// "ADDRESS:PORT" or "[ADDRESS]:PORT".
asio::ip::address parse_address(const std::string& text, std::uint16_t& port) {
    const auto colon = text.rfind(':');
    boost::system::error_code error;
    asio::ip::address address;
    if (colon != std::string::npos) {
        std::string host = text.substr(0, colon);
        if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
            host = host.substr(1, host.size() - 2);
        }
        address = asio::ip::make_address(host, error);
    }
    const std::string digits = colon == std::string::npos ? "" : text.substr(colon + 1);
    const bool numeric =
        !digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (colon == std::string::npos || error || !numeric || std::stoul(digits) == 0 ||
        std::stoul(digits) > 65535) {
        throw po::error("--server: \"" + text + "\" is not ADDRESS:PORT");
    }
    port = static_cast<std::uint16_t>(std::stoul(digits));
    return address;
}

class UdpEcho {
public:
    UdpEcho(asio::io_context& context, const udp::endpoint& endpoint) : socket(context, endpoint) {
        receive();
    }

private:
    void receive() {
        socket.async_receive_from(asio::buffer(buffer), peer,
                                  [this](boost::system::error_code error, std::size_t n) {
                                      if (error == asio::error::operation_aborted) {
                                          return;
                                      }
                                      if (!error) {
                                          boost::system::error_code ignored;
                                          socket.send_to(asio::buffer(buffer.data(), n), peer, 0, ignored);
                                      }
                                      receive();
                                  });
    }

    udp::socket socket;
    udp::endpoint peer;
    std::array<char, 65536> buffer{};
};

struct TcpSession : std::enable_shared_from_this<TcpSession> {
    explicit TcpSession(tcp::socket socket) : socket(std::move(socket)) {}

    void read() {
        socket.async_read_some(asio::buffer(buffer),
                               [self = shared_from_this()](boost::system::error_code error, std::size_t n) {
                                   if (error) {
                                       return;
                                   }
                                   asio::async_write(self->socket, asio::buffer(self->buffer.data(), n),
                                                     [self](boost::system::error_code written, std::size_t) {
                                                         if (!written) {
                                                             self->read();
                                                         }
                                                     });
                               });
    }

    tcp::socket socket;
    std::array<char, 16384> buffer{};
};

class TcpEcho {
public:
    TcpEcho(asio::io_context& context, const tcp::endpoint& endpoint) : acceptor(context, endpoint) {
        accept();
    }

private:
    void accept() {
        acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (!error) {
                std::make_shared<TcpSession>(std::move(socket))->read();
            }
            accept();
        });
    }

    tcp::acceptor acceptor;
};

po::options_description describe(Arguments& out) {
    po::options_description options("Options");
    auto add = options.add_options();
    add("server", po::value(&out.servers)->composing(),
        "an ADDRESS:PORT echoing UDP and TCP there (repeatable)");
    add("dns", po::value(&out.dns_servers)->composing(),
        "an ADDRESS whose port 53 answers every DNS query with one address record (repeatable)");
    add("quiet", po::bool_switch(&out.quiet), "do not print the servers");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    return testing_support::run_stand_in(argc, argv, "quorvel-hosts", describe(arguments), [&] {
        asio::io_context context;
        std::list<UdpEcho> udp_servers;
        std::list<TcpEcho> tcp_servers;
        for (const auto& text : arguments.servers) {
            std::uint16_t port = 0;
            const auto address = parse_address(text, port);
            udp_servers.emplace_back(context, udp::endpoint(address, port));
            tcp_servers.emplace_back(context, tcp::endpoint(address, port));
            if (!arguments.quiet) {
                std::cout << "quorvel-hosts: echoing UDP and TCP on " << text << "\n";
            }
        }
        std::vector<asio::ip::address> dns_addresses;
        for (const auto& text : arguments.dns_servers) {
            boost::system::error_code error;
            dns_addresses.push_back(asio::ip::make_address(text, error));
            if (error) {
                throw po::error("--dns: \"" + text + "\" is not an address");
            }
        }
        std::unique_ptr<testing_support::DnsResponder> dns;
        if (!dns_addresses.empty()) {
            dns = std::make_unique<testing_support::DnsResponder>(dns_addresses);
            if (!arguments.quiet) {
                for (const auto& text : arguments.dns_servers) {
                    std::cout << "quorvel-hosts: DNS server on " << text << "\n";
                }
            }
        }
        std::cout << std::flush;
        asio::signal_set signals(context, SIGINT, SIGTERM);
        signals.async_wait([&](const boost::system::error_code&, int) { context.stop(); });
        context.run();
    });
}
