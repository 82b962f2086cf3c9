#pragma once

#include "client/app/step_timer.h"
#include "client/controllers/async_controller.h"
#include "client/models/game_page_network_interfaces_model.h"
#include "client/multiinternet/address_renewal.h"
#include "client/multiinternet/metric_store.h"

#include <QJsonArray>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform {
class InterfaceMetrics;
}

namespace quorvel {

class NetworkInterface;
class NetworkInterfacesModel;

// The views' way into multi-internet: the switch, the discovered interfaces in priority order as
// one JSON array, their selection and priorities, and the renewal of the IP addresses. GUI thread;
// only the renewal's commands run on a worker.
class MultiInternetController : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enableMultiInternet READ enableMultiInternet WRITE setEnableMultiInternet RESET
                   resetEnableMultiInternet NOTIFY enableMultiInternetChanged)
    Q_PROPERTY(bool ipAddressRenewNeeded READ ipAddressRenewNeeded WRITE setIpAddressRenewNeeded NOTIFY
                   ipAddressRenewNeededChanged)
    Q_PROPERTY(quorvel::GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel READ
                   gamePageNetworkInterfacesModel CONSTANT)
    Q_PROPERTY(
        QJsonArray networkInterfacesModel READ networkInterfacesModel NOTIFY networkInterfacesModelChanged)
    Q_PROPERTY(bool hasOneInterfaceEnabled READ hasOneInterfaceEnabled NOTIFY hasOneInterfaceEnabledChanged)
    Q_PROPERTY(QString priorityError READ priorityError NOTIFY priorityErrorChanged)

public:
    // What the controller reaches outside itself; each empty member takes the application's or
    // the system's.
    struct Environment {
        NetworkInterfacesModel* interfaces = nullptr;
        GamePageNetworkInterfacesModel* gamePageModel = nullptr;
        std::function<bool()> multiInternetEnabled;
        std::function<void(bool)> setMultiInternetEnabled;
        // Nothing: the metrics changed through the capture helper, which puts them back once the
        // program has ended.
        std::shared_ptr<platform::InterfaceMetrics> metrics;
        // Nothing: "interface_metrics.json" in the data directory.
        std::optional<MetricStore> store;
        AddressRenewalTools renewal;
        // Tells the user that renewal cannot run here; empty: the snack bar.
        std::function<void(const QString& message)> renewalUnavailable;
        StepTimerFactory timers = make_qt_step_timer;
    };

    // The application object's; its interfaces model must exist.
    explicit MultiInternetController(QObject* parent = nullptr);
    MultiInternetController(Environment environment, QObject* parent);
    ~MultiInternetController() override;

    [[nodiscard]] bool enableMultiInternet() const;
    void setEnableMultiInternet(bool val);
    void resetEnableMultiInternet();
    [[nodiscard]] bool ipAddressRenewNeeded() const noexcept { return renew_needed; }
    void setIpAddressRenewNeeded(bool value);
    [[nodiscard]] GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel() const noexcept {
        return environment.gamePageModel;
    }
    [[nodiscard]] QJsonArray networkInterfacesModel() const { return interfaces_json; }
    [[nodiscard]] bool hasOneInterfaceEnabled() const noexcept { return has_one_interface_enabled; }
    // Why the system refused the last priorities given; empty when they were set.
    [[nodiscard]] QString priorityError() const { return priority_error; }

    Q_INVOKABLE void enableNetworkInterface(const QString& hardware_address, bool enable);
    // `priorities`: hardware address → 1..the number of interfaces; every interface needs one.
    // True when every metric was set; the views' list is rebuilt once the priorities validated.
    Q_INVOKABLE bool setNetworkInterfacesPriorities(const QVariantMap& priorities);
    Q_INVOKABLE void renewIpAddresses();
    Q_INVOKABLE void restartInterfacesDiscovery();
    Q_INVOKABLE void stopInterfacesDiscovery();
    Q_INVOKABLE QStringList getEnabledInterfaces() const;

    // Gives each listed interface the metric stored for its hardware address, so that a chosen
    // order outlives a restart of the computer; runs at the end of each discovery.
    void applyStoredMetrics();

signals:
    void enableMultiInternetChanged(bool value);
    void hasOneInterfaceEnabledChanged(bool value);
    void networkInterfacesModelChanged(const QJsonArray& value);
    void ipAddressRenewNeededChanged(bool value);
    void priorityErrorChanged();
    void finished();

private:
    [[nodiscard]] std::unordered_map<unsigned, std::uint32_t> readInterfaceMetrics() const;
    // Empty when set, else why not.
    std::string setInterfaceMetric(bool ipv6, const NetworkInterface& iface, std::uint32_t metric) const;
    void setPriorityError(const QString& error);
    void rebuildInterfacesJson();
    void onRenewalEnded(const QString& error);
    void onSettled();

    Environment environment;
    bool has_one_interface_enabled = false;
    bool renew_needed = false;
    bool renew_in_progress = false;
    bool discovery_restart_pending = false;
    QJsonArray interfaces_json;
    QString priority_error;
    std::unique_ptr<StepTimer> settle_timer;
};

} // namespace quorvel
