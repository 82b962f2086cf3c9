#pragma once

#include "client/diagnostics/dns_test.h"
#include "client/pcboost/dns_server.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/ip_prefix_set.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

class DnsLinkSettings;
class DnsPinger;
struct DnsOptimizerSettings;

// A public resolver the optimizer offers.
struct DnsResolverEntry {
    QString name;
    QString primary;
    QString secondary;
};

// What the optimizer works with; the defaults are the program's own.
struct DnsOptimizerEnvironment {
    // The ten public resolvers, in the order they are offered.
    [[nodiscard]] static std::vector<DnsResolverEntry> builtin_resolvers();

    std::vector<DnsResolverEntry> resolvers = builtin_resolvers();
    // Null: systemd-resolved on the system bus.
    std::shared_ptr<DnsLinkSettings> links;
    // Null: the system's servers as the diagnostics read them.
    SystemDnsSource system_dns;
    // Null: the application's settings database, while there is one; nothing is remembered
    // without it.
    DnsOptimizerSettings* settings = nullptr;
    // The name every test query asks for: the service's own domain.
    QString query_name = QStringLiteral("quorvel.com");
    std::chrono::milliseconds cycle{200};
    std::chrono::milliseconds duration{3000};
    std::chrono::milliseconds query_timeout{201};
};

// Finds the fastest DNS resolver for this computer and makes it the DNS server of every active
// interface: a test queries each candidate for a few seconds and ranks them, setServer switches,
// resetWindowsDefault goes back to what the interfaces had. The candidates are the public
// resolvers plus the system entry, which holds the servers the system used before the optimizer
// changed anything. Everything runs on the GUI thread; the system calls block it briefly.
class DnsOptimizer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(quorvel::DnsServer* currentServer READ currentServer NOTIFY currentServerChanged)
    Q_PROPERTY(QList<quorvel::DnsServer*> servers READ servers NOTIFY serversChanged)
    Q_PROPERTY(bool testRunning READ testRunning NOTIFY testRunningChanged)
    Q_PROPERTY(uint testTimestamp READ testTimestamp NOTIFY testTimestampChanged)
    Q_PROPERTY(bool optimizedServerInUse READ optimizedServerInUse NOTIFY optimizedServerInUseChanged)

public:
    // Why the optimizer is not available.
    static constexpr const char* no_ipv4_reason = "no-ipv4";
    static constexpr const char* no_resolved_reason = "no-resolved";

    // The server ratings under the optimizer's own name, which the views compare them with.
    enum class Status {
        Unresponsive = static_cast<int>(DnsServer::Status::Unresponsive),
        Poor = static_cast<int>(DnsServer::Status::Poor),
        Fair = static_cast<int>(DnsServer::Status::Fair),
        Good = static_cast<int>(DnsServer::Status::Good),
        NotMeasured = static_cast<int>(DnsServer::Status::NotMeasured),
    };
    Q_ENUM(Status)

    explicit DnsOptimizer(QObject* parent = nullptr);
    explicit DnsOptimizer(DnsOptimizerEnvironment environment, QObject* parent = nullptr);
    ~DnsOptimizer() override;

    [[nodiscard]] bool available() const noexcept { return available_; }
    [[nodiscard]] DnsServer* currentServer() const noexcept { return currentServer_; }
    [[nodiscard]] const QList<DnsServer*>& servers() const noexcept { return servers_; }
    [[nodiscard]] bool testRunning() const noexcept { return testRunning_; }
    [[nodiscard]] uint testTimestamp() const noexcept { return testTimestamp_; }
    [[nodiscard]] bool optimizedServerInUse() const noexcept { return optimizedServerInUse_; }
    // Every candidate, the public resolvers in their order, then the system entry.
    [[nodiscard]] std::vector<DnsServer*> candidates() const;
    [[nodiscard]] DnsServer* systemEntry() const noexcept { return windowsEntry; }

    // False when a test is running.
    Q_INVOKABLE bool startTest();
    Q_INVOKABLE void stopTest();
    // False only when no server has that rank; the outcome follows as serverChanged,
    // serverUnchanged or serverChangeError once the call has returned.
    Q_INVOKABLE bool setServer(int index);
    // True when at least one interface went back to its servers of before.
    Q_INVOKABLE bool resetWindowsDefault();
    Q_INVOKABLE void recheckAvailability();
    // Empty while available; otherwise no_resolved_reason or no_ipv4_reason.
    Q_INVOKABLE QString unavailableReason() const { return unavailableReason_; }

signals:
    void availableChanged(bool value);
    void serversChanged(QList<quorvel::DnsServer*> value);
    void testRunningChanged(bool value);
    void testTimestampChanged(uint value);
    void optimizedServerInUseChanged(bool value);
    void testFinished(bool success);
    void serverChanged(QString serverName, bool isFastest);
    void serverUnchanged(QString serverName, bool isFastest);
    void serverChangeError(QString serverName);
    void currentServerChanged(quorvel::DnsServer* server);

private:
    struct DnsProbeRecord {
        DnsServer* server = nullptr;
        std::uint32_t sent = 0;
        std::uint32_t received = 0;
        std::uint32_t totalRttMs = 0;
    };

    void createServers();
    void detectCurrentServer();
    void setCurrentServer(DnsServer* server);
    void refreshWindowsEntry();
    void checkWindowsLocalDns();
    void sendProbes();
    void onDnsReply(const QHostAddress& server, bool hasAddressRecords, int rttMs);
    void completeTest();
    void updateRanking();

    void setAvailable(bool value);
    void setServers(const QList<DnsServer*>& value);
    void setTestRunning(bool value);
    void setTestTimestamp(uint value);
    void setOptimizedServerInUse(bool value);

    // The remembered system entry and interface settings; absent without a settings database.
    void rememberWindowsEntry();
    void forgetRemembered();
    QJsonObject rememberedLinks() const;
    void storeRememberedLinks(const QJsonObject& links);

    DnsOptimizerEnvironment environment;
    bool available_ = true;
    QList<DnsServer*> servers_;
    bool testRunning_ = false;
    uint testTimestamp_ = 0;
    bool optimizedServerInUse_ = false;
    QString unavailableReason_;
    DnsPinger* pinger = nullptr;
    std::vector<DnsProbeRecord> probeRecords;
    bool windowsEntryLive = true;
    DnsServer* windowsEntry = nullptr;
    DnsServer* currentServer_ = nullptr;
    IpPrefixSet localRanges;
    bool windowsUsesLocalDns = false;
};

// Whether the optimizer has a server of its own in use, asked of a short-lived optimizer each time
// (which sends no query and writes nothing).
class DnsOptimizerInUse final : public DnsOptimizerState {
public:
    // Null: the program's own environment.
    explicit DnsOptimizerInUse(std::function<DnsOptimizerEnvironment()> environment = {});
    [[nodiscard]] bool optimizedServerInUse() const override;

private:
    std::function<DnsOptimizerEnvironment()> environment;
};

// The optimizer's types under the names the views know them by.
void register_dns_optimizer_types();

} // namespace quorvel
