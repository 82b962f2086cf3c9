/*
 * Feeds rule texts to the parser and compares the records, the exception or the variables that
 * come out. The cases are mostly table rows holding a text and its expected outcome as strings, so
 * a new case usually needs one more row. Records and failures go through parse, from text to
 * finished list; the variable test drives the tokenizer and the root itself, because it has to
 * look into the parse context afterwards. The expected numbers are sums of bits, so changing a
 * flag's value changes many rows.
 */
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/rules/parse_context.h"
#include "client/rules/parse_proxy_rules.h"
#include "client/rules/proxy_rule.h"
#include "client/rules/root.h"
#include "client/rules/tokenizer.h"
#include "tests/client/rules/rule_test_support.h"

#include <stdexcept>

using quorvel::ProxyRule;

namespace {

// A record's set fields, space-separated: its type first, then only what differs from a fresh
// record.
QString describe(const ProxyRule& rule) {
    // The type is always printed, so even a record with nothing else set gives a non-empty text
    // such as "type=4".
    QStringList parts{"type=" + QString::number(int(rule.type))};
    // A fresh record allows both IP versions, bits 1 and 2, so the flags appear only when they
    // differ from 3.
    if (rule.flags != (ProxyRule::flag_ipv4 | ProxyRule::flag_ipv6)) {
        parts << "flags=" + QString::number(rule.flags);
    }
    if (rule.transport != 0) {
        parts << "transport=" + QString::number(rule.transport);
    }
    // The rows show the bits: off 1, cdn 2, dns 4, launcher 8, and 16 more for launcher enabled.
    // So cdn with dns gives 6.
    if (rule.attributes != 0) {
        parts << "attributes=" + QString::number(rule.attributes);
    }
    const quorvel::BridgeCounts& bridges = rule.bridges;
    // The first number is a bit set of the protocols named, tcp 1, udp 2 and icmp 4; the counts
    // follow as tcp, udp, icmp. The set is needed because a count of 0 may be written on purpose.
    if (bridges.protocols != 0 || bridges.tcp != 0 || bridges.udp != 0 || bridges.icmp != 0) {
        parts << QString("bridges=%1/%2/%3/%4")
                     .arg(bridges.protocols)
                     .arg(bridges.tcp)
                     .arg(bridges.udp)
                     .arg(bridges.icmp);
    }
    if (rule.redirect) {
        parts << QString::fromStdString("redirect=" + rule.redirect->source + ">" +
                                        rule.redirect->destination);
    }
    if (rule.problems) {
        QStringList problems;
        for (const std::string& problem : *rule.problems) {
            problems << QString::fromStdString(problem);
        }
        parts << "problems=" + problems.join('|');
    }
    // What the values wrote is tested with the values.
    if (!rule.files.empty() || rule.domain_names || rule.remote_ips || !rule.datacenters.empty() ||
        !rule.ip_groups.empty() || !rule.remote_ports.empty() || rule.local_ports || rule.duration ||
        rule.ds_name || rule.ds_alias || rule.settings) {
        // A single word stands for any number of values, so a row here proves that a key was
        // accepted, not what it wrote.
        parts << "keys";
    }
    return parts.join(' ');
}

// Both tables are empty, so no datacenter or group id can be found; rows here should not depend on
// one.
std::shared_ptr<quorvel::ProxyRules> parse(const QString& text) {
    return quorvel::parse_proxy_rules(text, std::make_shared<quorvel::Datacenters>(),
                                      std::make_shared<quorvel::IpGroups>());
}

} // namespace

class ProxyRuleParseTest : public QObject {
    Q_OBJECT

private slots:
    // A text without statements still gives a list, not a null pointer, so callers can iterate
    // without a check.
    void emptyTextGivesAnEmptyList() {
        for (const QString text : {"", " \r\n\t", "// nothing but a comment"}) {
            const auto rules = parse(text);
            QVERIFY(rules != nullptr);
            QVERIFY(rules->empty());
        }
    }

