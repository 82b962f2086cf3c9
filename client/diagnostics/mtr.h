#pragma once

#include "client/diagnostics/diagnostic_test.h"
#include "platform/icmp_echo.h"

#include <QHash>
#include <QHostAddress>
#include <QString>
#include <boost/asio/any_io_executor.hpp>

#include <functional>
#include <memory>
#include <vector>

class QHostInfo;

namespace quorvel {

class IcmpPinger;
class PacedTimer;
struct IcmpEchoReply;

// The route test: for its duration it sends ICMP echo requests to one server, 20 a second, with a
// time-to-live that cycles from 1 up to the server's hop, and keeps per-hop statistics with the
// routers' names. It hands over the hops from the first router to the server, and fails when the
// server never answered.
class Mtr : public DiagnosticTest {
    Q_OBJECT

public:
    // Spelled as the views compare them.
    enum class Error : int { NoError = 0, WaitingReply = 1, NoReply = 2, Unreacheable = 3 };
    Q_ENUM(Error)

    struct Hop {
        QHostAddress address;
        QString host;
        Error error = Error::WaitingReply;
        int sent = 0;
        int recv = 0;
        int rttSum = 0;
        // 0 while no reply was counted.
        int minRtt = 0;
        int maxRtt = 0;
        int lastRtt = 0;
        // The last answer recorded here was a loss.
        bool lost = false;

        [[nodiscard]] int averageRtt() const noexcept { return recv == 0 ? 0 : rttSum / recv; }
    };

    struct Result final : DiagnosticTest::Result {
        // While the test runs, indexed by time-to-live (element 0 is never probed); once handed
        // over, the first router first and the server last.
        std::vector<Hop> hops;

        [[nodiscard]] QJsonObject toJson() const override;
    };

    // Reverse lookups of routers' names: `lookup` asks for the name of an address text and
    // answers `done` on the context's thread unless the context is gone; it returns an id that
    // `abort` takes with the same context.
    struct NameLookups {
        std::function<int(const QString& address, QObject* context,
                          std::function<void(const QHostInfo&)> done)>
            lookup;
        std::function<void(QObject* context, int id)> abort;

        // The system's resolver.
        [[nodiscard]] static NameLookups system();
    };

    // What the test sends through and asks: the system's ICMP and resolver unless set.
    struct Services {
        std::shared_ptr<platform::IcmpEcho> echo;
        boost::asio::any_io_executor echoExecutor;
        NameLookups names = NameLookups::system();
    };

    Mtr(const QString& host, int durationMs, QObject* parent = nullptr);
    Mtr(const QString& host, int durationMs, Services services, QObject* parent = nullptr);
    ~Mtr() override;

protected:
    void onStart() override;
    DiagnosticTest::Result* result() override;

private:
    void onHostResolved(const QHostAddress& address);
    void sendProbe();
    void onEchoReply(const IcmpEchoReply& reply);
    void onReverseLookup(const QHostAddress& address, const QHostInfo& info);
    void lookUpName(const QHostAddress& address);
    void finalizeHops();
    Hop& hop(int ttl);
    void abortNameLookups();

    IcmpPinger* pinger;
    QString host;
    NameLookups nameLookups;
    std::unique_ptr<Result> outcome;
    // Empty while a lookup is in flight or after it failed.
    QHash<QHostAddress, QString> names;
    QHostAddress server;
    std::vector<int> pendingLookups;
    std::unique_ptr<PacedTimer> probeTimer;
    int nextTtl = 1;
    // 0 while the server has not answered.
    int serverTtl = 0;
    bool finalized = false;
};

} // namespace quorvel
