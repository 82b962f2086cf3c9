#include "client/services/mixpanel_client.h"

#include "client/app/log.h"

#include <QStringList>

namespace quorvel {

void MixpanelClient::sendPreLogin(const QString& event, const Properties& properties) {
    if (!logging_enabled()) {
        return;
    }
    // Property values may name the user: only their names go to the log.
    QStringList names;
    for (const auto& property : properties) {
        names.append(property.first);
    }
    log_info(QStringLiteral("[Analytics] Not sent (no event service): %1 (%2)")
                 .arg(event, names.join(QStringLiteral(", ")))
                 .toStdString());
}

} // namespace quorvel
