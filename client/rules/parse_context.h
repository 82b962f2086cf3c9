#pragma once

#include "client/apps/datacenter.h"
#include "client/rules/ip_groups.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace quorvel {

// What the nodes of one parse share: the variables defined so far and the tables that values
// look ids up in. Lives for one parse.
struct ParseContext {
    // By name with its leading "$"; a name defined twice holds the values of both definitions.
    QHash<QString, QList<QString>> variables;
    // Only read; either may be empty.
    std::shared_ptr<const Datacenters> datacenters;
    std::shared_ptr<const IpGroups> ip_groups;

    // The values of a variable reference (the token text, "$" included). Throws
    // std::runtime_error "Variable `<token>` is undefined" for a name not defined before.
    [[nodiscard]] const QList<QString>& variable(const QString& token) const;
};

} // namespace quorvel
