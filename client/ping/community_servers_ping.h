#pragma once

#include <QHostAddress>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

class CommunityServer;
class Pinger;

// Measures the player's round-trip time to each of a game's community servers once: three ICMP
// pings per server, one after the other, all servers at the same time. Lives on its owner's
// thread; a new measurement takes a new object.
class CommunityServersPing : public QObject {
    Q_OBJECT

public:
    // Makes a server's pinger, a child of `parent`.
    using PingerFactory = std::function<Pinger*(QObject* parent)>;

    static constexpr int pings_per_server = 3;
    static constexpr std::chrono::milliseconds ping_timeout{1000};

    explicit CommunityServersPing(QObject* parent = nullptr);
    CommunityServersPing(PingerFactory make_pinger, QObject* parent);

    // Before start only; false for a late server or one without a global IPv4 address.
    bool addServer(const std::shared_ptr<CommunityServer>& server);
    // Pings every server added; only the first call does anything.
    void start();

signals:
    // Once per server that answered at least once: the average of its answers in whole
    // milliseconds. Servers come in the order their last ping ends.
    void serverPinged(const std::shared_ptr<quorvel::CommunityServer>& cs, int rtt);
    // Once, when every server is done; after start has returned when there is no server.
    void allServersPinged();

private:
    struct Entry {
        std::shared_ptr<CommunityServer> server;
        QHostAddress address;
        Pinger* pinger = nullptr;
        std::int32_t rttSum = 0;
        std::int32_t successCount = 0;
        std::int32_t attempts = 0;
    };

    void onResult(std::size_t index);

    PingerFactory makePinger;
    bool started = false;
    std::int32_t finishedCount = 0;
    // Fixed from start on: the pingers' handlers find their entries by index.
    std::vector<Entry> entries;
};

} // namespace quorvel
