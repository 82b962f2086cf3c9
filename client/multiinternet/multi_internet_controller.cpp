#include "client/multiinternet/multi_internet_controller.h"

#include "client/app/data_directory.h"
#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/platform_text.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/multiinternet/network_interface.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "platform/helper_client/helper_machine_settings.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Of an interface without a default route, so that it sorts after the ones the user ordered.
constexpr std::uint32_t unknown_metric = 25;
// The lowest metric given: priority 1 becomes 10.
constexpr std::uint32_t metric_offset = 9;
constexpr std::chrono::milliseconds settle_time{2000};

MultiInternetController::Environment application_environment() {
    MultiInternetController::Environment environment;
    QuorvelApp* app = QuorvelApp::instance();
    if (app != nullptr) {
        environment.interfaces = app->networkInterfacesModel();
        environment.gamePageModel = app->gamePageNetworkInterfacesModel();
        environment.multiInternetEnabled = [app] { return app->multiInternetEnabled(); };
        environment.setMultiInternetEnabled = [app](bool value) { app->setMultiInternetEnabled(value); };
    }
    return environment;
}

QString first_address_of(const NetworkInterface& iface, bool v6) {
    for (const InterfaceAddress& entry : iface.addresses) {
        if (entry.address.is_v6() == v6) {
            return QString::fromStdString(entry.address.to_string());
        }
    }
    return {};
}

