#include "client/app/build_info.h"
#include "client/app/command_line.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <optional>
#include <string>
#include <vector>

using quorvel::CommandLineInterface;
using quorvel::has_cli_option;

namespace {

const char* const child_marker = "TST_COMMAND_LINE_CHILD";

// Parses the words as if the program had been started with them.
CommandLineInterface parse(const QStringList& words) {
    std::vector<std::string> storage{"Quorvel"};
    for (const QString& word : words) {
        storage.push_back(word.toStdString());
    }
    std::vector<const char*> argv;
    for (const std::string& word : storage) {
        argv.push_back(word.c_str());
    }
    return CommandLineInterface(static_cast<int>(argv.size()), argv.data());
}

std::optional<std::string> parse_error(const QStringList& words) {
    try {
        parse(words);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return std::nullopt;
}

const QStringList switches{"help",
                           "version",
                           "logging",
                           "print-memory-usage",
                           "minimized",
                           "skip-update",
                           "dont-ignore-19216800",
                           "dev",
                           "verify-proxy-rules-from-ws",
                           "log-to-console",
                           "enable-ping-monitoring",
                           "debug-banners",
                           "debug-report",
                           "enable-shortcuts"};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    // Runs this test program again as a child that only parses its arguments.
    static QProcess* runChild(const QStringList& arguments) {
        auto* child = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(child_marker, "1");
        child->setProcessEnvironment(environment);
        child->start(QCoreApplication::applicationFilePath(), arguments);
        return child;
    }

private slots:
    void noArgumentsGiveNothing() {
        const CommandLineInterface options = parse({});
        for (const QString& name : switches) {
            QVERIFY2(!has_cli_option(name.toUtf8().constData()), qPrintable(name));
        }
        for (const std::string* text :
             {&options.bs_to_use, &options.ws, &options.ws_ca_file, &options.eventservice, &options.portalapi,
              &options.verify_proxy_rule, &options.proxify_tools, &options.diagnostics,
              &options.use_server_git_branch, &options.add_server_git_branch}) {
            QVERIFY(text->empty());
        }
        QVERIFY(!has_cli_option("diagnostics"));
    }

    void everySwitchIsDeclared_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : switches) {
            if (name != "help" && name != "version") {
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }
    void everySwitchIsDeclared() {
        QFETCH(QString, name);
        parse({"--" + name});
        QVERIFY(has_cli_option(name.toUtf8().constData()));
        // The table is replaced by the next parse, not added to.
        parse({});
        QVERIFY(!has_cli_option(name.toUtf8().constData()));
    }

    void textOptionsTakeTheirValueEitherWay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("afterEquals");
        for (const char* name :
             {"bs-to-use", "ws", "ws-ca-file", "eventservice", "portalapi", "verify-proxy-rule",
              "proxify-tools", "use-server-git-branch", "add-server-git-branch"}) {
            QTest::addRow("%s=", name) << QString(name) << true;
            QTest::addRow("%s next", name) << QString(name) << false;
        }
    }
    void textOptionsTakeTheirValueEitherWay() {
        QFETCH(QString, name);
        QFETCH(bool, afterEquals);
        const QString value = "a b,=c";
        const CommandLineInterface options =
            parse(afterEquals ? QStringList{"--" + name + "=" + value} : QStringList{"--" + name, value});
        QVERIFY(has_cli_option(name.toUtf8().constData()));
        const std::map<QString, const std::string*> members{
            {"bs-to-use", &options.bs_to_use},
            {"ws", &options.ws},
            {"ws-ca-file", &options.ws_ca_file},
            {"eventservice", &options.eventservice},
            {"portalapi", &options.portalapi},
            {"verify-proxy-rule", &options.verify_proxy_rule},
            {"proxify-tools", &options.proxify_tools},
            {"use-server-git-branch", &options.use_server_git_branch},
            {"add-server-git-branch", &options.add_server_git_branch}};
        for (const auto& [member, text] : members) {
            QCOMPARE(QString::fromStdString(*text), member == name ? value : QString());
        }
    }

