#pragma once

#include "client/diagnostics/diagnostic_test.h"

#include <QHostAddress>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

class PacedTimer;
class Pinger;

// Measures one host ten times a second for its duration with an ICMP echo, a TCP connection to
// port 443 and a DNS query side by side, and reports per kind the probes sent and answered, the
// average round trip, the jitter, the loss and every sample. A lost probe is data, never an error.
class PingTest : public DiagnosticTest {
    Q_OBJECT

public:
    struct ProtocolStats {
        std::uint32_t sent = 0;
        std::uint32_t received = 0;
        // One per outcome in arrival order: the round trip in ms, or -1 for a failed probe.
        std::vector<std::int32_t> samples;
        std::uint32_t rttSum = 0;
        std::uint32_t jitterSum = 0;

        void addRtt(int rtt);
        void addFailure();
        // Truncated; 0 without replies.
        [[nodiscard]] std::uint32_t averageRtt() const;
        // Over the number of replies, not of differences; 0 below two replies.
        [[nodiscard]] float jitter() const;
        // Every probe without a counted reply is lost, those still unanswered at the end too.
        [[nodiscard]] std::uint32_t packetLossPerc() const;
        [[nodiscard]] QJsonObject toJson() const;
    };

    struct Result final : DiagnosticTest::Result {
        ProtocolStats icmp;
        ProtocolStats tcp;
        // The DNS query's round trip.
        ProtocolStats udp;

        [[nodiscard]] QJsonObject toJson() const override;
    };

    // Probes of the caller's instead of the ICMP, TCP (port 443) and DNS pingers; the test adopts
    // them as its children.
    struct Pingers {
        Pinger* icmp = nullptr;
        Pinger* tcp = nullptr;
        Pinger* udp = nullptr;
    };

    PingTest(const QString& host, int durationMs, QObject* parent = nullptr);
    PingTest(const QString& host, int durationMs, Pingers pingers, QObject* parent = nullptr);
    ~PingTest() override;

protected:
    void onStart() override;
    // Null until the host is resolved.
    DiagnosticTest::Result* result() override;

private:
    void onHostResolved(const QHostAddress& resolved);
    void sendProbes();
    void onPingSucceeded(ProtocolStats Result::*record, int rtt);
    void onPingFailed(ProtocolStats Result::*record);

    Pinger* icmpPinger;
    Pinger* tcpPinger;
    Pinger* udpPinger;
    QString host;
    std::unique_ptr<Result> outcome;
    QHostAddress address;
    std::unique_ptr<PacedTimer> probeTimer;
};

} // namespace quorvel
