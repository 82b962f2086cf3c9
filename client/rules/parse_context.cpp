#include "client/rules/parse_context.h"

#include <stdexcept>

namespace quorvel {

const QList<QString>& ParseContext::variable(const QString& token) const {
    const auto found = variables.constFind(token);
    if (found == variables.constEnd()) {
        throw std::runtime_error("Variable `" + token.toStdString() + "` is undefined");
    }
    return *found;
}

} // namespace quorvel
