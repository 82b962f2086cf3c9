/*
 * Checks how the program's words are parsed, how their values are checked, and that help and man
 * page agree with the option table. Cases in this process go through parse(), which also fills the
 * process-wide table that has_cli_option reads, so a case parses before it asks. Options that
 * print and end the process run in a child, which is this same program with a marker in its
 * environment. The child only constructs the parser, and its exit code tells the outcome: 0 when
 * the parser ended the process, 2 when it returned, 3 when it threw.
 */
#include "client/app/build_info.h"
#include "client/app/command_line.h"
#include "client/app/startup_options.h"

#include <QCoreApplication>
#include <QFile>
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

// Set in a child's environment. main asks only whether the variable is there, so its value does
// not matter.
const char* const child_marker = "TST_COMMAND_LINE_CHILD";

// Parses the words as if the program had been started with them.
CommandLineInterface parse(const QStringList& words) {
    // The first word stands for the program's name, as in a real argv, and is not parsed as an
    // option.
    std::vector<std::string> storage{"Quorvel"};
    for (const QString& word : words) {
        storage.push_back(word.toStdString());
    }
    // The pointers are taken once storage is complete: adding a word later could move the strings
    // and leave earlier pointers dangling.
    std::vector<const char*> argv;
    for (const std::string& word : storage) {
        argv.push_back(word.c_str());
    }
    // The words end with this function while the result lives on, so the options must hold their
    // own copies of the texts.
    return CommandLineInterface(static_cast<int>(argv.size()), argv.data());
}

