#include "client/rules/tokenizer.h"

#include "client/rules/expression.h"

#include <stdexcept>

namespace quorvel {

namespace {

constexpr bool is_letter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

constexpr bool is_digit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool is_identifier(char16_t c) {
    return is_letter(c) || is_digit(c) || c == u'_';
}

constexpr bool is_duration_suffix(char16_t c) {
    return c == u's' || c == u'm' || c == u'h';
}

// The kind of a character that stands alone.
constexpr TokenKind single_kind(char16_t c) {
    switch (c) {
    case u' ':
    case u'\r':
    case u'\t':
        return TokenKind::Whitespace;
    case u'\n':
        return TokenKind::Newline;
    case u',':
        return TokenKind::Comma;
    case u':':
        return TokenKind::Colon;
    case u';':
        return TokenKind::Semicolon;
    case u'.':
        return TokenKind::Dot;
    case u'-':
        return TokenKind::Minus;
    case u'_':
        return TokenKind::Underscore;
    case u'*':
        return TokenKind::Asterisk;
    case u'/':
        return TokenKind::Slash;
    case u'{':
        return TokenKind::LeftBrace;
    case u'}':
        return TokenKind::RightBrace;
    case u'(':
        return TokenKind::LeftParen;
    case u')':
        return TokenKind::RightParen;
    case u'[':
        return TokenKind::LeftBracket;
    case u']':
        return TokenKind::RightBracket;
    default:
        return TokenKind::Other;
    }
}

constexpr TokenKind lower_kind(TokenKind a, TokenKind b) {
    return static_cast<std::int32_t>(a) <= static_cast<std::int32_t>(b) ? a : b;
}

// The token being read. A token ends before the first character after which its text is no
// complete token of any kind; its kind is then the lowest kind that the whole text is. Each
// multi-character kind is a prefix-closed test or decided by the last character, so a few flags
// updated per character answer what testing the whole text again would.
class TokenReader {
public:
    // Starts a token with its first character; one character is always a token. It may also be a
    // whole multi-character kind, and the lowest kind wins: a lone "/" is a Slash, a lone "\" an
    // EscapedSpace, a lone "$" a Variable.
    void start(char16_t c) {
        length_ = 1;
        first_ = c;
        all_digits_ = is_digit(c);
        word_ = is_letter(c);
        variable_ = c == u'$';
        kind_ = single_kind(c);
        if (c == u'\\') {
            kind_ = lower_kind(kind_, TokenKind::EscapedSpace);
        } else if (c == u'/') {
            kind_ = lower_kind(kind_, TokenKind::CommentStart);
        } else if (word_) {
            kind_ = lower_kind(kind_, TokenKind::Word);
        } else if (variable_) {
            kind_ = lower_kind(kind_, TokenKind::Variable);
        } else if (all_digits_) {
            kind_ = lower_kind(kind_, TokenKind::Number);
        }
    }

    // Whether the token goes on with `c`; when not, the token is unchanged and ends before it.
    bool extend(char16_t c) {
        const bool second = length_ == 1;
        const bool duration = all_digits_ && is_duration_suffix(c);
        const bool all_digits = all_digits_ && is_digit(c);
        const bool word = word_ && is_identifier(c);
        const bool variable = variable_ && (second ? is_letter(c) : is_identifier(c));
        const bool escaped_space = second && first_ == u'\\' && c == u' ';
        const bool comment_start = second && first_ == u'/' && c == u'/';

        // In increasing kind order, so the first match is the lowest kind.
        TokenKind kind;
        if (escaped_space) {
            kind = TokenKind::EscapedSpace;
        } else if (comment_start) {
            kind = TokenKind::CommentStart;
        } else if (word) {
            kind = TokenKind::Word;
        } else if (variable) {
            kind = TokenKind::Variable;
        } else if (duration) {
            kind = TokenKind::DurationLiteral;
        } else if (all_digits) {
            kind = TokenKind::Number;
        } else {
            return false;
        }
        ++length_;
        all_digits_ = all_digits;
        word_ = word;
        variable_ = variable;
        kind_ = kind;
        return true;
    }

    [[nodiscard]] qsizetype length() const { return length_; }
    [[nodiscard]] TokenKind kind() const { return kind_; }

private:
    qsizetype length_ = 0;
    char16_t first_ = 0;
    // Whether the text so far is all digits, a word, a variable.
    bool all_digits_ = false;
    bool word_ = false;
    bool variable_ = false;
    TokenKind kind_ = TokenKind::Other;
};

} // namespace

void cut_tokens(const QString& text, const TokenSink& sink) {
    // Lower-cased one unit at a time: QString::toLower would apply multi-unit mappings.
    QString lowered(text.size(), Qt::Uninitialized);
    QChar* out = lowered.data();
    for (const QChar c : text) {
        *out++ = c.toLower();
    }
    const QChar* units = lowered.constData();

    TokenReader reader;
    qsizetype start = 0;
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        if (i == start) {
            reader.start(units[i].unicode());
        } else if (!reader.extend(units[i].unicode())) {
            sink(reader.kind(), lowered.mid(start, reader.length()));
            start = i;
            reader.start(units[i].unicode());
        }
    }
    if (start < lowered.size()) {
        sink(reader.kind(), lowered.mid(start));
    }
}

void feed_tokens(const QString& text, Expression& root) {
    cut_tokens(text, [&root](TokenKind kind, const QString& token) {
        const FeedResult result = root.feed(kind, token);
        if (!result.ok || !result.consumed) {
            throw std::invalid_argument("Cannot parse token: " + token.toStdString());
        }
    });
}

} // namespace quorvel
