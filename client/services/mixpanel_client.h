#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

// Analytics events. Until the event service lands this holds only the pre-login send, which
// logs the event instead of sending it.
class MixpanelClient {
public:
    using Properties = std::vector<std::pair<QString, QString>>;

    // Sends one event at once, without a login; failures are only logged.
    static void sendPreLogin(const QString& event, const Properties& properties);
};

} // namespace quorvel
