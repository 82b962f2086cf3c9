// Multi-internet under the flow-filter capture on real sockets: before any thread starts, this
// program joins the client namespace of the multi-internet stand-in, which has three Internet links,
// each through a provider that forwards it to the service's core without address translation, so
// the relay stand-in sees which link each relay socket left by. A library session logs in to the
// core's web API; the capture engine runs the program's own netfilter backend and the local relay
// server under the proxy facade. The stand-in game's connects and datagrams are captured and
// relayed; the session's network map gets the links the user enabled, handed over as the program
// hands them.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/multiinternet/multi_internet_host.h"
#include "client/multiinternet/network_interface.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "platform/flow_driver.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "testing/capture_helper_service.h"
#include "testing/child_process.h"
#include "testing/multi_internet_network.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/proxy/capture_fixture.h"
#include "tests/client/proxy/relayed_test_game.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <net/if.h>
#include <optional>
#include <sched.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using client_test::run_game;
using testing_support::MultiInternetNetwork;

namespace {

// The multi-internet stand-in as a child of this process, its services and its answers.
class MultiInternetStandIn {
public:
    // Starts it and moves the calling thread into its client namespace once its services are
    // ready; call it before any thread exists. Empty when done, otherwise why not (and
    // `unavailable` set where this system lets no test make a namespace).
    std::string start() {
        child = std::make_unique<testing_support::PipedChildProcess>(
            std::vector<std::string>{QUORVEL_MULTI_INTERNET_PROGRAM}, SIGTERM, true);
        if (!child->started()) {
            return "the multi-internet stand-in did not start";
        }
        // It builds its network in a few seconds; the bound is for one that hangs.
        for (auto line = child->next_line(patience); line; line = child->next_line(patience)) {
            std::istringstream words(*line);
            std::string word;
            words >> word;
            if (word == "failed:" || word == "unavailable:") {
                unavailable = word == "unavailable:";
                return line->substr(word.size() + 1);
            }
            if (word == "ready") {
                return join_namespace();
            }
            if (word == "web-api") {
                words >> web_api;
            } else if (word == "ca") {
                words >> ca_file;
            } else if (word == "account") {
                words >> email >> password;
            } else if (word == "echo") {
                words >> echo_address >> echo_tcp_port >> echo_udp_port;
            }
        }
        return "the multi-internet stand-in ended before it was ready";
    }

    // The answer's lines, or nothing when the stand-in did not answer.
    std::optional<std::vector<std::string>> request(const std::string& line) {
        if (!child->write_line(line)) {
            return std::nullopt;
        }
        std::vector<std::string> lines;
        for (auto answer = child->next_line(patience); answer; answer = child->next_line(patience)) {
            if (*answer == "end") {
                return lines;
            }
            lines.push_back(*answer);
        }
        return std::nullopt;
    }

    // Stops it and waits for its end; false when its CA folder outlived it.
    bool stop() {
        child.reset();
        return ca_file.empty() || !std::filesystem::exists(std::filesystem::path(ca_file).parent_path());
    }

    bool unavailable = false;
    std::string web_api;
    std::string ca_file;
    std::string email;
    std::string password;
    std::string echo_address;
    std::uint16_t echo_tcp_port = 0;
    std::uint16_t echo_udp_port = 0;

private:
    static constexpr std::chrono::milliseconds patience{120000};

    std::string join_namespace() const {
        const std::string path = "/proc/" + std::to_string(child->pid()) + "/ns/net";
        const int space = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const bool joined = space >= 0 && ::setns(space, CLONE_NEWNET) == 0;
        const std::string failure = joined ? "" : path + ": " + std::strerror(errno);
        if (space >= 0) {
            ::close(space);
        }
        return failure;
    }

    std::unique_ptr<testing_support::PipedChildProcess> child;
};

MultiInternetStandIn stand_in;
// Beyond the providers: only the relay makes anything of it.
constexpr const char* internet_destination = "30.20.10.45";
// Why this program does not live in the stand-in's client namespace; empty once it does.
std::string stand_in_failure;

libquorvel::NetworkInterfaceID interface_id(int link) {
    return libquorvel::NetworkInterfaceID(
        static_cast<std::int32_t>(::if_nametoindex(MultiInternetNetwork::device(link).c_str())));
}

// The links' client addresses, sorted and as text.
QStringList addresses_of(const std::vector<int>& links) {
    QStringList addresses;
    for (const int link : links) {
        addresses << QString::fromStdString(MultiInternetNetwork::client_ipv4(link));
    }
    addresses.sort();
    return addresses;
}

} // namespace

class FlowFilterMultiInternetTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<apps_test::LibrarySession> session;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1, 4}, {2, 4}});
    std::unique_ptr<quorvel::App> game;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;
    std::unique_ptr<quorvel::Proxy> proxy;
    // The namespace's nf_tables ruleset before the capture started.
    QString ruleset_before;

    // Hands the session these links as the interface list hands the ones the user enabled: the
    // program's own records of the discovered interfaces, their reachable addresses, and the
    // program's hand-over. No links: multi-internet off.
    void use_links(const std::vector<int>& links) {
        std::vector<std::shared_ptr<libquorvel::NetworkInterface>> list;
        for (const int link : links) {
            quorvel::NetworkInterface record;
            record.id = interface_id(link);
            record.index = record.id.value;
            record.name = QString::fromStdString(MultiInternetNetwork::device(link));
            record.addresses.push_back(
                {boost::asio::ip::make_address(MultiInternetNetwork::client_ipv4(link)), true});
            list.push_back(record.toLibraryInterface());
        }
        quorvel::hand_over_multi_internet_interfaces(session->host, list);
    }

    // This computer's ping to both bridges over the default interface and over every link, as the
    // route pings would leave them: each interface then has a route of its own.
    void measure_every_interface() const {
        session->on_library_map([](libquorvel::NetworkMap& library_map) {
            for (const std::int32_t bridge : {1, 2}) {
                auto& pings = library_map.bridges.at(libquorvel::BridgeServerID(bridge))->pings;
                pings[libquorvel::NetworkInterfaceID(0)] = libquorvel::DualStackPing{5, std::nullopt};
                for (int link = 0; link < MultiInternetNetwork::links; ++link) {
                    pings[interface_id(link)] = libquorvel::DualStackPing{5, std::nullopt};
                }
            }
        });
    }

    // Each relay session so far by its ID, with the distinct client addresses its relay sockets
    // came from, as the stand-in tells it.
    static std::map<QString, QString> relay_sessions() {
        std::map<QString, QString> sessions;
        const auto lines = stand_in.request("sessions");
        if (!lines) {
            sessions[QStringLiteral("none")] = QStringLiteral("the stand-in did not answer");
            return sessions;
        }
        for (const auto& line : *lines) {
            // "session ID ADDRESS..."
            const auto words = QString::fromStdString(line).split(u' ');
            sessions[words.value(1)] = words.mid(2).join(u' ');
        }
        return sessions;
    }

    // The client addresses of each relay session not in `earlier`, one line a session.
    static QStringList sources_since(const std::map<QString, QString>& earlier) {
        QStringList lines;
        for (const auto& [id, sources] : relay_sessions()) {
            if (!earlier.contains(id)) {
                lines << sources;
            }
        }
        return lines;
    }

    // The game's command line for one exchange with the core's echo. Through the relay the game
    // names a destination of the Internet (the relay sends every session to its echo whatever it
    // names); directly, the echo's own address, which the capture leaves alone as the service's.
    static QStringList echo_target(const char* mode, bool relayed) {
        const bool udp = QByteArray(mode).startsWith("udp");
        return {QString::fromLatin1(mode),
                relayed ? QString::fromLatin1(internet_destination)
                        : QString::fromStdString(stand_in.echo_address),
                QString::number(udp ? stand_in.echo_udp_port : stand_in.echo_tcp_port)};
    }

