#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <QPointer>

namespace quorvel {

// The two network changes the profile controller and the ping rule monitor follow, with
// QNetworkInformation's signatures. The platform's instance forwards its own signals here; tests
// emit them directly, since QNetworkInformation cannot be made without a platform backend.
class NetworkChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Forwards the changes `information` reports; the result is a child of `parent`.
    [[nodiscard]] static NetworkChanges* forward(QNetworkInformation& information, QObject* parent);

    // Whether the current network is metered: the forwarded information's answer (always false
    // with backends that cannot tell), otherwise the value a test set.
    [[nodiscard]] bool isMetered() const;
    void setMetered(bool metered) noexcept { metered_ = metered; }

signals:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
    void transportMediumChanged(QNetworkInformation::TransportMedium medium);

private:
    QPointer<QNetworkInformation> information;
    bool metered_ = false;
};

} // namespace quorvel