    void records_data() {
        QTest::addColumn<QString>("text");
        // One line per record.
        QTest::addColumn<QStringList>("records");

        // Headers.
        QTest::newRow("pass tcp ipv6") << "pass tcp ipv6 { }" << QStringList{"type=4 flags=18 transport=6"};
        // Flags 17 is 1 for ipv4 plus 16, a bit that comes with a transport word. Transport 17 is
        // the IP protocol number of UDP, as 6 is that of TCP.
        QTest::newRow("drop udp ipv4") << "drop udp ipv4 {}" << QStringList{"type=3 flags=17 transport=17"};
        // Keywords ignore case. With no IP word both versions stay: 1 + 2 + 16 = 19.
        QTest::newRow("upper case") << "PASS TCP {}" << QStringList{"type=4 flags=19 transport=6"};
        // Here ipv6 stands without a transport word, so the flags are 2, without the 16.
        QTest::newRow("log and region statements")
            << "logerror {} forceregion ipv6 {}" << QStringList{"type=7", "type=8 flags=2"};
        QTest::newRow("closed without a body") << "pass }" << QStringList{"type=4"};
        // The end of the text finishes an open statement, so a missing body is no error.
        QTest::newRow("left open at the end") << "pass tcp" << QStringList{"type=4 flags=19 transport=6"};
        QTest::newRow("header across lines")
            << "pass\ntcp\n{\n}" << QStringList{"type=4 flags=19 transport=6"};
        QTest::newRow("statement kinds in order")
            << "define { x: a; }\ndefault { }\nproxify { }" << QStringList{"type=1", "type=0", "type=2"};

        // Bridge clauses.
        QTest::newRow("via, and") << "proxify via 2 tcp and 1 udp { }"
                                  << QStringList{"type=2 bridges=3/2/1/0"};
        // Bits 4 for icmp and 2 for udp make 6, and the counts print in their fixed order, not in
        // that of the text. The ipv4 after the last clause is read as a header word again.
        QTest::newRow("clauses among header words")
            << "proxify tcp via 1 icmp and 3 udp ipv4 {}"
            << QStringList{"type=2 flags=17 transport=6 bridges=6/0/3/1"};
        // The count waits for a protocol name; when the body opens first it is forgotten without
        // an error.
        QTest::newRow("count without protocol is dropped") << "proxify via 2 {}" << QStringList{"type=2"};
        // Both ends of the 8-bit range. The count of 0 still sets the tcp bit, hence 3 and not 2.
        QTest::newRow("count 0 and 255")
            << "proxify via 0 tcp and 255 udp {}" << QStringList{"type=2 bridges=3/0/255/0"};

        // Attributes.
        QTest::newRow("two groups before a redirect")
            << "[cdn][dns] redirect a.example to 192.0.2.1;"
            << QStringList{"type=5 attributes=6 redirect=a.example>192.0.2.1"};
        // Repeating off is harmless, unlike cdn, dns and launcher, which fail when given twice.
        QTest::newRow("off twice") << "[off][off] pass {}" << QStringList{"type=4 attributes=1"};
        QTest::newRow("launcher") << "[launcher] pass {}" << QStringList{"type=4 attributes=8"};
        QTest::newRow("launcher enabled")
            << "[ launcher enabled ] pass {}" << QStringList{"type=4 attributes=24"};
        // The first statement uses the attributes up, so drop starts with none.
        QTest::newRow("groups belong to the next statement only")
            << "[cdn] pass {} drop {}" << QStringList{"type=4 attributes=2", "type=3"};
        QTest::newRow("group after the last statement is dropped")
            << "pass {} [cdn]" << QStringList{"type=4"};
        QTest::newRow("empty group") << "[] pass {}" << QStringList{"type=4"};
        // The record of type 9 keeps its problem text but not the cdn bit.
        QTest::newRow("unknown statements drop their groups")
            << "[cdn] foo }" << QStringList{"type=9 problems=Unknown rule: foo"};

        // Redirects.
        QTest::newRow("redirect across CRLF")
            << "redirect a.example\r\nto 192.0.2.1;" << QStringList{"type=5 redirect=a.example>192.0.2.1"};
        // Names are lower-cased, and any run of spaces or tabs separates the words.
        QTest::newRow("redirect with spaces and tabs")
            << "redirect  Cdn.Example \t to\tb-1.example ;"
            << QStringList{"type=5 redirect=cdn.example>b-1.example"};
        QTest::newRow("redirect left open") << "redirect a to b" << QStringList{"type=5 redirect=a>b"};
        // The separator counts only as a word of its own, not as the start of tokyo.
        QTest::newRow("to inside a name")
            << "redirect tokyo.example to b;" << QStringList{"type=5 redirect=tokyo.example>b"};

        // Unknown statements.
        QTest::newRow("unknown closed by the first brace")
            << "foo { a { b } pass {}" << QStringList{"type=9 problems=Unknown rule: foo", "type=4"};

        // Bodies.
        QTest::newRow("items of known keys")
            << "pass { file: game.exe; tcp_bridges: 2; remote_port: 80; }" << QStringList{"type=4 keys"};
        QTest::newRow("unknown key") << "pass { colour: blue; }"
                                     << QStringList{"type=4 problems=Unknown key: colour"};
        // The value of an unknown key runs to its semicolon, so the braces inside it do not close
        // the body and bar is still read as a key.
        QTest::newRow("unknown key swallows braces")
            << "drop { foo: { } ; bar: x; }"
            << QStringList{"type=3 problems=Unknown key: foo|Unknown key: bar"};
        // With no semicolon the value goes on to the end of the text, taking the closing brace and
        // the whole drop statement with it. That is why one record remains.
        QTest::newRow("unknown key without its semicolon")
            << "pass { foo: x } drop {}" << QStringList{"type=4 problems=Unknown key: foo"};
        // The braces behind the comment signs are ignored; the one on the last line closes the
        // body.
        QTest::newRow("comment inside a body") << "pass { // tcp_bridges: 2; }\n foo: x; // }\n}"
                                               << QStringList{"type=4 problems=Unknown key: foo"};
        QTest::newRow("item across lines")
            << "pass { foo\n:\nx\n; }" << QStringList{"type=4 problems=Unknown key: foo"};
        // The definition goes into the variables of the context, not into the record.
        QTest::newRow("define writes nothing") << "define { x: a; }" << QStringList{"type=1"};
    }