private slots:
    void initTestCase() {
        if (stand_in.unavailable) {
            QSKIP_WITHOUT_CAPABILITY(stand_in_failure.c_str());
        }
        QVERIFY2(stand_in_failure.empty(), stand_in_failure.c_str());
        if (const auto refusal = platform::capture_helper_refusal(); !refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(refusal.c_str());
        }
        // The login takes the default route, mi0.
        session = std::make_unique<apps_test::LibrarySession>(stand_in.web_api, stand_in.ca_file,
                                                              stand_in.email, stand_in.password);
        measure_every_interface();
        game = proxy_test::relayed_test_game(map);
        QVERIFY(game != nullptr);

        ruleset_before = client_test::nft_ruleset();
        proxy = client_test::capture_proxy(
            this,
            [this](std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                auto environment =
                    client_test::capture_engine_environment(session->host, shaper, {game.get()});
                // The program's own choice of backend, as it makes it outside tests.
                environment.flow_driver = quorvel::open_default_flow_driver;
                engine = std::make_shared<quorvel::WinpkFilterThread>(
                    quorvel::WinpkFilterThread::mode_flow_filter, table, std::move(environment));
                return engine;
            },
            session->host);
        QVERIFY(proxy->start(quorvel::DivertDriver::flow_filter));
        QTRY_VERIFY_WITH_TIMEOUT(engine->is_running(), 20000);
        QVERIFY(client_test::nft_ruleset().contains(QString::fromUtf8(platform::flow_driver_name)));
    }

    void cleanup() {
        client_test::show_log_if_failed(*log, 80);
        log->clear();
    }

    void cleanupTestCase() {
        if (proxy) {
            proxy->stop_for_destruction();
        }
        proxy.reset();
        engine.reset();
        session.reset();
        QVERIFY2(stand_in.stop(), stand_in.ca_file.c_str());
    }

    // The game's connection or datagram flow, captured and relayed: every relay socket of it
    // leaves by an enabled link's own address and every enabled link carries one; with
    // multi-internet off the default route alone (mi0). The game's exchange stays exact.
    void relaySocketsLeaveByTheEnabledLinks_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::vector<int>>("links");
        QTest::addColumn<QStringList>("expected");
        const struct {
            const char* name;
            std::vector<int> links;
            std::vector<int> expected;
        } choices[] = {
            {"all three links", {0, 1, 2}, {0, 1, 2}},
            {"mi1 switched off", {0, 2}, {0, 2}},
            {"mi0 switched off", {1, 2}, {1, 2}},
            {"multi-internet off", {}, {0}},
        };
        const struct {
            const char* name;
            const char* mode;
            QStringList rest;
        } exchanges[] = {
            {"TCP, 1 MB both ways", "tcp-stream", {QStringLiteral("1000000")}},
            {"UDP, 1,400-byte datagrams", "udp", {QStringLiteral("1400"), QStringLiteral("8")}},
        };
        for (const auto& exchange : exchanges) {
            for (const auto& choice : choices) {
                QTest::addRow("%s, %s", exchange.name, choice.name)
                    << QStringList{QString::fromLatin1(exchange.mode)} + exchange.rest << choice.links
                    << QStringList{addresses_of(choice.expected).join(u' ')};
            }
        }
    }

    void relaySocketsLeaveByTheEnabledLinks() {
        QFETCH(QStringList, arguments);
        QFETCH(std::vector<int>, links);
        QFETCH(QStringList, expected);
        use_links(links);
        const auto earlier = relay_sessions();
        const auto target = echo_target(arguments.front().toLatin1().constData(), true);
        const auto run = run_game(QV_TEST_GAME_PROGRAM, target + arguments.mid(1));
        QVERIFY2(run.exit_code == 0 && run.output.endsWith(QStringLiteral("ok\n")), qPrintable(run.output));
        if (arguments.front().startsWith(u't')) {
            QCOMPARE(client_test::peer_seen(run.output), target[1] + u' ' + target[2]);
        }
        // A pool opens its sockets over every interface at once; the game may be done before the
        // set-up of the slower ones reached the relay.
        const bool all_joined = QTest::qWaitFor([&] { return sources_since(earlier) == expected; }, 60000);
        QVERIFY2(all_joined, qPrintable(QStringLiteral("relay sockets came from [%1], not from [%2]")
                                            .arg(sources_since(earlier).join(QStringLiteral("; ")),
                                                 expected.join(QStringLiteral("; ")))));
    }

    // Last: the capture's stop frees the backend, which leaves the namespace's ruleset as it
    // found it, and the game reaches the echo directly, past the relay.
    void stoppingLeavesTheRulesetAsItWas() {
        use_links({0, 1, 2});
        proxy->stop_for_destruction();
        proxy.reset();
        engine.reset();
        QCOMPARE(client_test::nft_ruleset(), ruleset_before);
        const auto earlier = relay_sessions();
        const auto run =
            run_game(QV_TEST_GAME_PROGRAM, echo_target("tcp", false) + QStringList{QStringLiteral("1000")});
        QVERIFY2(run.exit_code == 0 && run.output.endsWith(QStringLiteral("ok\n")), qPrintable(run.output));
        QCOMPARE(sources_since(earlier), QStringList());
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program and every child it starts live there.
    stand_in_failure = stand_in.start();
    // The capture helper's service, as root starts it by hand, in the namespace it serves.
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QCoreApplication application(argc, argv);
    FlowFilterMultiInternetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flow_filter_multi_internet.moc"