    void diagnosticsTakesItsValueOnlyAfterEquals() {
        const CommandLineInterface alone = parse({"--diagnostics"});
        QVERIFY(has_cli_option("diagnostics"));
        QVERIFY(alone.diagnostics.empty());

        const CommandLineInterface with_address = parse({"--diagnostics=10.0.0.1:4000"});
        QCOMPARE(with_address.diagnostics, std::string("10.0.0.1:4000"));

        // A separate word is a stray positional argument, not the address.
        const CommandLineInterface separate = parse({"--diagnostics", "10.0.0.1:4000", "--logging"});
        QVERIFY(has_cli_option("diagnostics"));
        QVERIFY(separate.diagnostics.empty());
        QVERIFY(has_cli_option("logging"));
    }

    void undeclaredOptionsAndStrayWordsAreIgnored() {
        const CommandLineInterface options =
            parse({"--no-such-option", "stray", "--ws", "host", "--other=1"});
        QCOMPARE(options.ws, std::string("host"));
        QVERIFY(!has_cli_option("no-such-option"));
        QVERIFY(!has_cli_option("other"));
    }

    void aUniquePrefixStandsForItsOption() {
        const CommandLineInterface options = parse({"--skip", "--portal=p"});
        QVERIFY(has_cli_option("skip-update"));
        QCOMPARE(options.portalapi, std::string("p"));
    }

    void badLinesFailBeforeAnythingElse_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("ambiguous prefix") << QStringList{"--log"};
        QTest::newRow("switch twice") << QStringList{"--logging", "--logging"};
        QTest::newRow("text option twice") << QStringList{"--ws=a", "--ws", "b"};
        QTest::newRow("diagnostics twice") << QStringList{"--diagnostics", "--diagnostics=x"};
        QTest::newRow("text option without value") << QStringList{"--logging", "--ws"};
        QTest::newRow("switch with a value") << QStringList{"--logging=yes"};
    }
    void badLinesFailBeforeAnythingElse() {
        QFETCH(QStringList, words);
        parse({"--dev"});
        const std::optional<std::string> error = parse_error(words);
        QVERIFY(error.has_value());
        QVERIFY2(error->starts_with("Failed to parse command-line arguments: ") &&
                     error->size() > std::string("Failed to parse command-line arguments: ").size(),
                 error->c_str());
        // A failed parse leaves the table of the last good one.
        QVERIFY(has_cli_option("dev"));
    }

    void versionPrintsTwoLinesAndEndsWithZero() {
        std::unique_ptr<QProcess> child(runChild({"--logging", "--version", "--dev", "--no-such"}));
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        const QString output = QString::fromUtf8(child->readAllStandardOutput());
        const QRegularExpression expected(
            R"(^Quorvel v5\.19\.1 Release\nBuild date: [A-Z][a-z]{2} [ \d]\d \d{4} \d\d:\d\d:\d\d\n$)");
        QVERIFY2(expected.match(output).hasMatch(), qPrintable(output));
        QCOMPARE(QString::fromStdString(quorvel::build_date()), output.section('\n', 1, 1).mid(12));
    }

    void helpPrintsTheOptionsAndEndsWithZero() {
        std::unique_ptr<QProcess> child(runChild({"--help"}));
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitCode(), 0);
        const QString output = QString::fromUtf8(child->readAllStandardOutput());
        QVERIFY2(output.startsWith("Allowed options:"), qPrintable(output));
        QVERIFY(output.contains("--verify-proxy-rule arg"));
        QVERIFY(output.contains("--diagnostics arg             Enable diagnostics sending, with optional"));
    }

    void aBadLineDoesNotPrintTheVersion() {
        std::unique_ptr<QProcess> child(runChild({"--version", "--version"}));
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitCode(), 3);
        QVERIFY(child->readAllStandardOutput().isEmpty());
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(child_marker)) {
        try {
            CommandLineInterface options(argc, argv);
            return 2;
        } catch (const std::runtime_error&) {
            return 3;
        }
    }
    QCoreApplication app(argc, argv);
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_command_line.moc"
