#include "client/app/script_fallbacks.h"

#include <QFont>
#include <QStringList>

namespace quorvel {

void add_script_fallbacks() {
    // Arabic in Regular and Bold, from fonts-noto-ui-core, which the package depends on; drawn
    // for interfaces, so its lines fit the same heights as the Latin ones.
    const QStringList fallbacks{QStringLiteral("Noto Sans Arabic UI")};
    for (const QString& family : {QStringLiteral("Inter"), QStringLiteral("League Spartan")}) {
        QFont::insertSubstitutions(family, fallbacks);
    }
}

} // namespace quorvel
