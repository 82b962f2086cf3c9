#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/rules/parse_context.h"
#include "client/rules/root.h"
#include "client/rules/tokenizer.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

using quorvel::TokenKind;

namespace {

QString kind_name(TokenKind kind) {
    switch (kind) {
    case TokenKind::Comma:
        return "Comma";
    case TokenKind::Colon:
        return "Colon";
    case TokenKind::Semicolon:
        return "Semicolon";
    case TokenKind::Dot:
        return "Dot";
    case TokenKind::Minus:
        return "Minus";
    case TokenKind::Underscore:
        return "Underscore";
    case TokenKind::Asterisk:
        return "Asterisk";
    case TokenKind::Slash:
        return "Slash";
    case TokenKind::LeftBrace:
        return "LeftBrace";
    case TokenKind::RightBrace:
        return "RightBrace";
    case TokenKind::LeftParen:
        return "LeftParen";
    case TokenKind::RightParen:
        return "RightParen";
    case TokenKind::LeftBracket:
        return "LeftBracket";
    case TokenKind::RightBracket:
        return "RightBracket";
    case TokenKind::Whitespace:
        return "Whitespace";
    case TokenKind::EscapedSpace:
        return "EscapedSpace";
    case TokenKind::CommentStart:
        return "CommentStart";
    case TokenKind::Newline:
        return "Newline";
    case TokenKind::Word:
        return "Word";
    case TokenKind::Variable:
        return "Variable";
    case TokenKind::DurationLiteral:
        return "DurationLiteral";
    case TokenKind::Number:
        return "Number";
    case TokenKind::Other:
        return "Other";
    }
    return QString::number(static_cast<int>(kind));
}

// "Kind:text" per token.
QStringList tokens_of(const QString& text) {
    QStringList tokens;
    quorvel::cut_tokens(
        text, [&tokens](TokenKind kind, const QString& token) { tokens << kind_name(kind) + ':' + token; });
    return tokens;
}

// The tokeniser as the language defines it: after every character the whole buffer is tested
// against every kind again, and the longest complete kind wins, the lowest kind among equals.
QStringList reference_tokens(const QString& text) {
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto is_letter = [&](QChar c) { return letters.contains(c); };
    const auto is_digit = [](QChar c) { return c >= '0' && c <= '9'; };
    const auto is_identifier = [&](QChar c) { return is_letter(c) || is_digit(c) || c == '_'; };
    const auto all = [](QStringView s, auto predicate) { return std::all_of(s.begin(), s.end(), predicate); };
    const QString singles = ",:;.-_*/{}()[]";

    QStringList tokens;
    QString buffer;
    std::array<int, 25> lengths{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        buffer += text[i].toLower();
        const QStringView b(buffer);
        bool matched = false;
        const auto record = [&](TokenKind kind) {
            lengths[static_cast<int>(kind)] = int(b.size());
            matched = true;
        };
        if (b[0] == '$' && (b.size() == 1 || (is_letter(b[1]) && all(b.mid(1), is_identifier)))) {
            record(TokenKind::Variable);
        }
        if (is_letter(b[0]) && all(b, is_identifier)) {
            record(TokenKind::Word);
        }
        if (b.size() >= 2 && QStringView(u"smh").contains(b.back()) && all(b.chopped(1), is_digit)) {
            record(TokenKind::DurationLiteral);
        }
        if (all(b, is_digit)) {
            record(TokenKind::Number);
        }
        if (b == u"\\" || b == u"\\ ") {
            record(TokenKind::EscapedSpace);
        }
        if (b == u"/" || b == u"//") {
            record(TokenKind::CommentStart);
        }
        if (b.size() == 1) {
            const QChar c = b[0];
            if (c == ' ' || c == '\r' || c == '\t') {
                record(TokenKind::Whitespace);
            } else if (c == '\n') {
                record(TokenKind::Newline);
            } else if (singles.contains(c)) {
                record(static_cast<TokenKind>(singles.indexOf(c) + 1));
            } else {
                record(TokenKind::Other);
            }
        }
        if (matched && i + 1 < text.size()) {
            continue;
        }
        if (!matched) {
            buffer.chop(1);
            --i;
        }
        const auto best = std::max_element(lengths.begin(), lengths.end());
        tokens << kind_name(static_cast<TokenKind>(best - lengths.begin())) + ':' + buffer;
        buffer.clear();
        lengths.fill(0);
    }
    return tokens;
}

} // namespace

