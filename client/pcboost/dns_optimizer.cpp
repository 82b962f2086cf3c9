#include "client/pcboost/dns_optimizer.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/pcboost/dns_ranking.h"
#include "client/pcboost/property_store.h"
#include "client/pcboost/system_dns_config.h"
#include "client/ping/dns_pinger.h"
#include "client/storage/disk_storage.h"
#include "client/storage/settings_catalogue.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimer>

#include <exception>
#include <set>
#include <utility>

namespace quorvel {

namespace {

DnsOptimizerSettings* application_settings() {
    const QuorvelApp* app = QuorvelApp::instance();
    DiskStorage* storage = app == nullptr ? nullptr : app->diskStorage();
    return storage == nullptr ? nullptr : &storage->dns_optimizer;
}

QString text_of(const Setting& setting) {
    const QVariant value = setting.get();
    return value.isValid() ? value.toString() : QString();
}

// Settings failures are logged where they happen; the optimizer goes on without them.
template <typename Change>
void change_setting(Change&& change) {
    try {
        change();
    } catch (const std::exception&) {
    }
}

} // namespace

std::vector<DnsResolverEntry> DnsOptimizerEnvironment::builtin_resolvers() {
    return {
        {QStringLiteral("Google"), QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4")},
        {QStringLiteral("Cloudflare"), QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1")},
        {QStringLiteral("OpenDNS"), QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")},
        {QStringLiteral("Verisign"), QStringLiteral("64.6.64.6"), QStringLiteral("64.6.65.6")},
        {QStringLiteral("Adguard"), QStringLiteral("94.140.14.14"), QStringLiteral("94.140.15.15")},
        {QStringLiteral("NextDNS"), QStringLiteral("45.90.28.0"), QStringLiteral("45.90.30.0")},
        {QStringLiteral("Control D"), QStringLiteral("76.76.2.0"), QStringLiteral("76.76.10.0")},
        {QStringLiteral("Comodo Secure"), QStringLiteral("8.26.56.26"), QStringLiteral("8.20.247.20")},
        {QStringLiteral("Neustar"), QStringLiteral("156.154.70.5"), QStringLiteral("156.154.71.5")},
        {QStringLiteral("Quad9"), QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112")},
    };
}

DnsOptimizer::DnsOptimizer(QObject* parent) : DnsOptimizer(DnsOptimizerEnvironment{}, parent) {
}

DnsOptimizer::DnsOptimizer(DnsOptimizerEnvironment environment_, QObject* parent)
    : QObject(parent)
    , environment(std::move(environment_)) {
    if (!environment.links) {
        environment.links = make_system_dns_link_settings();
    }
    if (!environment.system_dns) {
        environment.system_dns = system_dns_servers;
    }
    if (environment.settings == nullptr) {
        environment.settings = application_settings();
    }
    pinger = new DnsPinger(this);
    localRanges.add_special_purpose_ranges(true);
    createServers();
    recheckAvailability();
    pinger->reportReplies = true;
    connect(pinger, &DnsPinger::dnsReply, this, &DnsOptimizer::onDnsReply);
    // After construction: a short-lived instance that only reads must not announce a change.
    if (QuorvelApp* app = QuorvelApp::instance()) {
        connect(this, &DnsOptimizer::optimizedServerInUseChanged, app, &QuorvelApp::dnsOptimizerInUseChanged);
    }
}

DnsOptimizer::~DnsOptimizer() = default;

std::vector<DnsServer*> DnsOptimizer::candidates() const {
    std::vector<DnsServer*> all;
    all.reserve(probeRecords.size());
    for (const DnsProbeRecord& record : probeRecords) {
        all.push_back(record.server);
    }
    return all;
}

void DnsOptimizer::createServers() {
    for (const DnsResolverEntry& entry : environment.resolvers) {
        auto* server = new DnsServer(this);
        server->setName(entry.name);
        server->setPrimaryIp(entry.primary);
        server->setSecondaryIp(entry.secondary);
        probeRecords.push_back({server});
    }
    // Recognised by identity, not by its name, which a resolver could share.
    windowsEntry = new DnsServer(this);
    windowsEntry->setName(QStringLiteral("System"));
    probeRecords.push_back({windowsEntry});

    windowsEntryLive = true;
    detectCurrentServer();
    if (optimizedServerInUse_ && environment.settings != nullptr) {
        const QString primary = text_of(environment.settings->sys_primary_dns);
        if (!primary.isEmpty()) {
            windowsEntry->setPrimaryIp(primary);
            windowsEntry->setSecondaryIp(text_of(environment.settings->sys_secondary_dns));
            checkWindowsLocalDns();
            windowsEntryLive = false;
        }
    }
}

void DnsOptimizer::recheckAvailability() {
    const bool found = !environment.links->get_active_ipv4_adapters().empty();
    unavailableReason_ = found                                  ? QString()
                         : environment.links->service_running() ? QString::fromLatin1(no_ipv4_reason)
                                                                : QString::fromLatin1(no_resolved_reason);
    setAvailable(found);
}

void DnsOptimizer::detectCurrentServer() {
    DnsServer* found = nullptr;
    for (const ActiveAdapter& adapter : environment.links->get_active_ipv4_adapters()) {
        const auto config = environment.links->get_interface_dns_config(adapter.identifier);
        if (!config) {
            continue;
        }
        QString first;
        QString second;
        config->split_servers(first, second);
        if (first.isEmpty() || second.isEmpty()) {
            continue;
        }
        for (const DnsProbeRecord& record : probeRecords) {
            if (record.server != windowsEntry && record.server->primaryIp() == first &&
                record.server->secondaryIp() == second) {
                found = record.server;
                break;
            }
        }
        if (found != nullptr) {
            break;
        }
    }
    setCurrentServer(found != nullptr ? found : windowsEntry);
    setOptimizedServerInUse(found != nullptr);
}

void DnsOptimizer::setCurrentServer(DnsServer* server) {
    if (server == currentServer_) {
        return;
    }
    log_debug_fmt(log_format("[DNS] Current DNS: %1% (%2% / %3%)") % server->name().toStdString() %
                  server->primaryIp().toStdString() % server->secondaryIp().toStdString());
    currentServer_ = server;
    emit currentServerChanged(server);
}

void DnsOptimizer::refreshWindowsEntry() {
    const SystemDnsServers system = environment.system_dns();
    if (!system) {
        return;
    }
    windowsEntry->setPrimaryIp(system->first);
    windowsEntry->setSecondaryIp(system->second);
    checkWindowsLocalDns();
}

void DnsOptimizer::checkWindowsLocalDns() {
    const auto local = [this](const QString& address) {
        return !address.isEmpty() && localRanges.lookup_text(address.toStdString());
    };
    windowsUsesLocalDns = local(windowsEntry->primaryIp()) || local(windowsEntry->secondaryIp());
    log_debug_fmt(log_format("[DNS] The system uses local DNS servers: %1%") % (windowsUsesLocalDns ? 1 : 0));
}

bool DnsOptimizer::startTest() {
    if (testRunning_) {
        return false;
    }
    log_info("[DNS] Start test");
    for (DnsProbeRecord& record : probeRecords) {
        record.sent = record.received = record.totalRttMs = 0;
    }
    if (windowsEntryLive) {
        refreshWindowsEntry();
        detectCurrentServer();
    } else {
        detectCurrentServer();
        if (!optimizedServerInUse_) {
            // The user left the optimizer's server by other means: what it remembered is stale.
            forgetRemembered();
            windowsEntryLive = true;
            refreshWindowsEntry();
            detectCurrentServer();
        }
    }

    auto* cycle = new QTimer(this);
    cycle->setInterval(environment.cycle);
    connect(cycle, &QTimer::timeout, this, &DnsOptimizer::sendProbes);
    auto* end = new QTimer(this);
    end->setSingleShot(true);
    end->setInterval(environment.duration);
    connect(end, &QTimer::timeout, this, &DnsOptimizer::completeTest);
    for (QTimer* timer : {cycle, end}) {
        connect(this, &DnsOptimizer::testFinished, timer, &QTimer::stop);
        connect(this, &DnsOptimizer::testFinished, timer, &QObject::deleteLater);
        timer->start();
    }
    setTestRunning(true);
    sendProbes();
    return true;
}

void DnsOptimizer::stopTest() {
    if (!testRunning_) {
        return;
    }
    log_info("[DNS] Abort test");
    setTestRunning(false);
    emit testFinished(false);
}

void DnsOptimizer::sendProbes() {
    pinger->queryName = environment.query_name;
    std::set<QString> asked;
    for (DnsProbeRecord& record : probeRecords) {
        if (record.server == windowsEntry && windowsUsesLocalDns) {
            continue;
        }
        const DnsServer& server = *record.server;
        const QString& text = server.secondaryIp().isEmpty() || record.sent % 2 == 0 ? server.primaryIp()
                                                                                     : server.secondaryIp();
        const QHostAddress address(text);
        if (address.isNull() || !asked.insert(text).second) {
            continue;
        }
        pinger->ping(address, environment.query_timeout);
        ++record.sent;
    }
}

void DnsOptimizer::onDnsReply(const QHostAddress& server, bool, int rttMs) {
    if (!testRunning_) {
        return;
    }
    const QString text = server.toString();
    for (DnsProbeRecord& record : probeRecords) {
        if (record.server->primaryIp() == text || record.server->secondaryIp() == text) {
            ++record.received;
            record.totalRttMs += static_cast<std::uint32_t>(std::max(rttMs, 0));
        }
    }
}

void DnsOptimizer::completeTest() {
    log_info("[DNS] Test completed");
    updateRanking();
    setTestTimestamp(static_cast<uint>(QDateTime::currentSecsSinceEpoch()));
    setTestRunning(false);
    emit testFinished(true);
}

void DnsOptimizer::updateRanking() {
    for (const DnsProbeRecord& record : probeRecords) {
        int ms = DnsServer::no_reply_ms;
        if (record.server == windowsEntry && windowsUsesLocalDns) {
            ms = DnsServer::not_measured_ms;
        } else if (record.received != 0) {
            ms = static_cast<int>(record.totalRttMs / record.received);
        }
        record.server->setResponseTimeMs(ms);
    }
    setServers(rank_dns_servers(candidates(), currentServer_, windowsEntry));
}

bool DnsOptimizer::setServer(int index) {
    DnsServer* chosen = nullptr;
    for (const DnsProbeRecord& record : probeRecords) {
        if (record.server->index() == index) {
            chosen = record.server;
            break;
        }
    }
    if (chosen == nullptr) {
        log_error_fmt(log_format("[DNS] No server with index %1%") % index);
        return false;
    }
    log_info_fmt(log_format("[DNS] Set DNS servers to %1%,%2%") % chosen->primaryIp().toStdString() %
                 chosen->secondaryIp().toStdString());
    if (chosen == currentServer_) {
        QTimer::singleShot(0, chosen,
                           [this, chosen] { emit serverUnchanged(chosen->name(), chosen->isFastest()); });
        return true;
    }

    // Each interface's settings of before the first change, so that they can be restored.
    QJsonObject remembered = rememberedLinks();
    const QJsonObject before = remembered;
    bool done = false;
    for (const ActiveAdapter& adapter : environment.links->get_active_ipv4_adapters()) {
        const QString name = QString::fromStdString(adapter.name);
        if (!remembered.contains(name)) {
            if (const auto config = environment.links->get_interface_dns_config(adapter.identifier)) {
                remembered.insert(name, config->to_json());
            }
        }
        if (set_interface_dns_servers(*environment.links, adapter.identifier, chosen->primaryIp(),
                                      chosen->secondaryIp())) {
            done = true;
            continue;
        }
        // A failed write may have left part of the change behind.
        if (remembered.contains(name)) {
            InterfaceDnsConfig previous;
            previous.from_json(remembered.value(name).toObject());
            if (environment.links->set_interface_dns_config(adapter.identifier, previous)) {
                remembered.remove(name);
            }
        }
    }
    if (remembered != before) {
        storeRememberedLinks(remembered);
    }
    if (done && currentServer_ == windowsEntry) {
        rememberWindowsEntry();
        windowsEntryLive = false;
    }
    detectCurrentServer();
    updateRanking();
    QTimer::singleShot(0, chosen, [this, chosen, done] {
        if (done) {
            emit serverChanged(chosen->name(), chosen->isFastest());
        } else {
            emit serverChangeError(chosen->name());
        }
    });
    return true;
}

bool DnsOptimizer::resetWindowsDefault() {
    const std::vector<ActiveAdapter> adapters = environment.links->get_active_ipv4_adapters();
    if (adapters.empty()) {
        log_error("[DNS] No active IPv4 adapters found");
        return false;
    }
    QJsonObject remembered = rememberedLinks();
    bool done = false;
    for (const ActiveAdapter& adapter : adapters) {
        log_info_fmt(log_format("[DNS] Reset DNS servers of %1%") % adapter.name);
        const QString name = QString::fromStdString(adapter.name);
        // What the interface had before the optimizer changed it; automatic when nothing is known.
        InterfaceDnsConfig previous{true, {}, {}};
        if (remembered.contains(name)) {
            previous.from_json(remembered.value(name).toObject());
        }
        if (environment.links->set_interface_dns_config(adapter.identifier, previous)) {
            done = true;
            remembered.remove(name);
        }
    }
    if (!done) {
        log_error("[DNS] Reset failed");
        return false;
    }
    if (environment.settings != nullptr) {
        change_setting([this] { environment.settings->sys_primary_dns.erase(); });
        change_setting([this] { environment.settings->sys_secondary_dns.erase(); });
    }
    storeRememberedLinks(remembered);
    windowsEntryLive = true;
    refreshWindowsEntry();
    detectCurrentServer();
    updateRanking();
    return true;
}

void DnsOptimizer::rememberWindowsEntry() {
    if (environment.settings == nullptr) {
        return;
    }
    change_setting([this] { environment.settings->sys_primary_dns.set(windowsEntry->primaryIp()); });
    change_setting([this] { environment.settings->sys_secondary_dns.set(windowsEntry->secondaryIp()); });
}

void DnsOptimizer::forgetRemembered() {
    if (environment.settings == nullptr) {
        return;
    }
    change_setting([this] { environment.settings->sys_primary_dns.erase(); });
    change_setting([this] { environment.settings->sys_secondary_dns.erase(); });
    change_setting([this] { environment.settings->previous_link_dns.erase(); });
}

QJsonObject DnsOptimizer::rememberedLinks() const {
    if (environment.settings == nullptr) {
        return {};
    }
    const QString text = text_of(environment.settings->previous_link_dns);
    if (text.isEmpty()) {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!document.isObject()) {
        log_error("[DNS] Cannot read the remembered DNS settings: " + error.errorString().toStdString());
        // The next change writes what the interfaces have now over it, which may be the
        // optimizer's own servers: the settings of before may be in this text alone.
        change_setting([this] { environment.settings->previous_link_dns.keep_unreadable(); });
        return {};
    }
    return document.object();
}

void DnsOptimizer::storeRememberedLinks(const QJsonObject& links) {
    if (environment.settings == nullptr) {
        return;
    }
    Setting& setting = environment.settings->previous_link_dns;
    if (links.isEmpty()) {
        change_setting([&setting] { setting.erase(); });
    } else {
        const QString text = QString::fromUtf8(QJsonDocument(links).toJson(QJsonDocument::Compact));
        change_setting([&setting, &text] { setting.set(text); });
    }
}

void DnsOptimizer::setAvailable(bool value) {
    store_property(*this, available_, value, &DnsOptimizer::availableChanged);
}

void DnsOptimizer::setServers(const QList<DnsServer*>& value) {
    store_property(*this, servers_, value, &DnsOptimizer::serversChanged);
}

void DnsOptimizer::setTestRunning(bool value) {
    store_property(*this, testRunning_, value, &DnsOptimizer::testRunningChanged);
}

void DnsOptimizer::setTestTimestamp(uint value) {
    store_property(*this, testTimestamp_, value, &DnsOptimizer::testTimestampChanged);
}

void DnsOptimizer::setOptimizedServerInUse(bool value) {
    store_property(*this, optimizedServerInUse_, value, &DnsOptimizer::optimizedServerInUseChanged);
}

DnsOptimizerInUse::DnsOptimizerInUse(std::function<DnsOptimizerEnvironment()> environment_)
    : environment(std::move(environment_)) {
}

bool DnsOptimizerInUse::optimizedServerInUse() const {
    const DnsOptimizer probe(environment ? environment() : DnsOptimizerEnvironment{});
    return probe.optimizedServerInUse();
}

void register_dns_optimizer_types() {
    register_dns_server_types();
    qRegisterMetaType<DnsOptimizer*>("DnsOptimizer*");
}

} // namespace quorvel

#include "moc_dns_optimizer.cpp"
