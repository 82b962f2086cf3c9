/*
 * Checks how one app's rule text becomes a record list plus app-wide data, and how a rule file on
 * disk is verified. The compile tests compare the returned structure, the captured log and the
 * dialogs signalled; the file tests compare the report text. Log, dialogs and command line options
 * are shared between tests, so init and cleanup reset them around each run. Verification mode is
 * off unless a test turns it on.
 */
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/error_interface.h"
#include "client/app/startup.h"
#include "client/rules/parse_app_rules.h"
#include "client/rules/verify_proxy_rule_file.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"
#include "tests/client/rules/rule_test_support.h"

#include <QTemporaryDir>

#include <arpa/inet.h>
#include <thread>

using quorvel::AppRules;
using quorvel::ProxyRule;

namespace {

// Shows up in the expected messages as "App #7".
constexpr std::int32_t app_id = 7;

// The lookup tables hold datacenter 5 and IP group 1 alone. A parse failure leaves this function
// as an exception, so tests that expect one wrap the call in failure_of.
AppRules compile(const QString& text) {
    return quorvel::parse_app_rules(app_id, text, rules_test::datacenters(), rules_test::ip_groups());
}

// Keeps the order of the records. The numbers, as the texts here show: 2 proxify, 3 drop, 4 pass,
// 5 redirect, 6 logconnection, 7 logerror, 8 forceregion.
QList<int> types_of(const AppRules& app) {
    QList<int> types;
    for (const auto& rule : *app.rules) {
        types << int(rule->type);
    }
    return types;
}

// Filtering by a fragment keeps a test independent of other lines logged at the same level. The
// matches stay in the order the log returns them.
std::vector<std::string> lines_containing(const client_test::CapturedLog& log, quorvel::LogLevel level,
                                          const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& text : log.texts(level)) {
        if (text.find(part) != std::string::npos) {
            found.push_back(text);
        }
    }
    return found;
}

} // namespace

// Qt Test runs the slots on one object, so these members live through the whole run and carry
// state from test to test unless init or cleanup resets it.
class AppRulesTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    // Replaced on each call of verification_mode; the new command line is built before the old one
    // is destroyed.
    std::unique_ptr<quorvel::CommandLineInterface> options;
    quorvel::ErrorInterface* dialogs = quorvel::ErrorInterface::instance();
    QTemporaryDir directory;

    void verification_mode(bool on) {
        options = client_test::command_line(on ? std::vector<std::string>{"--verify-proxy-rules-from-ws"}
                                               : std::vector<std::string>{});
    }

    // The same file name is reused: opening with WriteOnly truncates what an earlier row left. The
    // file is closed before the check so that buffered bytes are on disk. If writing fails, the
    // returned marker equals none of the expected reports, so the row fails with a telling text.
    std::string verify(const QByteArray& content) {
        const QString path = directory.filePath("rules.txt");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            return "<file not written>";
        }
        file.close();
        return quorvel::verify_proxy_rule_file(path.toStdString());
    }