class RuleTokenizerTest : public QObject {
    Q_OBJECT

private slots:
    void cuts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("words in any case")
            << "Proxify TCP" << QStringList{"Word:proxify", "Whitespace: ", "Word:tcp"};
        QTest::newRow("variable in capitals") << "$Game_Files1" << QStringList{"Variable:$game_files1"};
        QTest::newRow("duration") << "10s" << QStringList{"DurationLiteral:10s"};
        QTest::newRow("minutes, hours")
            << "5m 1H" << QStringList{"DurationLiteral:5m", "Whitespace: ", "DurationLiteral:1h"};
        QTest::newRow("number then word") << "10x" << QStringList{"Number:10", "Word:x"};
        QTest::newRow("duration then word") << "10sec" << QStringList{"DurationLiteral:10s", "Word:ec"};
        QTest::newRow("duration, semicolon") << "30s;" << QStringList{"DurationLiteral:30s", "Semicolon:;"};
        QTest::newRow("number, semicolon") << "30;" << QStringList{"Number:30", "Semicolon:;"};
        QTest::newRow("underscores inside a word") << "tcp_bridges" << QStringList{"Word:tcp_bridges"};
        QTest::newRow("leading underscore") << "_a" << QStringList{"Underscore:_", "Word:a"};
        QTest::newRow("hyphenated name") << "a-b" << QStringList{"Word:a", "Minus:-", "Word:b"};
        QTest::newRow("IPv4 prefix") << "192.0.2.0/24" << QStringList{"Number:192", "Dot:.",    "Number:0",
                                                                      "Dot:.",      "Number:2", "Dot:.",
                                                                      "Number:0",   "Slash:/",  "Number:24"};
        QTest::newRow("backslash, letter") << "\\a" << QStringList{"EscapedSpace:\\", "Word:a"};
        QTest::newRow("backslash, space, letter") << "\\ a" << QStringList{"EscapedSpace:\\ ", "Word:a"};
        QTest::newRow("backslash, two spaces") << "\\  " << QStringList{"EscapedSpace:\\ ", "Whitespace: "};
        QTest::newRow("dollar, digit") << "$1" << QStringList{"Variable:$", "Number:1"};
        QTest::newRow("dollar alone") << "$" << QStringList{"Variable:$"};
        QTest::newRow("dollar, underscore") << "$_a" << QStringList{"Variable:$", "Underscore:_", "Word:a"};
        QTest::newRow("three slashes") << "///" << QStringList{"CommentStart://", "Slash:/"};
        QTest::newRow("comment then word") << "//x" << QStringList{"CommentStart://", "Word:x"};
        QTest::newRow("non-ASCII") << "caf\u00C9" << QStringList{"Word:caf", "Other:\u00e9"};
        QTest::newRow("ends in a word") << "pass abc" << QStringList{"Word:pass", "Whitespace: ", "Word:abc"};
        QTest::newRow("one token per blank")
            << " \t\r\n"
            << QStringList{"Whitespace: ", "Whitespace:\t", "Whitespace:\r", "Newline:\n"};
        QTest::newRow("punctuation") << ",:;.-*{}()[]"
                                     << QStringList{"Comma:,",      "Colon::",       "Semicolon:;",
                                                    "Dot:.",        "Minus:-",       "Asterisk:*",
                                                    "LeftBrace:{",  "RightBrace:}",  "LeftParen:(",
                                                    "RightParen:)", "LeftBracket:[", "RightBracket:]"};
        QTest::newRow("other characters") << "@#" << QStringList{"Other:@", "Other:#"};
    }

    void cuts() {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(tokens_of(text), tokens);
        QCOMPARE(reference_tokens(text), tokens);
    }

    // The reader keeps a few flags per token where the language re-tests the whole token after
    // every character; both must cut every text alike.
    void cutsLikeTheReference() {
        const QString alphabet = QStringLiteral("aZq09s_m$h\\ /\n\r\t;:,.-*{}()[]@\u00e9\u0130");
        std::mt19937 random(20240611);
        std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
        std::uniform_int_distribution<int> length(1, 24);
        for (int round = 0; round < 5000; ++round) {
            QString text;
            for (int i = length(random); i > 0; --i) {
                text += alphabet[pick(random)];
            }
            const QStringList ours = tokens_of(text);
            const QStringList reference = reference_tokens(text);
            if (ours != reference) {
                QCOMPARE(ours, reference);
            }
        }
    }

    void longTokensAreWhole() {
        const QString word = "a" + QString(64 * 1024 - 1, 'b');
        const QStringList tokens = tokens_of(word.toUpper() + ";");
        QCOMPARE(tokens.size(), 2);
        QCOMPARE(tokens[0], "Word:" + word);
        QCOMPARE(tokens[1], "Semicolon:;");
    }

    void refusedTokenEndsTheParse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("statements");
        QTest::newRow("stray semicolon") << ";"
                                         << "Cannot parse token: ;" << 0;
        QTest::newRow("after a statement") << "pass {} ; drop {}"
                                           << "Cannot parse token: ;" << 1;
        QTest::newRow("number at the top") << "pass {}\n42"
                                           << "Cannot parse token: 42" << 1;
        QTest::newRow("non-ASCII at the top") << "\u00e9"
                                              << "Cannot parse token: \u00e9" << 0;
    }

    // The root sees every token up to the refused one and nothing after it.
    void refusedTokenEndsTheParse() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, statements);
        quorvel::ParseContext context;
        quorvel::Root root(context);
        try {
            quorvel::feed_tokens(text, root);
            QFAIL("accepted");
        } catch (const std::invalid_argument& error) {
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
        QCOMPARE(int(root.children.size()), statements);
    }
};

QTEST_APPLESS_MAIN(RuleTokenizerTest)
#include "tst_rule_tokenizer.moc"
