#include "client/app/platform_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Deeper than any refusal nests its reasons; a bound against a text that matches itself.
constexpr int nesting_limit = 4;

struct Pattern {
    const char* source = nullptr;
    QRegularExpression expression;
    // The value numbers in the order of the expression's groups.
    std::vector<int> numbers;
    qsizetype written = 0;
};

Pattern make_pattern(const char* source) {
    const QString text = QString::fromUtf8(source);
    Pattern pattern;
    pattern.source = source;
    QString expression = QStringLiteral("^");
    std::vector<bool> seen(10, false);
    qsizetype literal_start = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        const QChar number = text[at + 1];
        if (text[at] != QLatin1Char('%') || number < QLatin1Char('1') || number > QLatin1Char('9')) {
            continue;
        }
        const QString literal = text.mid(literal_start, at - literal_start);
        expression += QRegularExpression::escape(literal);
        pattern.written += literal.size();
        const int value = number.digitValue();
        if (seen[std::size_t(value)]) {
            expression += QStringLiteral("\\k<v%1>").arg(value);
        } else {
            seen[std::size_t(value)] = true;
            expression += QStringLiteral("(?<v%1>.+?)").arg(value);
            pattern.numbers.push_back(value);
        }
        literal_start = at + 2;
        ++at;
    }
    const QString tail = text.mid(literal_start);
    expression += QRegularExpression::escape(tail) + QStringLiteral("$");
    pattern.written += tail.size();
    pattern.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The most written first: where two texts match, the one with more of its own words is the one.
const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> made = [] {
        std::vector<Pattern> all;
        for (const char* source : platform_texts()) {
            Pattern pattern = make_pattern(source);
            // A text of values and punctuation alone would take any text for its own.
            if (pattern.written > 0 &&
                std::any_of(source, source + std::char_traits<char>::length(source),
                            [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
                all.push_back(std::move(pattern));
            }
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const Pattern& a, const Pattern& b) { return a.written > b.written; });
        return all;
    }();
    return made;
}

QString shown(const QString& text, int depth);

// A text that no marked text makes whole is most often several put together: the texts of several
// sources joined (a refusal and the advice that goes with it, the refusals of several devices), or
// what failed and the system's words for why ("MTU of qvtun0: Invalid argument"). Each part is
// shown in the user's language, the joints with the language's own punctuation. Each part is
// shorter than the whole, so this ends.
QString shown_parts(const QString& text, int depth) {
    struct Joint {
        QString separator;
        const char* marked;
    };
    static const Joint joints[] = {
        {QStringLiteral("; "), QT_TRANSLATE_NOOP("platform", "%1; %2")},
        {QStringLiteral(": "), QT_TRANSLATE_NOOP("platform", "%1: %2")},
    };
    for (const Joint& joint : joints) {
        const qsizetype at = text.indexOf(joint.separator);
        if (at < 0) {
            continue;
        }
        const QString first = shown(text.left(at), depth);
        const QString rest = shown(text.mid(at + joint.separator.size()), depth);
        // arg() with both parts fills the joint in one pass: a part's own % stays as it is.
        const QString joined = QCoreApplication::translate("platform", joint.marked);
        if (!joined.contains(QStringLiteral("%1")) || !joined.contains(QStringLiteral("%2"))) {
            return first + joint.separator + rest;
        }
        return joined.arg(first, rest);
    }
    return text;
}

QString shown(const QString& text, int depth) {
    if (text.isEmpty() || depth > nesting_limit) {
        return text;
    }
    for (const Pattern& pattern : patterns()) {
        const QRegularExpressionMatch match = pattern.expression.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        std::vector<QString> values(10);
        for (const int number : pattern.numbers) {
            values[std::size_t(number)] = shown(match.captured(QStringLiteral("v%1").arg(number)), depth + 1);
        }
        // Filled by hand rather than by arg(): a value may hold a % of its own.
        const QString translated = QCoreApplication::translate("platform", pattern.source);
        QString out;
        out.reserve(translated.size() + text.size());
        for (qsizetype at = 0; at < translated.size(); ++at) {
            const QChar number = at + 1 < translated.size() ? translated[at + 1] : QChar();
            if (translated[at] == QLatin1Char('%') && number >= QLatin1Char('1') &&
                number <= QLatin1Char('9')) {
                out += values[std::size_t(number.digitValue())];
                ++at;
            } else {
                out += translated[at];
            }
        }
        return out;
    }
    return shown_parts(text, depth);
}

} // namespace

QString shown_platform_text(std::string_view text) {
    return shown(QString::fromUtf8(text.data(), qsizetype(text.size())), 0);
}

} // namespace quorvel
