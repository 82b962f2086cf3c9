#include "client/app/startup_options.h"
#include "client/services/host_port.h"
#include "command_line_support.h"
#include "libquorvel/api/api.h"
#include "test_support.h"

#include <QtTest>

#include <set>

using quorvel::LogLevel;

class StartupOptionsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    static libquorvel::StartupOptions filtered(const std::vector<std::string>& words) {
        const auto options = client_test::command_line(words);
        libquorvel::StartupOptions startup;
        quorvel::apply_server_filters(*options, startup);
        return startup;
    }

    static std::set<std::int32_t> ids(const libquorvel::StartupOptions& startup) {
        std::set<std::int32_t> values;
        for (const auto& id : startup.restricted_bridge_ids) {
            values.insert(id.value);
        }
        return values;
    }

private slots:
    void init() { log->clear(); }

    void bridgeIdsSkipBadPieces() {
        const auto startup = filtered({"--bs-to-use", "12, 7,,x,12"});
        QCOMPARE(ids(startup), (std::set<std::int32_t>{7, 12}));
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{"Bad restricted bridge ID: x"});
        QVERIFY(!startup.git_branch_usage_mode);
    }

    void gitBranches_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("branches");
        QTest::newRow("use") << "--use-server-git-branch"
                             << "feature-a,fix-b" << 0 << QStringList{"feature-a", "fix-b"};
        QTest::newRow("add with trailing comma") << "--add-server-git-branch"
                                                 << "a," << 1 << QStringList{"", "a"};
    }
    void gitBranches() {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(int, mode);
        QFETCH(QStringList, branches);
        const auto startup = filtered({option.toStdString(), value.toStdString()});
        QVERIFY(startup.git_branch_usage_mode);
        QCOMPARE(static_cast<int>(*startup.git_branch_usage_mode), mode);
        QStringList names;
        for (const auto& name : startup.git_branches) {
            names << QString::fromStdString(name);
        }
        QCOMPARE(names, branches);
        QVERIFY(log->lines().empty());
    }

    void bothGitBranchOptionsSetNeither() {
        const auto startup = filtered({"--use-server-git-branch", "a", "--add-server-git-branch", "b"});
        QVERIFY(!startup.git_branch_usage_mode);
        QVERIFY(startup.git_branches.empty());
        QCOMPARE(log->texts(LogLevel::error).size(), std::size_t(1));
    }

    void webServiceOverride_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // -1: refused
        QTest::newRow("host alone") << "10.0.0.5"
                                    << "10.0.0.5" << 443;
        QTest::newRow("host and port") << "10.0.0.5:8443"
                                       << "10.0.0.5" << 8443;
        QTest::newRow("port not a number") << "10.0.0.5:abc"
                                           << "" << -1;
        QTest::newRow("port out of range") << "10.0.0.5:70000"
                                           << "" << -1;
        QTest::newRow("port zero") << "10.0.0.5:0"
                                   << "" << -1;
        QTest::newRow("trailing junk") << "10.0.0.5:443x"
                                       << "" << -1;
        QTest::newRow("empty port") << "10.0.0.5:"
                                    << "" << -1;
        QTest::newRow("no host") << ":443"
                                 << "" << -1;
        QTest::newRow("IPv6 and port") << "[::1]:8443"
                                       << "::1" << 8443;
        QTest::newRow("IPv6 alone") << "[fe80::1]"
                                    << "fe80::1" << 443;
        QTest::newRow("IPv6 without brackets") << "::1"
                                               << "" << -1;
        QTest::newRow("path") << "10.0.0.5/x"
                              << "" << -1;
    }
    void webServiceOverride() {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        if (port < 0) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     (void)quorvel::parse_webservice_override(text.toStdString()));
            return;
        }
        const auto endpoint = quorvel::parse_webservice_override(text.toStdString());
        QCOMPARE(QString::fromStdString(endpoint.host), host);
        QCOMPARE(int(endpoint.port), port);
        // Requests go to the endpoint as the option named it, IPv6 in brackets again.
        const QString base = quorvel::https_base_url(QString::fromStdString(endpoint.host), endpoint.port);
        QCOMPARE(base, host.contains(':') ? QStringLiteral("https://[%1]:%2").arg(host).arg(port)
                                          : QStringLiteral("https://%1:%2").arg(host).arg(port));
        QVERIFY(QUrl(base, QUrl::StrictMode).isValid());
        QCOMPARE(QUrl(base).host(), host);
    }

    void describesTheClient() {
        const auto startup = quorvel::build_startup_options(true);
        QCOMPARE(startup->client_version, std::string("5.19.1"));
        QVERIFY(startup->os_version.ends_with(sizeof(void*) == 8 ? " 64-bit" : " 32-bit"));
        QVERIFY(startup->is_mobile_isp);
        QVERIFY(!quorvel::build_startup_options(false)->is_mobile_isp);
    }
};

QTEST_GUILESS_MAIN(StartupOptionsTest)
#include "tst_startup_options.moc"