// A whole number from 1 to `count`, or nothing.
std::optional<int> priority_of(const QVariant& value, std::size_t count) {
    bool converted = false;
    const double number = value.toDouble(&converted);
    if (!converted || !std::isfinite(number) || number != std::floor(number) || number < 1 ||
        number > static_cast<double>(count)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

} // namespace

MultiInternetController::MultiInternetController(QObject* parent)
    : MultiInternetController(application_environment(), parent) {
    if (QuorvelApp* app = QuorvelApp::instance(); app != nullptr) {
        connect(app, &QuorvelApp::enableMultiInternetChanged, this,
                &MultiInternetController::enableMultiInternetChanged);
    }
}

MultiInternetController::MultiInternetController(Environment given, QObject* parent)
    : AsyncController(parent)
    , environment(std::move(given)) {
    if (!environment.metrics) {
        environment.metrics = platform::make_helper_interface_metrics();
    }
    if (!environment.store) {
        environment.store.emplace(std::filesystem::path(data_directory_path().toStdString()) /
                                  "interface_metrics.json");
    }
    if (!environment.renewalUnavailable) {
        environment.renewalUnavailable = [](const QString& message) {
            if (ErrorInterface* errors = ErrorInterface::instance(); errors != nullptr) {
                emit errors->displaySnackbar(QCoreApplication::translate("MultiInternet", "Multi Internet"),
                                             message, QStringLiteral("warning"));
            }
        };
    }
    settle_timer = environment.timers(this, [this] { onSettled(); });
    if (environment.interfaces == nullptr) {
        return;
    }
    connect(environment.interfaces, &NetworkInterfacesModel::interfaceFound, this,
            [](const std::shared_ptr<NetworkInterface>& iface) {
                log_debug("Multi-internet interface found: " + iface->hardwareAddress.toStdString() + " (" +
                          iface->name.toStdString() +
                          "), enabled=" + (iface->useInMultiInternet() ? "1" : "0"));
            });
    connect(environment.interfaces, &NetworkInterfacesModel::finished, this, [this] {
        // An interface that came back (or the computer restarted) lost the metric the user chose.
        applyStoredMetrics();
        rebuildInterfacesJson();
        emit finished();
    });
}

MultiInternetController::~MultiInternetController() {
    waitForWrites();
}

bool MultiInternetController::enableMultiInternet() const {
    return environment.multiInternetEnabled && environment.multiInternetEnabled();
}

void MultiInternetController::setEnableMultiInternet(bool val) {
    if (environment.setMultiInternetEnabled) {
        environment.setMultiInternetEnabled(val);
    }
}

void MultiInternetController::resetEnableMultiInternet() {
    if (enableMultiInternet()) {
        setProperty("enableMultiInternet", false);
    }
}

void MultiInternetController::setIpAddressRenewNeeded(bool value) {
    if (value != renew_needed) {
        renew_needed = value;
        emit ipAddressRenewNeededChanged(value);
    }
}

void MultiInternetController::enableNetworkInterface(const QString& hardware_address, bool enable) {
    if (environment.interfaces != nullptr) {
        environment.interfaces->setInterfaceEnabled(hardware_address, enable);
    }
    rebuildInterfacesJson();
}

QStringList MultiInternetController::getEnabledInterfaces() const {
    if (!enableMultiInternet() || environment.interfaces == nullptr) {
        return {};
    }
    return environment.interfaces->enabledInterfaceNames();
}

void MultiInternetController::restartInterfacesDiscovery() {
    if (renew_in_progress) {
        log_debug("Discovery requested during IP renew \u2014 scheduling deferred restart.");
        discovery_restart_pending = true;
        return;
    }
    discovery_restart_pending = false;
    if (environment.interfaces != nullptr) {
        environment.interfaces->stopDiscovery(false);
        environment.interfaces->startDiscovery(false, false);
    }
}

void MultiInternetController::stopInterfacesDiscovery() {
    if (environment.interfaces != nullptr) {
        environment.interfaces->stopDiscovery(false);
    }
}

std::unordered_map<unsigned, std::uint32_t> MultiInternetController::readInterfaceMetrics() const {
    std::string error;
    auto metrics = environment.metrics->read(error);
    if (!metrics) {
        log_error("Getting interfaces metrics failed: " + error);
        return {};
    }
    return std::move(*metrics);
}

std::string MultiInternetController::setInterfaceMetric(bool ipv6, const NetworkInterface& iface,
                                                        std::uint32_t metric) const {
    std::string error;
    if (environment.metrics->set(ipv6 ? platform::AddressFamily::ipv6 : platform::AddressFamily::ipv4,
                                 static_cast<unsigned>(iface.index), metric, error)) {
        return {};
    }
    log_error("Setting interface #" + std::to_string(iface.index) + " (#" + (ipv6 ? "IPv6" : "IPv4") +
              ") metric to " + std::to_string(metric) + " failed: " + error);
    return error.empty() ? std::string("the system refused the change") : error;
}

void MultiInternetController::setPriorityError(const QString& error) {
    if (error != priority_error) {
        priority_error = error;
        emit priorityErrorChanged();
    }
}

void MultiInternetController::rebuildInterfacesJson() {
    const auto metrics = readInterfaceMetrics();
    struct Entry {
        std::size_t position;
        std::int32_t index;
        std::uint32_t metric;
    };
    std::vector<Entry> entries;
    int enabled = 0;
    if (environment.interfaces != nullptr) {
        const auto& list = environment.interfaces->interfaces();
        for (std::size_t position = 0; position < list.size(); ++position) {
            const auto found = metrics.find(static_cast<unsigned>(list[position]->index));
            entries.push_back(
                {position, list[position]->index, found == metrics.end() ? unknown_metric : found->second});
            enabled += list[position]->useInMultiInternet() ? 1 : 0;
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& left, const Entry& right) {
        return left.metric != right.metric ? left.metric < right.metric : left.index < right.index;
    });
    QJsonArray array;
    int priority = 0;
    for (const Entry& entry : entries) {
        const NetworkInterface& iface = *environment.interfaces->interfaces()[entry.position];
        array.append(QJsonObject{
            {QStringLiteral("index"), iface.index},
            {QStringLiteral("name"), iface.name},
            {QStringLiteral("device"), iface.device},
            {QStringLiteral("macAddress"), iface.hardwareAddress},
            {QStringLiteral("enabled"), iface.useInMultiInternet()},
            {QStringLiteral("publicIPv4"), iface.publicIPv4},
            {QStringLiteral("publicIPv6"), iface.publicIPv6},
            {QStringLiteral("isp"), iface.isp},
            {QStringLiteral("hasInternet"), iface.hasInternet()},
            {QStringLiteral("metric"), static_cast<qint64>(entry.metric)},
            {QStringLiteral("priority"), ++priority},
            {QStringLiteral("ipv4"), first_address_of(iface, false)},
            {QStringLiteral("ipv6"), first_address_of(iface, true)},
        });
    }
    if ((enabled == 1) != has_one_interface_enabled) {
        has_one_interface_enabled = enabled == 1;
        emit hasOneInterfaceEnabledChanged(has_one_interface_enabled);
    }
    interfaces_json = array;
    emit networkInterfacesModelChanged(interfaces_json);
}

bool MultiInternetController::setNetworkInterfacesPriorities(const QVariantMap& priorities) {
    static const std::vector<std::shared_ptr<NetworkInterface>> none;
    const auto& list = environment.interfaces != nullptr ? environment.interfaces->interfaces() : none;
    setPriorityError({});
    std::vector<int> given(list.size(), 0);
    for (auto entry = priorities.cbegin(); entry != priorities.cend(); ++entry) {
        // Above the number of interfaces is no place in the order (and would overflow the metric).
        const auto priority = priority_of(entry.value(), list.size());
        if (!priority) {
            log_error("Invalid interface priority for " + entry.key().toStdString() + ": " +
                      entry.value().toString().toStdString());
            return false;
        }
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& iface) {
            return iface->hardwareAddress == entry.key();
        });
        if (found == list.end()) {
            log_error("Interface with mac address " + entry.key().toStdString() + " not found");
            return false;
        }
        given[static_cast<std::size_t>(found - list.begin())] = *priority;
    }
    if (std::find(given.begin(), given.end(), 0) != given.end()) {
        log_error("Not all the interfaces priorities have been specified");
        return false;
    }

    bool renew = false;
    int previous_first = -1;
    if (!interfaces_json.isEmpty()) {
        const QJsonValue index = interfaces_json.first().toObject().value(QStringLiteral("index"));
        if (index.isDouble() && index.toDouble() == std::floor(index.toDouble())) {
            previous_first = index.toInt();
        }
    }
    for (std::size_t position = 0; position < list.size(); ++position) {
        const NetworkInterface& iface = *list[position];
        const std::uint32_t metric = static_cast<std::uint32_t>(given[position]) + metric_offset;
        if (given[position] == 1 && iface.index != previous_first) {
            renew = true;
        }
        log_debug("Set interface " + iface.name.toStdString() + " (#" + std::to_string(iface.index) +
                  ") metric to " + std::to_string(metric));
        std::string error = setInterfaceMetric(false, iface, metric);
        if (error.empty()) {
            error = setInterfaceMetric(true, iface, metric);
        }
        if (!error.empty()) {
            setPriorityError(shown_platform_text(error));
            rebuildInterfacesJson();
            return false;
        }
        if (iface.hardwareAddress.isEmpty() || !environment.store->store(iface.hardwareAddress, metric)) {
            log_error("Cannot persist interface " + iface.name.toStdString() + " (#" +
                      std::to_string(iface.index) + ") priority across reboots");
        }
    }
    renew_needed = renew;
    emit ipAddressRenewNeededChanged(renew);
    rebuildInterfacesJson();
    return true;
}

