#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/services/remote_config.h"

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using quorvel::RemoteConfig;

namespace {

constexpr int lookup_threads = 4;
constexpr std::uint32_t app = 5;
constexpr std::uint16_t port = 3074;

// An answer that redirects the app's login in DE and keeps its flows to the port for `seconds`.
QByteArray answer(int seconds) {
    const auto text = [](const auto& inner) { return QString::fromUtf8(QJsonDocument(inner).toJson()); };
    const QJsonObject redirect{
        {"country_config", QJsonArray{QJsonObject{{"country", "DE"}, {"apps", QJsonArray{int(app)}}}}}};
    const QJsonArray reuse{
        QJsonObject{{"appid", int(app)}, {"remote_ports", QJsonArray{port}}, {"timeout", seconds}}};
    const QJsonArray data{QJsonObject{{"key", "win_redirect_login"}, {"value", text(redirect)}},
                          QJsonObject{{"key", "win_reuse_udp_bridges"}, {"value", text(reuse)}}};
    return QJsonDocument(QJsonObject{{"data", data}}).toJson();
}

// What one capture thread saw of one configuration.
struct Seen {
    std::atomic<bool> new_table{false};
    // Lookups that found a rule with another time-out than the answer's.
    std::atomic<int> torn{0};
};

} // namespace

// The capture threads look up the reuse rules and the login redirections while the GUI thread
// takes in the answers: each lookup sees the old table or the new one, whole.
class RemoteConfigThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void lookupsDuringTheParseSeeWholeTables() {
        const auto country = [] { return std::optional<QString>(QStringLiteral("DE")); };
        std::array<std::unique_ptr<RemoteConfig>, 2> configs{std::make_unique<RemoteConfig>(country),
                                                             std::make_unique<RemoteConfig>(country)};
        const std::array<int, 2> timeouts{20, 30};
        std::array<std::array<Seen, 2>, lookup_threads> seen;
        std::atomic<int> running{0};
        std::atomic<bool> stop{false};

        std::vector<std::thread> threads;
        for (int t = 0; t < lookup_threads; ++t) {
            threads.emplace_back([&, t] {
                running.fetch_add(1);
                while (!stop.load()) {
                    for (std::size_t c = 0; c < configs.size(); ++c) {
                        std::int32_t seconds = 0;
                        const bool reused =
                            configs[c]->udpBridgesReuseTimeout(libquorvel::AppID(app), port, seconds);
                        const bool redirected = configs[c]->isLoginRedirected(libquorvel::AppID(app));
                        if (reused && seconds != timeouts[c]) {
                            seen[t][c].torn.fetch_add(1);
                        }
                        if (reused && redirected) {
                            seen[t][c].new_table.store(true);
                        }
                    }
                }
            });
        }
        const auto all_seen = [&] {
            for (const auto& thread : seen) {
                for (const auto& config : thread) {
                    if (!config.new_table.load()) {
                        return false;
                    }
                }
            }
            return true;
        };
        // The waits only bound a broken run.
        const bool started = QTest::qWaitFor([&] { return running.load() == lookup_threads; }, 30000);
        if (started) {
            for (std::size_t c = 0; c < configs.size(); ++c) {
                configs[c]->receive(answer(timeouts[c]));
            }
        }
        const bool observed = started && QTest::qWaitFor(all_seen, 60000);
        stop.store(true);
        for (auto& thread : threads) {
            thread.join();
        }
        // As at logout: the configurations go only once no capture thread asks any more.
        configs = {};

        QVERIFY(started);
        QVERIFY(observed);
        for (const auto& thread : seen) {
            for (const auto& config : thread) {
                QCOMPARE(config.torn.load(), 0);
            }
        }
    }
};

QTEST_GUILESS_MAIN(RemoteConfigThreadsTest)

#include "tst_remote_config_threads.moc"
