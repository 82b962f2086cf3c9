#pragma once

#include <QNetworkInformation>
#include <QObject>

namespace quorvel {

// The two network changes the profile controller follows, with QNetworkInformation's signatures.
// The platform's instance forwards its own signals here; tests emit them directly, since
// QNetworkInformation cannot be made without a platform backend.
class NetworkChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Forwards the changes `information` reports; the result is a child of `parent`.
    [[nodiscard]] static NetworkChanges* forward(QNetworkInformation& information, QObject* parent);

signals:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
    void transportMediumChanged(QNetworkInformation::TransportMedium medium);
};

} // namespace quorvel