    void records() {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        std::shared_ptr<quorvel::ProxyRules> rules;
        // A row whose text throws fails here with the exception's text, before the list is used;
        // it would still be null then.
        QCOMPARE(rules_test::failure_of([&] { rules = parse(text); }), QString());
        QStringList described;
        for (const auto& rule : *rules) {
            described << describe(*rule);
        }
        QCOMPARE(described, records);
    }

    // The expected text starts with the exception's type, so a row fixes the class as well as the
    // message. Repeated attributes are logic errors and undefined variables runtime errors; the
    // other failures listed are invalid arguments.
    void failures_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("stray semicolon") << ";"
                                         << "invalid_argument: Cannot parse token: ;";
        QTest::newRow("two transports") << "pass tcp udp { }"
                                        << "invalid_argument: Protocol has been already defined";
        QTest::newRow("two IP versions") << "pass ipv4 ipv6 {}"
                                         << "invalid_argument: IP version has been already defined";
        // The tcp right after the count belongs to the bridge clause. The next one is a header
        // word and clashes with udp.
        QTest::newRow("proxify, two transports") << "proxify udp via 1 tcp tcp {}"
                                                 << "invalid_argument: Protocol has been already defined";
        QTest::newRow("statement ended by a semicolon") << "pass ;"
                                                        << "invalid_argument: Cannot parse token: ;";
        QTest::newRow("unknown header word") << "pass tpc {}"
                                             << "invalid_argument: Cannot parse token: tpc";
        QTest::newRow("default takes no header") << "default tcp {}"
                                                 << "invalid_argument: Cannot parse token: tcp";
        // After the closing brace a new statement is expected, and a brace cannot start one.
        QTest::newRow("second body") << "pass {} {}"
                                     << "invalid_argument: Cannot parse token: {";

