#pragma once

#include <QNetworkInformation>
#include <QObject>

#include <memory>

namespace quorvel {

// The system's own opinion of whether the computer reaches the Internet. GUI thread.
class ReachabilitySource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual QNetworkInformation::Reachability reachability() const = 0;

signals:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
};

// Qt's network-information backend; null, with the log's warning, when none loads.
[[nodiscard]] std::shared_ptr<ReachabilitySource> make_system_reachability();

} // namespace quorvel
