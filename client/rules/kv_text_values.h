#pragma once

#include "client/rules/expression.h"

#include <QString>

#include <vector>

namespace quorvel::kv_list {

// A comma-separated list of texts. Spaces never reach a value, so "\ " stands for one; a variable
// stands for all its values, and text written right after it extends the variable's last value.
class StringList : public Expression {
public:
    explicit StringList(ParseContext& context);
    FeedResult feed(TokenKind kind, const QString& text) override;

    // Never empty: an empty value is one empty text, and a trailing comma adds one.
    std::vector<QString> items;
};

// "file": executable-name patterns with at most one "*". A later "file" key of the same
// statement replaces the earlier patterns.
class Files final : public StringList {
public:
    using StringList::StringList;
    void export_into(ProxyRule& rule) const override;
};

// "domain_name": the names of all such keys of a statement accumulate.
class DomainNames final : public StringList {
public:
    using StringList::StringList;
    void export_into(ProxyRule& rule) const override;
};

// "name": the first text only.
class DSName final : public StringList {
public:
    using StringList::StringList;
    void export_into(ProxyRule& rule) const override;
};

// "alias": the first text only.
class DSAlias final : public StringList {
public:
    using StringList::StringList;
    void export_into(ProxyRule& rule) const override;
};

} // namespace quorvel::kv_list
