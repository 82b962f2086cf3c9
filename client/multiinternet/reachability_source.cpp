#include "client/multiinternet/reachability_source.h"

#include "client/app/log.h"

namespace quorvel {

namespace {

class SystemReachability : public ReachabilitySource {
public:
    explicit SystemReachability(QNetworkInformation* information) : information(information) {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &ReachabilitySource::reachabilityChanged);
    }
    [[nodiscard]] QNetworkInformation::Reachability reachability() const override {
        return information->reachability();
    }

private:
    QNetworkInformation* information;
};

} // namespace

std::shared_ptr<ReachabilitySource> make_system_reachability() {
    if (!QNetworkInformation::loadDefaultBackend()) {
        log_warning("[NetworkInterfacesModel] Network failed to load QNetworkInformation backend");
        return nullptr;
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    if (information == nullptr) {
        log_warning("[NetworkInterfacesModel] QNetworkInformation instance is null");
        return nullptr;
    }
    return std::make_shared<SystemReachability>(information);
}

} // namespace quorvel

#include "moc_reachability_source.cpp"