void MultiInternetController::applyStoredMetrics() {
    if (environment.interfaces == nullptr) {
        return;
    }
    const auto stored = environment.store->load();
    for (const auto& iface : environment.interfaces->interfaces()) {
        const auto found = stored.constFind(iface->hardwareAddress);
        if (found != stored.cend()) {
            (void)setInterfaceMetric(false, *iface, *found);
            (void)setInterfaceMetric(true, *iface, *found);
        }
    }
}

void MultiInternetController::renewIpAddresses() {
    if (renew_in_progress) {
        return;
    }
    log_debug("Renewing IP addresses");
    renew_needed = false;
    renew_in_progress = true;
    emit ipAddressRenewNeededChanged(false);

    if (!address_renewal_available(environment.renewal)) {
        log_warning("IP address renewal is not available: NetworkManager does not run here");
        environment.renewalUnavailable(
            QStringLiteral("IP address renewal is not available on this platform"));
        onRenewalEnded({});
        return;
    }
    QStringList devices;
    if (environment.interfaces != nullptr) {
        for (const auto& iface : environment.interfaces->interfaces()) {
            devices << iface->name;
        }
    }
    AddressRenewalTools tools = environment.renewal;
    // The worker never touches the controller: the guard is only read back on the GUI thread,
    // where it drops the hand-back of a controller that went away meanwhile.
    QPointer<MultiInternetController> guard(this);
    // A pool task: its hand-over of the job is one that ThreadSanitizer sees, unlike the pool's own.
    (void)PoolTask::start([guard, tools = std::move(tools), devices = std::move(devices)] {
        QString error = renew_addresses(tools, devices);
        post_to_gui_thread(QCoreApplication::instance(), [guard, error = std::move(error)] {
            if (guard) {
                guard->onRenewalEnded(error);
            }
        });
    });
}

void MultiInternetController::onRenewalEnded(const QString& error) {
    if (!error.isEmpty()) {
        log_error("IP address renewal failed: " + error.toStdString());
    }
    settle_timer->start(settle_time);
}

void MultiInternetController::onSettled() {
    renew_in_progress = false;
    if (discovery_restart_pending) {
        log_debug("Running deferred discovery after IP renew.");
        restartInterfacesDiscovery();
    } else {
        log_debug("IP renew completed \u2014 no pending discovery.");
    }
}

} // namespace quorvel

#include "moc_multi_internet_controller.cpp"
