#include "client/proxy/dns_cache_flush.h"
#include "client/proxy/domain_name_server.h"
#include "dns_message_builder.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace quorvel;
using client_test::DnsMessage;
using domain_name_server::SimpleRecord;
using domain_name_server::SniffedRecord;
using Time = ResolverClock::Time;

namespace {

constexpr Time start_time = 133'000'000'000'000'000;
constexpr Time second = 10'000'000;
constexpr Time hour = 3600 * second;

// Time moves only when the resolver waits: a wait with a deadline whose event is not set jumps
// to the deadline; one without a deadline blocks until the event is set.
class FakeClock : public ResolverClock {
public:
    Time now() override {
        const std::lock_guard lock(mutex);
        return time;
    }

    void wait(Event& event, std::optional<Time> deadline) override {
        if (event.is_set()) {
            return;
        }
        if (!deadline) {
            event.wait();
            return;
        }
        const std::lock_guard lock(mutex);
        time = std::max(time, *deadline);
    }

private:
    std::mutex mutex;
    Time time = start_time;
};

// Answers the names it knows with 198.51.100.<call number> and records each call with its
// time. A call beyond the allowed number parks the resolver thread until more are allowed or
// the fake is released; after release() every call fails at once.
class FakeResolver {
public:
    struct Call {
        std::string name;
        Time time;
    };

    FakeResolver(std::shared_ptr<FakeClock> clock, std::size_t allowed)
        : clock(std::move(clock))
        , limit(allowed) {}

    std::vector<std::string> known;

    std::optional<boost::asio::ip::address_v4> resolve(const std::string& name) {
        std::unique_lock lock(mutex);
        while (calls.size() >= limit && !released) {
            parked = true;
            changed.notify_all();
            changed.wait(lock);
        }
        if (released) {
            return std::nullopt;
        }
        calls.push_back({name, clock->now() - start_time});
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            return std::nullopt;
        }
        return boost::asio::ip::address_v4((198u << 24) | (51u << 16) | (100u << 8) | unsigned(calls.size()));
    }

    // The calls so far, once the thread is parked after them.
    std::vector<Call> parked_calls() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return parked; });
        return calls;
    }

    void allow(std::size_t more) {
        const std::lock_guard lock(mutex);
        parked = false;
        limit += more;
        changed.notify_all();
    }

    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    [[nodiscard]] std::size_t call_count() {
        const std::lock_guard lock(mutex);
        return calls.size();
    }

private:
    std::shared_ptr<FakeClock> clock;
    std::size_t limit;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Call> calls;
    bool parked = false;
    bool released = false;
};

// Never the host's resolver, cache or clock.
DomainNameServer::Services fake_services(std::shared_ptr<FakeResolver> resolver = nullptr,
                                         std::shared_ptr<FakeClock> clock = nullptr) {
    DomainNameServer::Services services;
    services.clock = clock ? clock : std::make_shared<FakeClock>();
    services.resolve = [resolver](const std::string& name) -> std::optional<boost::asio::ip::address_v4> {
        return resolver ? resolver->resolve(name) : std::nullopt;
    };
    services.flush_dns_cache = [] {};
    return services;
}

std::shared_ptr<DomainNameServer> make_server(DomainNameServer::Services services = fake_services()) {
    return std::make_shared<DomainNameServer>(std::move(services));
}

std::uint32_t domain_name_server_network_order(const char* address) {
    const auto bytes = boost::asio::ip::make_address_v4(address).to_bytes();
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

const boost::asio::ip::address_v4 documentation_address = boost::asio::ip::make_address_v4("192.0.2.1");

void sniff(DomainNameServer& server, const QByteArray& payload, std::uint16_t remote_port = 53) {
    const ProxyConn connection = ProxyConn::fromEndpoints(ip_protocol_udp, 50000, remote_port,
                                                          boost::asio::ip::make_address("192.168.1.5"),
                                                          boost::asio::ip::make_address("192.0.2.53"));
    std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
    QVERIFY(!server.on_inbound_packet(connection, bytes).has_value());
}

QByteArray answer_for(const std::string& question) {
    return DnsMessage()
        .question(DnsMessage::name(question))
        .a(DnsMessage::pointer_to_question(), {192, 0, 2, 1})
        .bytes();
}

std::vector<std::string> to_strings(const QStringList& list) {
    std::vector<std::string> strings;
    for (const QString& text : list) {
        strings.push_back(text.toStdString());
    }
    return strings;
}

} // namespace

class DomainNameServerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

    std::vector<std::string> sniffed_lines() const {
        std::vector<std::string> lines;
        for (const std::string& text : log->texts(LogLevel::debug)) {
            if (text.starts_with("[DNS] Sniffed")) {
                lines.push_back(text);
            }
        }
        return lines;
    }

private slots:
    void initTestCase() {
        // The real flush below must find no bus, whatever this machine runs.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-test-no-bus");
        log = client_test::CapturedLog::install();
    }

    void init() { log->clear(); }

    void verdictValues() {
        static_assert(std::uint32_t(UdpPacketFilter::Verdict::pass) == 0);
        static_assert(std::uint32_t(UdpPacketFilter::Verdict::drop) == 1);
        static_assert(std::uint32_t(UdpPacketFilter::Verdict::modified) == 3);
        static_assert(std::uint32_t(UdpPacketFilter::Verdict::replaced) == 4);
        // The server keeps the default outbound handler: no verdict.
        const auto server = make_server();
        const QByteArray answer = answer_for("game.example");
        std::vector<std::uint8_t> payload(answer.begin(), answer.end());
        const ProxyConn connection =
            ProxyConn::fromEndpoints(ip_protocol_udp, 53, 50000, boost::asio::ip::make_address("192.168.1.5"),
                                     boost::asio::ip::make_address("192.0.2.53"));
        QVERIFY(!server->on_outbound_packet(connection, payload).has_value());
    }

    void templateTreeOrder() {
        DomainTemplateTree<int> tree;
        const auto wildcard = tree.insert("*.b.c");
        const auto exact = tree.insert("x.b.c");
        const auto deep_wildcard = tree.insert("*.x.b.c");
        QVERIFY(wildcard && exact && deep_wildcard);
        QCOMPARE(tree.insert("x.b.c"), exact);
        const std::vector<std::string> deep{"w", "x", "b", "c"};
        QCOMPARE(tree.find(deep), (std::vector<std::shared_ptr<int>>{deep_wildcard, wildcard}));
        const std::vector<std::string> name{"x", "b", "c"};
        QCOMPARE(tree.find(name), (std::vector<std::shared_ptr<int>>{exact, wildcard}));
        const std::vector<std::string> parent{"b", "c"};
        QVERIFY(tree.find(parent).empty());
        // Empty labels are labels: "a..b" is not "a.b".
        const auto doubled = tree.insert("a..b");
        const std::vector<std::string> with_empty{"a", "", "b"};
        const std::vector<std::string> without{"a", "b"};
        QCOMPARE(tree.find(with_empty), std::vector<std::shared_ptr<int>>{doubled});
        QVERIFY(tree.find(without).empty());
    }

    void templates_data() {
        QTest::addColumn<QStringList>("templates");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("credited");
        const QStringList both{"*.b.c", "x.b.c"};
        QTest::newRow("exact and wildcard") << both << "x.b.c" << both;
        QTest::newRow("the wildcard's parent") << both << "b.c" << QStringList{};
        QTest::newRow("deeper name: wildcard only") << both << "w.x.b.c" << QStringList{"*.b.c"};
        QTest::newRow("labels compare byte for byte") << QStringList{"x.b.c"} << "X.b.c" << QStringList{};
        QTest::newRow("other top-level domain") << QStringList{"*.b.c"} << "x.b.d" << QStringList{};
        QTest::newRow("plain template") << QStringList{"b.c"} << "b.c" << QStringList{"b.c"};
    }

    void templates() {
        QFETCH(QStringList, templates);
        QFETCH(QString, question);
        QFETCH(QStringList, credited);
        const auto server = make_server();
        std::map<QString, std::shared_ptr<SniffedRecord>> sets;
        for (const QString& name : templates) {
            sets[name] = server->add_domain_template(name.toStdString());
            QVERIFY(sets[name]);
        }
        sniff(*server, answer_for(question.toStdString()));
        for (const auto& [name, set] : sets) {
            QVERIFY2(set->contains(documentation_address) == credited.contains(name), qPrintable(name));
        }
    }

    void refusedTemplates_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("star in the middle") << "x.*.b.c";
        QTest::newRow("star glued to a label") << "*b.c";
        QTest::newRow("star alone") << "*";
        QTest::newRow("nothing after the dot") << "*.";
        QTest::newRow("two stars") << "**.b.c";
        QTest::newRow("second star") << "*.b.*";
        QTest::newRow("star at the end") << "b.c*";
    }

    void refusedTemplates() {
        QFETCH(QString, name);
        const auto server = make_server();
        QVERIFY(!server->add_domain_template(name.toStdString()));
        QCOMPARE(
            log->texts(LogLevel::error),
            std::vector<std::string>{"Asterisk (*) in domain name template may be used only for subdomains"});
    }

    void sameTemplateSameSet() {
        const auto server = make_server();
        const auto first = server->add_domain_template("*.b.c");
        QVERIFY(first);
        QCOMPARE(server->add_domain_template("*.b.c"), first);
        QVERIFY(server->add_domain_template("b.c") != first);
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    void sniffer_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("port");
        QTest::addColumn<QStringList>("sniffed");
        const QByteArray game = DnsMessage::name("game.example");
        const QByteArray at_question = DnsMessage::pointer_to_question();
        const auto ipv4 = [](const char* address) {
            return QString("[DNS] Sniffed IPv4: game.example -> ") + address;
        };
        const QByteArray ipv6_bytes("\x20\x01\x0d\xb8\0\0\0\0\0\0\0\0\0\0\0\x01", 16);

        QTest::newRow("A record") << DnsMessage().question(game).a(at_question, {192, 0, 2, 1}).bytes() << 53
                                  << QStringList{ipv4("192.0.2.1")};
        QTest::newRow("question matches nothing")
            << DnsMessage().question(DnsMessage::name("other.example")).a(at_question, {192, 0, 2, 1}).bytes()
            << 53 << QStringList{};
        QTest::newRow("a query") << DnsMessage(false).question(game).a(at_question, {192, 0, 2, 1}).bytes()
                                 << 53 << QStringList{};
        QTest::newRow("source port 5353")
            << DnsMessage().question(game).a(at_question, {192, 0, 2, 1}).bytes() << 5353 << QStringList{};
        // The CNAME's data starts at 12 + 18 (question) + 12 = 42; the A record points there.
        QTest::newRow("CNAME then A: the question's name")
            << DnsMessage()
                   .question(game)
                   .record(at_question, 5, DnsMessage::name("cdn.net"))
                   .a(QByteArray("\xC0\x2A", 2), {192, 0, 2, 7})
                   .bytes()
            << 53 << QStringList{ipv4("192.0.2.7")};
        QTest::newRow("A of 5 bytes skipped")
            << DnsMessage()
                   .question(game)
                   .record(at_question, 1, QByteArray("\xC0\x00\x02\x01\x09", 5))
                   .a(at_question, {192, 0, 2, 2})
                   .bytes()
            << 53 << QStringList{ipv4("192.0.2.2")};
        QTest::newRow("AAAA of 4 bytes skipped")
            << DnsMessage()
                   .question(game)
                   .record(at_question, 28, QByteArray("\xC0\x00\x02\x01", 4))
                   .record(at_question, 28, ipv6_bytes)
                   .bytes()
            << 53 << QStringList{"[DNS] Sniffed IPv6: game.example -> 2001:db8::1"};
        QTest::newRow("class other than IN skipped")
            << DnsMessage()
                   .question(game)
                   .record(at_question, 1, QByteArray("\xC0\x00\x02\x01", 4), 3)
                   .a(at_question, {192, 0, 2, 3})
                   .bytes()
            << 53 << QStringList{ipv4("192.0.2.3")};
        QTest::newRow("A and AAAA") << DnsMessage()
                                           .question(game)
                                           .a(at_question, {192, 0, 2, 1})
                                           .record(at_question, 28, ipv6_bytes)
                                           .bytes()
                                    << 53
                                    << QStringList{ipv4("192.0.2.1"),
                                                   "[DNS] Sniffed IPv6: game.example -> 2001:db8::1"};
        QTest::newRow("last record's data cut short") << DnsMessage()
                                                             .question(game)
                                                             .a(at_question, {192, 0, 2, 1})
                                                             .a(at_question, {192, 0, 2, 2})
                                                             .truncated(2)
                                                      << 53 << QStringList{ipv4("192.0.2.1")};
        QTest::newRow("last record's fixed fields cut short")
            << DnsMessage()
                   .question(game)
                   .a(at_question, {192, 0, 2, 1})
                   .raw(QByteArray("\xC0\x0C\x00\x01\x00", 5))
                   .answer_count(2)
                   .bytes()
            << 53 << QStringList{ipv4("192.0.2.1")};
        QTest::newRow("more answers counted than present")
            << DnsMessage().question(game).a(at_question, {192, 0, 2, 1}).answer_count(3).bytes() << 53
            << QStringList{ipv4("192.0.2.1")};
        QTest::newRow("owner name written out in labels")
            << DnsMessage().question(game).a(game, {192, 0, 2, 4}).a(at_question, {192, 0, 2, 5}).bytes()
            << 53 << QStringList{ipv4("192.0.2.4"), ipv4("192.0.2.5")};
        QTest::newRow("owner name running past the end") << DnsMessage()
                                                                .question(game)
                                                                .a(at_question, {192, 0, 2, 1})
                                                                .raw(QByteArray("\x05"
                                                                                "ab",
                                                                                3))
                                                                .answer_count(2)
                                                                .bytes()
                                                         << 53 << QStringList{ipv4("192.0.2.1")};
        QTest::newRow("owner name with reserved length bits")
            << DnsMessage()
                   .question(game)
                   .a(at_question, {192, 0, 2, 1})
                   .a(QByteArray("\x41\x0C", 2), {192, 0, 2, 2})
                   .a(at_question, {192, 0, 2, 3})
                   .bytes()
            << 53 << QStringList{ipv4("192.0.2.1")};
        QTest::newRow("no answers") << DnsMessage().question(game).bytes() << 53 << QStringList{};
        QTest::newRow("question up to the end")
            << DnsMessage().question(game).answer_count(1).bytes() << 53 << QStringList{};
        QTest::newRow("header only") << DnsMessage().bytes().left(12) << 53 << QStringList{};
        // The first zero byte ends the question early, but reading it as labels runs past the end.
        QTest::newRow("question label running past the end") << DnsMessage()
                                                                    .question(QByteArray("\x20"
                                                                                         "abc",
                                                                                         4))
                                                                    .a(at_question, {192, 0, 2, 1})
                                                                    .bytes()
                                                             << 53 << QStringList{};
    }

    void sniffer() {
        QFETCH(QByteArray, payload);
        QFETCH(int, port);
        QFETCH(QStringList, sniffed);
        const auto server = make_server();
        const auto set = server->add_domain_template("game.example");
        sniff(*server, payload, std::uint16_t(port));
        QCOMPARE(sniffed_lines(), to_strings(sniffed));
        for (const QString& line : sniffed) {
            const std::string address = line.section(" -> ", 1).toStdString();
            QVERIFY(set->contains(boost::asio::ip::make_address(address)));
        }
    }

    void sniffedSetsKeepFamiliesApart() {
        const auto server = make_server();
        const auto set = server->add_domain_template("*.example");
        sniff(*server, DnsMessage()
                           .question(DnsMessage::name("game.example"))
                           .record(DnsMessage::pointer_to_question(), 28,
                                   QByteArray("\0\0\0\0\0\0\0\0\0\0\xff\xff\xc0\0\x02\x01", 16))
                           .bytes());
        QVERIFY(set->contains(boost::asio::ip::make_address("::ffff:192.0.2.1")));
        QVERIFY(!set->contains(documentation_address));
    }

    void recordsOfOneNameResolvedOnTheirOwn() {
        auto clock = std::make_shared<FakeClock>();
        // The thread waits in its first resolution until both records are listed.
        auto resolver = std::make_shared<FakeResolver>(clock, 0);
        resolver->known = {"relay.example"};
        const auto server = make_server(fake_services(resolver, clock));
        const auto first = server->add_simple_record("relay.example");
        (void)resolver->parked_calls();
        const auto second = server->add_simple_record("relay.example");
        QVERIFY(first != second);
        resolver->allow(2);
        const auto calls = resolver->parked_calls();
        resolver->release();
        server->stop_resolver();
        QCOMPARE(calls.size(), std::size_t(2));
        QCOMPARE(calls[0].name, std::string("relay.example"));
        QCOMPARE(calls[1].name, std::string("relay.example"));
        QCOMPARE(first->address(), std::optional(domain_name_server_network_order("198.51.100.1")));
        QCOMPARE(second->address(), std::optional(domain_name_server_network_order("198.51.100.2")));
    }

    void failingNameRetriedEveryThreeSeconds() {
        auto clock = std::make_shared<FakeClock>();
        auto resolver = std::make_shared<FakeResolver>(clock, 0);
        resolver->known = {"good.example"};
        const auto server = make_server(fake_services(resolver, clock));
        const auto bad = server->add_simple_record("bad.example");
        (void)resolver->parked_calls();
        const auto good = server->add_simple_record("good.example");
        resolver->allow(6);
        const auto calls = resolver->parked_calls();
        resolver->release();
        server->stop_resolver();

        // The new record cuts the first wait short; from then on the failing name is tried every
        // 3 s and the other one is served in between.
        std::vector<std::pair<std::string, Time>> trace;
        for (const auto& call : calls) {
            trace.emplace_back(call.name, call.time);
        }
        const std::vector<std::pair<std::string, Time>> expected{
            {"bad.example", 0},          {"bad.example", 0},          {"good.example", 3 * second},
            {"bad.example", 3 * second}, {"bad.example", 6 * second}, {"bad.example", 9 * second}};
        QCOMPARE(trace, expected);
        QVERIFY(good->address().has_value());
        QVERIFY(!bad->address().has_value());
    }

    void resolvedAgainAfterThreeHours() {
        auto clock = std::make_shared<FakeClock>();
        auto resolver = std::make_shared<FakeResolver>(clock, 3);
        resolver->known = {"relay.example"};
        const auto server = make_server(fake_services(resolver, clock));
        const auto record = server->add_simple_record("relay.example");
        const auto calls = resolver->parked_calls();
        resolver->release();
        server->stop_resolver();
        // Between the resolutions the thread slept until the expiry.
        QCOMPARE(calls.size(), std::size_t(3));
        QCOMPARE(calls[0].time, Time(0));
        QCOMPARE(calls[1].time, 3 * hour);
        QCOMPARE(calls[2].time, 6 * hour);
        QVERIFY(record->address().has_value());
        QCOMPARE(log->texts(LogLevel::debug).front(), std::string("DNS-resolver started"));
        QVERIFY(log->texts(LogLevel::debug)[1].starts_with("[DNS] Resolved: relay.example -> 198.51.100.1"));
        QCOMPARE(log->texts(LogLevel::debug).back(), std::string("DNS-resolver finished"));
    }

    void droppedRecordsAreForgotten() {
        auto clock = std::make_shared<FakeClock>();
        auto resolver = std::make_shared<FakeResolver>(clock, 1);
        resolver->known = {"kept.example", "gone.example"};
        const auto server = make_server(fake_services(resolver, clock));
        const auto kept = server->add_simple_record("kept.example");
        // Parked in the re-resolution at 3 h, the thread cannot see the next record until it is gone.
        QCOMPARE(resolver->parked_calls().size(), std::size_t(1));
        std::weak_ptr<SimpleRecord> gone = server->add_simple_record("gone.example");
        QVERIFY(gone.expired());
        resolver->allow(2);
        const auto calls = resolver->parked_calls();
        resolver->release();
        server->stop_resolver();
        QCOMPARE(calls.size(), std::size_t(3));
        for (const auto& call : calls) {
            QCOMPARE(call.name, std::string("kept.example"));
        }
        QCOMPARE(calls[2].time, 6 * hour);
    }

    void stopWithoutThreadAndTwice() {
        auto clock = std::make_shared<FakeClock>();
        auto resolver = std::make_shared<FakeResolver>(clock, 1);
        const auto server = make_server(fake_services(resolver, clock));
        server->stop_resolver();
        server->stop_resolver();
        // No thread ever starts after a stop, so nothing holds the server or resolves the record.
        const auto record = server->add_simple_record("relay.example");
        QCOMPARE(server.use_count(), 1L);
        QCOMPARE(resolver->call_count(), std::size_t(0));
        QVERIFY(!record->address().has_value());
        QVERIFY(log->lines().empty());
    }

    void stopTwiceAfterTheThread() {
        auto clock = std::make_shared<FakeClock>();
        auto resolver = std::make_shared<FakeResolver>(clock, 1);
        const auto server = make_server(fake_services(resolver, clock));
        const auto record = server->add_simple_record("relay.example");
        (void)resolver->parked_calls();
        resolver->release();
        server->stop_resolver();
        server->stop_resolver();
        QCOMPARE(server.use_count(), 1L);
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    void stopFromTheResolverThread() {
        // The resolver thread ends by itself and takes the last reference with it.
        std::promise<void> destroyed;
        auto weak = std::make_shared<std::weak_ptr<DomainNameServer>>();
        DomainNameServer::Services services = fake_services();
        // The guard goes with the server's services.
        services.resolve = [weak, guard = std::shared_ptr<void>(nullptr, [&destroyed](void*) {
                                      destroyed.set_value();
                                  })](const std::string&) -> std::optional<boost::asio::ip::address_v4> {
            if (const auto server = weak->lock()) {
                server->stop_resolver();
            }
            return std::nullopt;
        };
        auto server = make_server(std::move(services));
        *weak = server;
        const auto record = server->add_simple_record("relay.example");
        server.reset();
        destroyed.get_future().wait();
        QCOMPARE(log->texts(LogLevel::error).size(), std::size_t(1));
        QVERIFY(log->texts(LogLevel::error).front().starts_with("Cannot stop DNS-resolver: "));
    }

    void constructorFlushesWithoutEntryPointAndGoesOn() {
        DomainNameServer::Services services = fake_services();
        services.flush_dns_cache = [] { flush_windows_dns_cache([] { return DnsCacheFlushResult{}; }); };
        const auto server = make_server(std::move(services));
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{"systemd-resolved offers no way to flush the DNS cache"});
        const auto set = server->add_domain_template("game.example");
        sniff(*server, answer_for("game.example"));
        QVERIFY(set->contains(documentation_address));
    }

    void noSystemBusIsNoEntryPoint() {
        // DBUS_SYSTEM_BUS_ADDRESS names no socket (initTestCase): nothing on this host is touched.
        QCOMPARE(flush_resolved_caches().status, DnsCacheFlushResult::Status::no_entry_point);
    }

    void resolveIpv4WithoutNetwork() {
        QCOMPARE(resolve_ipv4("127.0.0.5"), std::optional(boost::asio::ip::make_address_v4("127.0.0.5")));
        QVERIFY(!resolve_ipv4("::1").has_value());
    }
};

QTEST_GUILESS_MAIN(DomainNameServerTest)
#include "tst_domain_name_server.moc"