// The message of a refused line, or nothing when the line parses. Only runtime_error is caught;
// any other exception leaves here and fails the case.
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
        // The caller owns the process, so the cases put it in a unique_ptr at once. The marker is
        // added to a copy of the current environment, so the child still finds what this program
        // needs to run. start() does not wait; the cases do that with waitForFinished.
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
        // diagnostics may be given without a value, so its empty text does not tell whether it was
        // given; the table has to be asked as well.
        QVERIFY(!has_cli_option("diagnostics"));
    }

    void everySwitchIsDeclared_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : switches) {
            // Parsing either of these ends the process, which would end the test run too. The
            // child cases further down cover them.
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
            // Two rows for a name: "--ws=value" as one word, and "--ws" followed by the value as
            // the next.
            QTest::addRow("%s=", name) << QString(name) << true;
            QTest::addRow("%s next", name) << QString(name) << false;
        }
    }
    void textOptionsTakeTheirValueEitherWay() {
        QFETCH(QString, name);
        QFETCH(bool, afterEquals);
        // A blank, a comma and a second equals sign: only the first equals sign separates name and
        // value, so "--ws=a b,=c" must give "a b,=c". Parsing takes such a text even where the
        // option would not allow it, because check_option_values is a step of its own.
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
        // Looks at the other members too, so a value stored under the wrong option fails twice:
        // its own member is empty and another one is not.
        for (const auto& [member, text] : members) {
            QCOMPARE(QString::fromStdString(*text), member == name ? value : QString());
        }
    }

    void diagnosticsTakesItsValueOnlyAfterEquals() {
        const CommandLineInterface alone = parse({"--diagnostics"});
        // The table tells "given without a value" from "not given"; the empty text below could be
        // either.
        QVERIFY(has_cli_option("diagnostics"));
        QVERIFY(alone.diagnostics.empty());

        const CommandLineInterface with_address = parse({"--diagnostics=10.0.0.1:4000"});
        QCOMPARE(with_address.diagnostics, std::string("10.0.0.1:4000"));

        // A separate word is not the address, and no option either.
        const auto separate = parse_error({"--diagnostics", "10.0.0.1:4000", "--logging"});
        QVERIFY(separate);
        QVERIFY2(separate->find("\"10.0.0.1:4000\" is no option") != std::string::npos, separate->c_str());
    }

    // An option the program does not know, or a word that is none, is named and refused.
    void undeclaredOptionsAndStrayWordsAreErrors_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("named");
        // Two good words come first, so the message has to name the word at fault and not simply
        // the first one.
        QTest::newRow("undeclared") << QStringList{"--ws", "host", "--no-such-option"} << "--no-such-option";
        QTest::newRow("undeclared with a value") << QStringList{"--other=1"} << "--other";
        QTest::newRow("unknown short form") << QStringList{"-x"} << "-x";
        QTest::newRow("stray word") << QStringList{"--logging", "stray"} << "\"stray\" is no option";
    }
    void undeclaredOptionsAndStrayWordsAreErrors() {
        QFETCH(QStringList, words);
        QFETCH(QString, named);
        const std::optional<std::string> error = parse_error(words);
        QVERIFY(error);
        // Only a part of the message is looked for, so the words around the name may change
        // freely.
        QVERIFY2(error->find(named.toStdString()) != std::string::npos, error->c_str());
    }

    // Every value is checked at the start, with one message that names the option and what it takes.
    void optionValuesAreChecked_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("message"); // empty: the line is good
        // Shared by the options that need a host and may leave out the port. diagnostics has the
        // opposite rule and its own text further down.
        const QString host_port =
            "takes HOST[:PORT] (a host name or IP address, IPv6 in brackets, and a port "
            "from 1 to 65535), not ";
        // One line with a good value for several options. The CA file is this program's own file,
        // which surely exists and can be read. Only one of the two branch options is given,
        // because the pair is refused. The blank after the comma in "1, 2" is allowed.
        QTest::newRow("good values") << QStringList{"--ws=127.0.0.1:8443",
                                                    "--bs-to-use=1, 2",
                                                    "--eventservice=[::1]:80",
                                                    "--portalapi=portal",
                                                    "--diagnostics=9000",
                                                    "--ws-ca-file=" + QCoreApplication::applicationFilePath(),
                                                    "--use-server-git-branch=feature-a,fix-b",
                                                    "--proxify-tools=FS 7"}
                                     << QString();
        // Every address option takes the same forms.
        for (const QString& address : {"127.0.0.1:8443", "[::1]:8443", "[::1]", "host.example:8443"}) {
            QTest::addRow("addresses %s", qPrintable(address))
                << QStringList{"--ws=" + address, "--eventservice=" + address, "--portalapi=" + address}
                << QString();
        }
        QTest::newRow("diagnostics addresses") << QStringList{"--diagnostics=[::1]:9000"} << QString();
        QTest::newRow("diagnostics host name") << QStringList{"--diagnostics=host.example:9000"} << QString();
        // 99999 is above the highest port, 65535.
        QTest::newRow("ws port") << QStringList{"--ws=localhost:99999"}
                                 << "--ws " + host_port + "\"localhost:99999\"";
        QTest::newRow("ws IPv6 without brackets")
            << QStringList{"--ws=::1"} << "--ws " + host_port + "\"::1\"";
        QTest::newRow("ws path") << QStringList{"--ws=host/path"} << "--ws " + host_port + "\"host/path\"";
        QTest::newRow("ws user") << QStringList{"--ws=me@host"} << "--ws " + host_port + "\"me@host\"";
        // Without brackets "::1:80" could be one address or the address ::1 with port 80, so it is
        // refused and not guessed at.
        QTest::newRow("portalapi IPv6 without brackets")
            << QStringList{"--portalapi=::1:80"} << "--portalapi " + host_port + "\"::1:80\"";
        // An empty value, here given as a word of its own, gets a shorter message without the
        // explanation in host_port.
        QTest::newRow("ws empty") << QStringList{"--ws", ""} << "--ws takes HOST[:PORT], not \"\"";
        QTest::newRow("portalapi port") << QStringList{"--portalapi=localhost:99999"}
                                        << "--portalapi " + host_port + "\"localhost:99999\"";
        QTest::newRow("portalapi path")
            << QStringList{"--portalapi=host/path"} << "--portalapi " + host_port + "\"host/path\"";
        QTest::newRow("eventservice port") << QStringList{"--eventservice=localhost:99999"}
                                           << "--eventservice " + host_port + "\"localhost:99999\"";
        QTest::newRow("bridge id")
            << QStringList{"--bs-to-use=abc"}
            << "--bs-to-use takes bridge server IDs, numbers separated by commas (ID[,ID...]), not \"abc\"";
        QTest::newRow("negative bridge id")
            << QStringList{"--bs-to-use=-5"}
            << "--bs-to-use takes bridge server IDs, numbers separated by commas (ID[,ID...]), not \"-5\"";
        // Signs are refused even where a number would result, and one bad item refuses the whole
        // list: 3 alone would be good.
        QTest::newRow("signed bridge id")
            << QStringList{"--bs-to-use=3,+5"}
            << "--bs-to-use takes bridge server IDs, numbers separated by commas (ID[,ID...]), not \"3,+5\"";
        // Two commas in a row leave an empty item between 1 and 2, which is an error and not
        // skipped.
        QTest::newRow("empty bridge id")
            << QStringList{"--bs-to-use=1,,2"}
            << "--bs-to-use takes bridge server IDs, numbers separated by commas (ID[,ID...]), not \"1,,2\"";
        // A blank inside a name is refused here, unlike the blank after a comma in the bridge
        // server IDs above.
        QTest::newRow("branch with a blank") << QStringList{"--use-server-git-branch=a b"}
                                             << "--use-server-git-branch takes branch names separated by "
                                                "commas (BRANCH[,BRANCH...]), not \"a b\"";
        // Either option is good by itself; the error is about the pair, so the message names both
        // and quotes no value.
        QTest::newRow("both branch options")
            << QStringList{"--use-server-git-branch=a", "--add-server-git-branch=b"}
            << "--use-server-git-branch and --add-server-git-branch cannot be given together";
        QTest::newRow("missing CA file") << QStringList{"--ws-ca-file=/no/such/ca.pem"}
                                         << "--ws-ca-file takes a readable file, not \"/no/such/ca.pem\"";
        // The path exists, but a folder is no readable file, so a check for existence alone would
        // not be enough.
        QTest::newRow("rule file is a folder")
            << QStringList{"--verify-proxy-rule=/"} << "--verify-proxy-rule takes a readable file, not \"/\"";
        // A single blank counts as no name, and the message still quotes it as it was given.
        QTest::newRow("tool server") << QStringList{"--proxify-tools= "}
                                     << "--proxify-tools takes the name of a final server, not \" \"";
        // Here the host may be left out and the port may not: "9000" alone is good, while "portal"
        // alone is good for portalapi.
        const QString diagnostics_forms =
            "--diagnostics takes [HOST:]PORT (a host name or IP address, IPv6 in brackets, and a port "
            "from 1 to 65535), after an equals sign, not ";
        QTest::newRow("diagnostics port")
            << QStringList{"--diagnostics=localhost:99999"} << diagnostics_forms + "\"localhost:99999\"";
        QTest::newRow("diagnostics IPv6 without brackets")
            << QStringList{"--diagnostics=::1:9000"} << diagnostics_forms + "\"::1:9000\"";
        // The bracket is never closed, so it cannot be told where the address ends.
        QTest::newRow("diagnostics open bracket")
            << QStringList{"--diagnostics=[::1:9000"} << diagnostics_forms + "\"[::1:9000\"";
        QTest::newRow("diagnostics blank host")
            << QStringList{"--diagnostics=a b:9000"} << diagnostics_forms + "\"a b:9000\"";
    }
    void optionValuesAreChecked() {
        QFETCH(QStringList, words);
        QFETCH(QString, message);
        // Both outcomes compare against the row's message. When nothing is thrown the message must
        // be empty, so a row that expects an error fails here and shows the text that did not
        // come. parse() stands inside the try, so a CommandLineError from parsing would be
        // compared in the same way.
        try {
            quorvel::check_option_values(parse(words));
            QCOMPARE(QString(), message);
        } catch (const quorvel::CommandLineError& error) {
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
    }

    // The man page's options are the program's, with the same texts: the user's, then the
    // developers' under their own heading.
    void theManPageListsEveryOption() {
        QFile page(QStringLiteral(QUORVEL_MAN_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The search includes the line break before the heading, and adding 1 steps over it. A
        // heading that is not found gives -1 + 1 = 0, which the check below refuses.
        const qsizetype start = text.indexOf("\n.SH OPTIONS\n") + 1;
        const qsizetype developers = text.indexOf("\n.SH DEVELOPER OPTIONS\n", start) + 1;
        // The search starts on the developers' heading, behind its line break, so it finds the
        // next section and not that heading again. The page therefore needs another section after
        // the developers' one, or end is 0.
        const qsizetype end = text.indexOf("\n.SH ", developers) + 1;
        QVERIFY(start > 0 && developers > start && end > developers);
        const QString expected = QString::fromStdString(quorvel::man_page_options());
        // A failed QCOMPARE leaves the case at once, so the full text for the page has to be
        // printed before it.
        if (text.mid(start, end - start) != expected) {
            qInfo().noquote() << "The man page's OPTIONS and DEVELOPER OPTIONS sections should read:\n" +
                                     expected;
        }
        QCOMPARE(text.mid(start, end - start), expected);

        // --help prints and ends the process, so its text is taken from a child.
        std::unique_ptr<QProcess> child(runChild({"--help"}));
        QVERIFY(child->waitForFinished(10000));
        const QString help = QString::fromUtf8(child->readAllStandardOutput());
        static const QRegularExpression long_option(QStringLiteral("--[a-z0-9-]+"));
        QStringList listed;
        for (const auto& match : long_option.globalMatch(help)) {
            listed << match.captured();
        }
        // Checked both ways: what the option table declares must appear in the help, and in the
        // next loop what the help lists must appear in the man page's text.
        for (const quorvel::OptionSpec& option : quorvel::command_line_options()) {
            QVERIFY2(listed.contains("--" + QLatin1String(option.name)), option.name);
        }
        for (const QString& option : listed) {
            // Man page source writes a hyphen as "\-", so "--skip-update" is looked for as
            // "\-\-skip\-update".
            QVERIFY2(expected.contains(QString(option).replace("-", "\\-")), qPrintable(option));
        }
        for (const char* windows_word : {"Windows", "tray", "WPF"}) {
            QVERIFY2(!help.contains(QLatin1String(windows_word)), windows_word);
        }
    }

    void aUniquePrefixStandsForItsOption() {
        // One switch and one text option, the latter with its value attached. Both are stored
        // under the full name, so the table is asked for "skip-update" and not for "skip".
        const CommandLineInterface options = parse({"--skip", "--portal=p"});
        QVERIFY(has_cli_option("skip-update"));
        QCOMPARE(options.portalapi, std::string("p"));
    }

    void badLinesFailBeforeAnythingElse_data() {
        QTest::addColumn<QStringList>("words");
        // logging and log-to-console both begin with "log", so this prefix fits more than one
        // option.
        QTest::newRow("ambiguous prefix") << QStringList{"--log"};
        QTest::newRow("switch twice") << QStringList{"--logging", "--logging"};
        // The two ways of giving a value are mixed, and still count as the same option given
        // twice.
        QTest::newRow("text option twice") << QStringList{"--ws=a", "--ws", "b"};
        QTest::newRow("diagnostics twice") << QStringList{"--diagnostics", "--diagnostics=x"};
        // ws is the last word, so nothing is left for it to take as its value.
        QTest::newRow("text option without value") << QStringList{"--logging", "--ws"};
        QTest::newRow("switch with a value") << QStringList{"--logging=yes"};
    }
    void badLinesFailBeforeAnythingElse() {
        QFETCH(QStringList, words);
        // A good parse first gives the table a known content, so that the last check can tell
        // whether the bad line touched it.
        parse({"--dev"});
        const std::optional<std::string> error = parse_error(words);
        QVERIFY(error.has_value());
        // The size check makes sure that a reason follows the fixed beginning.
        QVERIFY2(error->starts_with("Failed to parse command-line arguments: ") &&
                     error->size() > std::string("Failed to parse command-line arguments: ").size(),
                 error->c_str());
        // A failed parse leaves the table of the last good one.
        QVERIFY(has_cli_option("dev"));
    }

    void versionPrintsOneLineAndEndsWithZero() {
        // The short form stands between two other switches, so neither its place nor its company
        // may keep it from printing.
        std::unique_ptr<QProcess> child(runChild({"--logging", "-v", "--dev"}));
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        // 0 shows that the parser ended the process itself; had it returned, the child would have
        // answered 2.
        QCOMPARE(child->exitCode(), 0);
        const QString output = QString::fromUtf8(child->readAllStandardOutput());
        QCOMPARE(output, QStringLiteral("Quorvel v5.19.1 Release\n"));
    }

    void helpPrintsTheOptionsAndEndsWithZero_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }
    void helpPrintsTheOptionsAndEndsWithZero() {
        QFETCH(QString, word);
        std::unique_ptr<QProcess> child(runChild({word}));
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitCode(), 0);
        const QString output = QString::fromUtf8(child->readAllStandardOutput());
        QVERIFY2(output.startsWith("Allowed options:"), qPrintable(output));
        QVERIFY2(output.contains("-h [ --help ]"), qPrintable(output));
        // The word after an option names what it takes, so the help must show it beside the name.
        QVERIFY2(output.contains("--verify-proxy-rule FILE"), qPrintable(output));
        QVERIFY2(output.contains("--ws HOST[:PORT]"), qPrintable(output));
    }

    void aBadLineDoesNotPrintTheVersion() {
        // The option given twice makes the line bad. Exit code 3 and an empty output show that the
        // whole line is checked before the version is printed.
        std::unique_ptr<QProcess> child(runChild({"--version", "--version"}));
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitCode(), 3);
        QVERIFY(child->readAllStandardOutput().isEmpty());
    }
};

int main(int argc, char* argv[]) {
    // This comes before Qt Test sees the arguments, because it has its own meaning for words such
    // as -v and -help. The child's words go to the program's parser alone.
    if (qEnvironmentVariableIsSet(child_marker)) {
        try {
            CommandLineInterface options(argc, argv);
            // Reached when the parser accepted the line and had nothing to print; the options
            // themselves are not used.
            return 2;
        } catch (const std::runtime_error&) {
            return 3;
        }
    }
    // applicationFilePath(), which runChild starts and some rows use as a readable file, needs an
    // application object.
    QCoreApplication app(argc, argv);
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_command_line.moc"