        QTest::newRow("second via") << "proxify via 2 tcp via 1 udp {}"
                                    << "invalid_argument: Number of bridges has been already defined";
        // Once a clause is complete, another count has to be introduced by and.
        QTest::newRow("count without and") << "proxify via 2 tcp 1 udp {}"
                                           << "invalid_argument: Cannot parse token: 1";
        QTest::newRow("unknown bridge protocol") << "proxify via 2 quic {}"
                                                 << "invalid_argument: Unknown bridge protocol: quic";
        // One above the largest count is refused, not wrapped round to 0.
        QTest::newRow("count above 255") << "proxify via 256 tcp {}"
                                         << "invalid_argument: Cannot convert to 8-bit unsigned";
        QTest::newRow("via without count") << "proxify via tcp {}"
                                           << "invalid_argument: Cannot parse token: tcp";

        // A group holds one attribute; two need two groups. The pair launcher enabled is the
        // exception.
        QTest::newRow("two words in one group") << "[cdn dns] redirect a.example to 192.0.2.1;"
                                                << "invalid_argument: Cannot parse token: dns";
        QTest::newRow("unknown attribute") << "[fast] pass {}"
                                           << "invalid_argument: Cannot parse token: fast";
        QTest::newRow("group left open") << "[cdn pass {}"
                                         << "invalid_argument: Cannot parse token: pass";
        QTest::newRow("cdn twice") << "[cdn][cdn] redirect a to b;"
                                   << "logic_error: The rule already has attribute `cdn`";
        QTest::newRow("dns twice") << "[dns][dns] redirect a to b;"
                                   << "logic_error: The rule already has attribute `dns`";
        // With or without enabled it is the same attribute, so the second group is a repetition.
        QTest::newRow("launcher twice") << "[launcher][launcher enabled] pass {}"
                                        << "logic_error: The rule already has attribute `launcher`";

        // The first word is already taken as the separator, so no source name remains.
        QTest::newRow("redirect without source") << "redirect to x;"
                                                 << "invalid_argument: Source domain name is not defined";
        // A bare line feed before the separator fails, while the records table accepts CR LF at
        // the same place.
        QTest::newRow("redirect, line feed before to")
            << "redirect a.example\nto 192.0.2.1;"
            << "invalid_argument: Destination domain name is not defined";
        QTest::newRow("redirect without to") << "redirect a.example;"
                                             << "invalid_argument: Destination domain name is not defined";

