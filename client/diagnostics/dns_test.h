#pragma once

#include "client/diagnostics/diagnostic_test.h"

#include <QHostAddress>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace quorvel {

class DnsPinger;

// The system's first and second DNS server as texts (the second may be empty); nothing when the
// system names none.
using SystemDnsServers = std::optional<std::pair<QString, QString>>;
using SystemDnsSource = std::function<SystemDnsServers()>;

// The system's DNS servers as the operating system configures them; failures are logged.
[[nodiscard]] SystemDnsServers system_dns_servers();

// RFC 1918 IPv4 ranges and IPv6 unique-local addresses (fc00::/7), also in IPv4-mapped form.
[[nodiscard]] bool is_private_use(const QHostAddress& address);

// Measures, ten times a second for its duration, how fast the system's DNS server and a few
// public DNS services answer, and ranks them by their average round-trip time. It fails when the
// system's server cannot be found or never answered with an address.
class DnsTest : public DiagnosticTest {
    Q_OBJECT

public:
    struct Server {
        QHostAddress primary;
        QHostAddress secondary;
        QString description;
        QString location;
        bool isSystemDns = false;
        std::uint32_t queriesSent = 0;
        std::uint32_t queriesSuccess = 0;
        std::uint32_t queriesError = 0;
        std::uint32_t rttSum = 0;

        // Over every counted answer, the ones without an address record too; 0 without any.
        [[nodiscard]] float averageRtt() const;
        [[nodiscard]] bool answers(const QHostAddress& address) const;
    };

    struct Result final : DiagnosticTest::Result {
        std::vector<Server> servers;
        int systemDnsIndex = -1;

        [[nodiscard]] QJsonObject toJson() const override;
    };

    // The public services measured beside the system's server.
    [[nodiscard]] static std::vector<Server> publicServices();

    DnsTest(const QString& domain, int durationMs, QObject* parent = nullptr);
    // With other public services and another source of the system's servers.
    DnsTest(const QString& domain, int durationMs, std::vector<Server> services, SystemDnsSource systemDns,
            QObject* parent = nullptr);
    ~DnsTest() override;

    // The pinger the queries go out through; its query name is what they ask for.
    [[nodiscard]] DnsPinger& dnsPinger() const noexcept { return *pinger; }

protected:
    void onStart() override;
    DiagnosticTest::Result* result() override;

private:
    void detectSystemDns();
    void sendQueries();
    void onDnsReply(const QHostAddress& server, bool hasAddressRecords, int rtt);

    DnsPinger* pinger;
    QString domain;
    std::vector<Server> builtInServers;
    SystemDnsSource systemDnsSource;
    std::optional<Server> systemServer;
    std::unique_ptr<Result> outcome;
    QTimer* queryTimer = nullptr;
};

} // namespace quorvel