private slots:
    // Runs before each test and before each row of a table. The log is cleared last, so lines
    // written while the command line is set up do not count.
    void init() {
        verification_mode(false);
        log->clear();
    }

    void cleanup() {
        // Close whatever dialog a test raised, so the next one starts with none on screen.
        for (std::size_t i = 0; i <= quorvel::ErrorInterface::max_queued_dialogs; ++i) {
            // The loop makes one call more than the queue's limit, to cover the dialog on screen
            // besides the waiting ones. Most calls find nothing to close.
            dialogs->dismissed();
        }
        // Delivers events still queued for this thread now, rather than in the middle of the next
        // test.
        QCoreApplication::processEvents();
    }

    // One text holds each kind of statement, including a switched-off record and an unknown one,
    // so the test also shows which of them feed the list and which feed only the app-wide data.
    void compilesAppLevelData() {
        const AppRules app =
            compile("[off] proxify { file: off.exe; domain_name: off.example; }\n"
                    "define { exe: a.exe; }\n"
                    "default { semi_auto_fs: true; tcp_bridges: 2; }\n"
                    "proxify tcp { file: $exe, b*.exe; domain_name: a.example, a.example; }\n"
                    "pass { domain_name: b.example; }\n"
                    "logconnection { duration: 1m; } logerror { }\n"
                    "[cdn] redirect cdn.example to 192.0.2.9;\n"
                    "forceregion { name: x; } foo { file: unknown.exe; }\n");
        // Not default, define, unknown or switched-off records.
        QCOMPARE(types_of(app), (QList<int>{2, 4, 6, 7, 5, 8}));
        // The switched-off record is missing from the list yet still gives its file and domain to
        // these sets. The variable $exe has become a.exe, while unknown.exe is not collected
        // because its statement is unknown.
        QCOMPARE(app.file_patterns, (std::set<std::u16string>{u"a.exe", u"b*.exe", u"off.exe"}));
        QCOMPARE(app.domain_names,
                 (std::unordered_set<std::string>{"a.example", "b.example", "off.example"}));
        QVERIFY(app.default_settings != nullptr);
        QCOMPARE(app.default_settings->tcp_bridges, std::uint8_t(2));
        QCOMPARE(app.semi_auto_fs, std::optional<bool>(true));
        QVERIFY(app.has_log_conn);
        QVERIFY(app.has_log_err);
        // The switched-off proxify, without a transport word, counts.
        QVERIFY(app.has_udp_proxify);
        QVERIFY(!app.launcher_supported);
        // The redirect carries cdn but not dns, and dns is what makes a DNS redirection.
        QVERIFY(app.dns_redirections.empty());
        // Problems are only reported in verification mode; the unknown record itself is removed.
        QVERIFY(log->texts(quorvel::LogLevel::error).empty());
    }

    void defaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("has_settings");

        // Both blocks write a setting, so compile throws; app is then never assigned and keeps its
        // null default_settings, hence the false.
        QTest::newRow("two with settings") << "default { tcp_bridges: 1; } default { udp_bridges: 2; }"
                                           << "logic_error: Allow only one default rule" << false;
        // Three default blocks are accepted here because just one of them writes a setting: the
        // first is empty and the third has only a file key.
        QTest::newRow("one with settings")
            << "default { } default { semi_auto_fs: false; } default { file: x; }"
            << "" << true;
        QTest::newRow("none") << "pass { }"
                              << "" << false;
    }

    void defaults() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(bool, has_settings);
        AppRules app;
        // The lambda assigns app only if compile returns, so the next check sees a fresh AppRules
        // when a failure was expected.
        QCOMPARE(rules_test::failure_of([&] { app = compile(text); }), error);
        QCOMPARE(app.default_settings != nullptr, has_settings);
    }

    void udpProxify_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("has_udp_proxify");

        // Without a transport word the record covers UDP too.
        QTest::newRow("no transport") << "proxify { }" << true;
        QTest::newRow("udp") << "proxify udp { }" << true;
        QTest::newRow("tcp") << "proxify tcp { }" << false;
        QTest::newRow("udp, not proxify") << "pass udp { }" << false;
    }

    void udpProxify() {
        QFETCH(QString, text);
        QFETCH(bool, has_udp_proxify);
        QCOMPARE(compile(text).has_udp_proxify, has_udp_proxify);
    }

    void launcher_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("none") << "pass { }" << false << false;
        QTest::newRow("enabled") << "[launcher enabled] pass { }" << true << true;
        // The later attribute replaces the earlier one as a whole: without the word enabled it
        // turns the default back to false, while support stays true.
        QTest::newRow("last one wins") << "[launcher enabled] pass { } [launcher] drop { }" << true << false;
        QTest::newRow("switched-off record counts") << "[launcher enabled][off] pass { }" << true << true;
    }

    void launcher() {
        QFETCH(QString, text);
        QFETCH(bool, supported);
        QFETCH(bool, enabled);
        const AppRules app = compile(text);
        QCOMPARE(app.launcher_supported, supported);
        QCOMPARE(app.launcher_default, enabled);
    }

    void dnsRedirections() {
        const AppRules app = compile("[cdn][dns] redirect a.example to 192.0.2.1;\n"
                                     "[dns] redirect a to host.example;\n"
                                     "redirect b.example to 192.0.2.2;\n");
        // Of three redirects one qualifies: the second has dns but a host name as its destination,
        // which is logged as an error, and the third has no dns attribute.
        QCOMPARE(app.dns_redirections.size(), std::size_t(1));
        QCOMPARE(app.dns_redirections[0].domain, "a.example");
        QCOMPARE(app.dns_redirections[0].address, htonl(0xC0000201));
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"[App #7] Cannot parse DNS redirection rule: host.example"});
        QCOMPARE(lines_containing(*log, quorvel::LogLevel::debug, "DNS redirection rule"),
                 std::vector<std::string>{"[App #7] DNS redirection rule: a.example -> 192.0.2.1"});
        // Redirect records stay for the app model.
        QCOMPARE(types_of(app), (QList<int>{5, 5, 5}));
    }

    // Compiles the same text twice. Outside verification mode the problems stay attached to the
    // record in silence; inside it they go to the log and to a single dialog, and are taken off
    // the record.
    void problemsOnlyInVerificationMode() {
        const QString text = "pass { colour: blue; } foo { }";
        QSignalSpy displayed(dialogs, &quorvel::ErrorInterface::displayDialog);
        const AppRules quiet = compile(text);
        QCOMPARE(displayed.size(), 0);
        QVERIFY(log->texts(quorvel::LogLevel::error).empty());
        QVERIFY(quiet.rules->front()->problems != nullptr);

        verification_mode(true);
        const AppRules verified = compile(text);
        QCOMPARE(displayed.size(), 1);
        QCOMPARE(displayed[0][0].toString(), "Verify proxy rules from WS");
        // One dialog collects the problems of both records, in text order, one per line with CR
        // LF.
        QCOMPARE(displayed[0][1].toString(),
                 "Error\r\nApp #7\r\nUnknown key: colour\r\nUnknown rule: foo\r\n");
        QCOMPARE(lines_containing(*log, quorvel::LogLevel::error, "[App #7]"),
                 (std::vector<std::string>{
                     "[App #7] Rule was not parsed or parsed incompletely: Unknown key: colour",
                     "[App #7] Rule was not parsed or parsed incompletely: Unknown rule: foo"}));
        // Reported once: the lists are gone.
        QCOMPARE(types_of(verified), QList<int>{4});
        QVERIFY(verified.rules->front()->problems == nullptr);

        // A text without problems raises no dialog.
        (void)compile("pass { }");
        QCOMPARE(displayed.size(), 1);
    }

    // The signal must not be emitted in the thread that compiles, since dialogs belong to the main
    // one.
    void reportFromAnotherThreadIsShownOnTheGuiThread() {
        verification_mode(true);
        QSignalSpy displayed(dialogs, &quorvel::ErrorInterface::displayDialog);
        QString failure;
        // The failure text is carried out through the capture and read after join, so the two
        // threads do not touch it at once. An exception leaving the thread's function would end
        // the program, which failure_of prevents for standard ones.
        std::thread worker([&failure] { failure = rules_test::failure_of([] { (void)compile("foo }"); }); });
        worker.join();
        QCOMPARE(failure, QString());
        // The worker has finished, but this thread has not processed events since, so a report
        // handed over correctly is still waiting.
        QCOMPARE(displayed.size(), 0);
        // Runs the event loop until the waiting report is delivered or the time limit passes.
        QTRY_COMPARE(displayed.size(), 1);
        QCOMPARE(displayed[0][1].toString(), "Error\r\nApp #7\r\nUnknown rule: foo\r\n");
    }

    void verifyFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("report");

        QTest::newRow("correct") << QByteArray(
                                        "define { exe: game.exe; }\r\n"
                                        "default { tcp_bridges: 2; semi_auto_fs: true; }\r\n"
                                        "proxify { file: $exe; remote_dc: 5; } // unknown id, logged\r\n")
                                 << "Success";
        QTest::newRow("empty") << QByteArray() << "Success";
        // C3 A4 is one letter in UTF-8. The hex escape ends before the l because l is not a hex
        // digit.
        QTest::newRow("UTF-8 name") << QByteArray("pass { file: sp\xC3\xA4l.exe; }") << "Success";
        // The findings come in a fixed order: first the checks across default blocks, then the
        // records' problems in text order. Both blocks set semi_auto_fs, which adds the second
        // line.
        QTest::newRow("every finding")
            << QByteArray("default { semi_auto_fs: true; } default { tcp_bridges: 1; semi_auto_fs: false; } "
                          "foo } pass { colour: red; }")
            << "Error:\r\nAllow only one default rule\r\nMultiple definitions of value: semi automatic FS\r\n"
               "Rule was not parsed or parsed incompletely: Unknown rule: foo\r\n"
               "Rule was not parsed or parsed incompletely: Unknown key: colour\r\n";
        // An unknown statement runs to the first closing brace, not to the semicolon, so the
        // proxify after it is swallowed and foo is the one finding.
        QTest::newRow("unknown statement swallows")
            << QByteArray("foo; proxify { file: game.exe; }")
            << "Error:\r\nRule was not parsed or parsed incompletely: "
               "Unknown rule: foo\r\n";
        // The blocks set different values, so there is no line about multiple definitions.
        QTest::newRow("two defaults") << QByteArray("default { tcp_bridges: 1; } default { udp_bridges: 2; }")
                                      << "Error:\r\nAllow only one default rule\r\n";
        // The parse's failure is the report, not an exception.
        QTest::newRow("parse failure") << QByteArray("pass ;") << "Error:\r\nCannot parse token: ;\r\n";
        // A logconnection without a duration is a failure too, and it also comes back as text.
        QTest::newRow("export failure")
            << QByteArray("logconnection { }") << "Error:\r\nRule logconnection must have duration\r\n";
    }

    void verifyFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, report);
        QCOMPARE(QString::fromStdString(verify(content)), report);
    }

    void verifyUnreadableFile() {
        QCOMPARE(quorvel::verify_proxy_rule_file(directory.filePath("missing.txt").toStdString()),
                 "Exception opening/reading file");
        // A directory exists but cannot be read as a file, and gives the same text as a missing
        // path.
        QCOMPARE(quorvel::verify_proxy_rule_file(directory.path().toStdString()),
                 "Exception opening/reading file");
        // Start-up's hook is this check.
        const quorvel::StartupServices services = quorvel::default_startup_services();
        QVERIFY(services.verify_proxy_rule_file);
        QCOMPARE(services.verify_proxy_rule_file(directory.filePath("missing.txt").toStdString()),
                 "Exception opening/reading file");
    }

    // Without a limit on reading, this test would not end.
    void verifyEndlessFileIsCut() {
        // A device that never ends is read only up to the bound, and so is a file too large.
        QCOMPARE(quorvel::verify_proxy_rule_file("/dev/zero"),
                 "Error:\r\nThe file is larger than 16 MiB: not a rule file\r\n");
    }
};

// Creates a QCoreApplication, which processEvents and QTRY_COMPARE need, but no GUI.
QTEST_GUILESS_MAIN(AppRulesTest)
#include "tst_app_rules.moc"
