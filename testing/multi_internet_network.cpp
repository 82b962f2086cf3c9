#include "testing/multi_internet_network.h"

#include "testing/capture_network.h"
#include "testing/io_thread.h"
#include "testing/peer_namespace.h"
#include "testing/private_network.h"
#include "testing/webapi_server.h"

#include <condition_variable>
#include <mutex>

namespace testing_support {
std::string run_ip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ip_tool());
    return run_command(arguments);
}

// Steps that succeeded before the failing one are not undone here; that is left to the caller's
// cleanup.
std::string run_ip_steps(const std::vector<std::vector<std::string>>& steps) {
    for (const auto& step : steps) {
        if (auto failure = run_ip(step); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

namespace mi_detail {

// Link 2 gets table "102", used for both its IPv4 and its IPv6 routes.
std::string table_of(int link) {
    return "10" + std::to_string(link);
}

std::string client_ipv6(int link) {
    return "fd" + std::to_string(link) + "::2";
}

} // namespace mi_detail

// One provider's namespace, held by a thread of its own, and its public-IP stand-in.
struct MultiInternetNetwork::Provider {
    int link = 0;
    PeerNamespace space;
    // Guards `hold` and `answered`, which the request handler and the test's calls both use.
    std::mutex mutex;
    std::condition_variable changed;
    bool hold = false;
    int answered = 0;
    std::unique_ptr<IoThread> io;
    std::unique_ptr<WebApiServer> server;

    // Releases held requests first: a handler still waiting in `changed.wait` would otherwise
    // never finish while the server is being stopped.
    ~Provider() {
        {
            const std::lock_guard lock(mutex);
            hold = false;
        }
        changed.notify_all();
        if (server) {
            server->stop();
        }
        // The server before its context, the context before the namespace of its sockets.
        server.reset();
        io.reset();
    }

    // Must be called on the provider's own thread. A socket belongs to the namespace of the thread
    // that creates it, and a new thread inherits its creator's namespace, so the I/O thread
    // started here serves inside the provider.
    std::string serve() {
        io = std::make_unique<IoThread>();
        WebApiServer::Options options;
        options.address = public_host;
        options.port = public_port;
        options.keep_records = false;
        server = std::make_unique<WebApiServer>(io->io_context(), TestPki::shared().public_host(), options);
        server->set_handler("/v1/ip_info", [this](const RecordedRequest&) {
            std::unique_lock lock(mutex);
            // Waiting gives up the mutex, so `hold_answers` can still change the flag. The count
            // rises only after the wait, so a held request is not yet counted as answered.
            changed.wait(lock, [this] { return !hold; });
            ++answered;
            const std::string n = std::to_string(link);
            return Reply::text(R"({"ip":"198.51.100.)" + n + R"(","isp":"ISP-)" + n + R"("})");
        });
        return {};
    }
};

std::variant<std::unique_ptr<MultiInternetNetwork>, std::string> MultiInternetNetwork::build() {
    if (ip_tool().empty()) {
        return std::string("the ip tool is not installed");
    }
    // The constructor is private, out of reach of `std::make_unique`.
    std::unique_ptr<MultiInternetNetwork> network(new MultiInternetNetwork());
    if (auto failure = set_private_network_sysctl("net/ipv4/conf/all/rp_filter", "0"); !failure.empty()) {
        return failure;
    }
    for (int link = 0; link < links; ++link) {
        auto provider = std::make_unique<Provider>();
        provider->link = link;
        if (auto failure = provider->space.open(); !failure.empty()) {
            return failure;
        }
        const std::string n = std::to_string(link);
        const std::string wan = "wan" + n;
        if (auto failure = run_ip_steps({
                {"link", "add", device(link), "address", hardware_address(link), "type", "veth", "peer",
                 "name", wan},
                {"link", "set", "dev", wan, "netns", std::to_string(provider->space.thread_id())},
                {"addr", "add", client_ipv4(link) + "/24", "dev", device(link)},
                {"-6", "addr", "add", mi_detail::client_ipv6(link) + "/64", "dev", device(link), "nodad"},
                {"link", "set", "dev", device(link), "up"},
                {"rule", "add", "from", client_ipv4(link), "table", mi_detail::table_of(link)},
                {"route", "add", "default", "via", "10." + n + ".0.1", "dev", device(link), "table",
                 mi_detail::table_of(link)},
                {"-6", "rule", "add", "from", mi_detail::client_ipv6(link), "table",
                 mi_detail::table_of(link)},
                {"-6", "route", "add", "default", "via", "fd" + n + "::1", "dev", device(link), "table",
                 mi_detail::table_of(link)},
            });
            !failure.empty()) {
            return failure;
        }
        // The reference stays valid after the move, as only the pointer changes hands. Once the
        // provider is in the list, the destructor cleans up its link even if the steps inside
        // fail.
        Provider& isp = *provider;
        network->providers.push_back(std::move(provider));
        const std::string inside = isp.space.run([&] {
            // The public address has to be on the loopback before `serve` binds to it. Every
            // provider can hold the same one because their namespaces are separate.
            if (auto failure = run_ip_steps({
                    {"link", "set", "lo", "up"},
                    {"link", "set", "dev", wan, "up"},
                    {"addr", "add", "10." + n + ".0.1/24", "dev", wan},
                    {"-6", "addr", "add", "fd" + n + "::1/64", "dev", wan, "nodad"},
                    {"addr", "add", std::string(public_host) + "/32", "dev", "lo"},
                });
                !failure.empty()) {
                return failure;
            }
            return isp.serve();
        });
        if (!inside.empty()) {
            return inside;
        }
    }
    return network;
}

MultiInternetNetwork::~MultiInternetNetwork() {
    for (const auto& name : extra_links) {
        (void)run_ip({"link", "del", name});
    }
    // Counts the providers actually registered, not `links`, so an unfinished build is handled
    // too. Results are ignored because a test may already have removed some of these itself.
    for (int link = 0; link < static_cast<int>(providers.size()); ++link) {
        (void)run_ip({"rule", "del", "from", client_ipv4(link), "table", mi_detail::table_of(link)});
        (void)run_ip(
            {"-6", "rule", "del", "from", mi_detail::client_ipv6(link), "table", mi_detail::table_of(link)});
        (void)run_ip({"link", "del", device(link)});
        // A blackhole route belongs to no device and would outlive the link.
        (void)run_ip({"route", "flush", "table", mi_detail::table_of(link)});
        (void)run_ip({"-6", "route", "flush", "table", mi_detail::table_of(link)});
    }
    providers.clear();
}

std::string MultiInternetNetwork::set_link_up(int link, bool up) {
    return run_ip({"link", "set", "dev", device(link), up ? "up" : "down"});
}

std::string MultiInternetNetwork::add_address(int link, const std::string& cidr) {
    // A colon appears only in IPv6 addresses, so it decides the family.
    const bool v6 = cidr.find(':') != std::string::npos;
    return v6 ? run_ip({"-6", "addr", "add", cidr, "dev", device(link), "nodad"})
              : run_ip({"addr", "add", cidr, "dev", device(link)});
}

std::string MultiInternetNetwork::delete_address(int link, const std::string& cidr) {
    return run_ip({"addr", "del", cidr, "dev", device(link)});
}

std::string MultiInternetNetwork::add_veth(const std::string& name, const std::string& peer,
                                           const std::string& hardware_address, const std::string& cidr) {
    if (auto failure =
            run_ip({"link", "add", name, "address", hardware_address, "type", "veth", "peer", "name", peer});
        !failure.empty()) {
        return failure;
    }
    // Noted as soon as the pair exists, so the destructor removes it even if a step below fails.
    // Deleting one end of a veth pair deletes the other.
    extra_links.push_back(name);
    return run_ip_steps({
        {"addr", "add", cidr, "dev", name},
        {"link", "set", "dev", peer, "up"},
        {"link", "set", "dev", name, "up"},
    });
}

// "replace" swaps the table's default route in one command and can be repeated without error. Only
// the IPv4 default changes; the IPv6 one stays.
std::string MultiInternetNetwork::blackhole(int link, bool on) {
    const std::string n = std::to_string(link);
    return on ? run_ip({"route", "replace", "blackhole", "default", "table", mi_detail::table_of(link)})
              : run_ip({"route", "replace", "default", "via", "10." + n + ".0.1", "dev", device(link),
                        "table", mi_detail::table_of(link)});
}

// `at` throws for a link outside the built range. The flag changes under the mutex so that a
// waiting handler cannot miss the release.
void MultiInternetNetwork::hold_answers(int link, bool hold) {
    Provider& provider = *providers.at(static_cast<std::size_t>(link));
    {
        const std::lock_guard lock(provider.mutex);
        provider.hold = hold;
    }
    provider.changed.notify_all();
}

int MultiInternetNetwork::answered(int link) const {
    Provider& provider = *providers.at(static_cast<std::size_t>(link));
    const std::lock_guard lock(provider.mutex);
    return provider.answered;
}

std::string MultiInternetNetwork::in_provider(int link, const std::function<std::string()>& body) const {
    return providers.at(static_cast<std::size_t>(link))->space.run(body);
}

pid_t MultiInternetNetwork::provider_thread_id(int link) const {
    return providers.at(static_cast<std::size_t>(link))->space.thread_id();
}

} // namespace testing_support
