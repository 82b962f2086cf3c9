#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace quorvel {

// Analytics events. Until the event service lands, events are logged instead of sent.
class MixpanelClient : public QObject {
    Q_OBJECT

public:
    using Properties = std::vector<std::pair<QString, QString>>;

    explicit MixpanelClient(QObject* parent = nullptr);

    // A property that every later event of the session carries; a key given again replaces its
    // value.
    void addCommonProperty(const QString& key, const QString& value);
    [[nodiscard]] const Properties& commonProperties() const noexcept { return common_properties; }

    // Queues one event of the logged-in session; a later pair with the same key replaces an
    // earlier one. Never fails towards the caller.
    void track(const std::string& event, const Properties& properties);

    // Merges the pairs into the user's profile properties still to be sent; a later pair with the
    // same key replaces an earlier one.
    void profileSet(const Properties& properties);
    [[nodiscard]] const Properties& pendingProfile() const noexcept { return pending_profile; }

    // Sends one event at once, without a login; failures are only logged.
    static void sendPreLogin(const QString& event, const Properties& properties);

private:
    Properties common_properties;
    Properties pending_profile;
};

} // namespace quorvel