        QTest::newRow("item without colon") << "pass { file game.exe; }"
                                            << "invalid_argument: Cannot parse token: game";
        QTest::newRow("semicolon for a key") << "pass { ; }"
                                             << "invalid_argument: Cannot parse token: ;";
        QTest::newRow("undefined variable") << "define { y: $z; }"
                                            << "runtime_error: Variable `$z` is undefined";
        // Definitions are evaluated in text order, so a variable must be defined before it is
        // used, even within one block.
        QTest::newRow("variable defined later") << "define { y: $x; x: a; }"
                                                << "runtime_error: Variable `$x` is undefined";
        QTest::newRow("lone dollar") << "define { y: $; }"
                                     << "runtime_error: Variable `$` is undefined";
        // One colon may follow the name; after that a colon is not accepted as part of a value.
        QTest::newRow("second colon in a definition") << "define { x: a: b; }"
                                                      << "invalid_argument: Cannot parse token: :";
        QTest::newRow("variable as a name") << "define { $x: a; }"
                                            << "invalid_argument: Cannot parse token: $x";
        QTest::newRow("logconnection without duration")
            << "logconnection { }"
            << "invalid_argument: Rule logconnection must have duration";
    }

    void failures() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(rules_test::failure_of([&] { (void)parse(text); }), error);
    }

    void variables_data() {
        QTest::addColumn<QString>("text");
        // "$name=value,value" per variable, sorted.
        QTest::addColumn<QStringList>("variables");

        QTest::newRow("one definition") << "define { x: a.exe, b.exe; }" << QStringList{"$x=a.exe,b.exe"};
        // A repeated name appends to its values instead of replacing them.
        QTest::newRow("a name twice accumulates")
            << "define { x: a; y: c; x: b; }" << QStringList{"$x=a,b", "$y=c"};
        QTest::newRow("across blocks") << "define { x: a; }\ndefine { x: b; }" << QStringList{"$x=a,b"};
        QTest::newRow("colon is optional") << "define { x a; }" << QStringList{"$x=a"};
        // Empty places between commas add nothing, and y, which gets no value at all, is not even
        // defined.
        QTest::newRow("empty values are skipped") << "define { x: ,a,,b,; y: ; }" << QStringList{"$x=a,b"};
        // The doubled backslash is one backslash in the rule text. It keeps the space, which would
        // otherwise be dropped.
        QTest::newRow("escaped space") << "define { x: my\\ game.exe; }" << QStringList{"$x=my game.exe"};
        // The values of x are copied in at the place of the reference, before c.
        QTest::newRow("from other variables")
            << "define { x: a, b; y: $x, c; }" << QStringList{"$x=a,b", "$y=a,b,c"};
        // The reference yields the a and b stored so far, which are then appended to the same
        // list. Duplicates are kept.
        QTest::newRow("from itself") << "define { x: a, b; x: $x; }" << QStringList{"$x=a,b,a,b"};
        QTest::newRow("lower case") << "DEFINE { Games: Game.EXE; }" << QStringList{"$games=game.exe"};
        // The comment hides b and its comma up to the line feed, so c follows a.
        QTest::newRow("comments and line feeds") << "define {\n x: a, // b,\n c;\n}" << QStringList{"$x=a,c"};
        // Inside a definition the brace does not close the block, and the unescaped spaces around
        // it disappear.
        QTest::newRow("braces are text until the semicolon")
            << "define { x: a } b; }" << QStringList{"$x=a}b"};
    }

    void variables() {
        QFETCH(QString, text);
        QFETCH(QStringList, variables);
        // Declared before the root that works on it, so it is destroyed after it. The parsed
        // variables are read from here, not from the root.
        quorvel::ParseContext context;
        quorvel::Root root(context);
        quorvel::feed_tokens(text, root);
        QStringList defined;
        for (auto it = context.variables.cbegin(); it != context.variables.cend(); ++it) {
            defined << it.key() + '=' + it.value().join(',');
        }
        // Sorting makes the comparison independent of the order in which the container yields its
        // keys.
        defined.sort();
        QCOMPARE(defined, variables);
    }

    void typeNames_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // The index is the type number. Type 8, the forceregion record, has no name of its own and
        // shares "unknown" with type 9.
        const char* names[] = {"default",  "define",   "proxify", "drop",    "pass",
                               "redirect", "log_conn", "log_err", "unknown", "unknown"};
        for (int type = 0; type < 10; ++type) {
            QTest::addRow("%d", type) << type << names[type];
        }
        // Numbers past the last type must give the fallback name instead of reading beyond a
        // table; 255 is the largest a type can hold.
        QTest::newRow("10") << 10 << "unknown";
        QTest::newRow("255") << 255 << "unknown";
    }

    void typeNames() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(QString(quorvel::proxy_rule_type_name(std::uint8_t(type))), name);
    }
};

// These tests need neither events nor an application object, so none is created.
QTEST_APPLESS_MAIN(ProxyRuleParseTest)
#include "tst_proxy_rule_parse.moc"
