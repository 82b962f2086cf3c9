#pragma once

#include <QObject>

// After the Qt headers: moc cannot parse <compare> when it is the first standard header it reads.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {
class ConnectionTables;
}

namespace quorvel {

class ClientBase;
class Connection;

// Finds redirected game TCP connections whose game side is gone (the game ended, or its socket
// was torn down outside the capture path) while their relay side stays open, by comparing them
// with the system's TCP tables every five seconds, and closes their relay pools on the routing
// library's I/O thread. Lives on the GUI thread, as a child of the proxy it watches.
class ZombieConnCloser : public QObject {
    Q_OBJECT

public:
    static constexpr int scan_interval_ms = 5000;
    static constexpr int ipv4 = 0;
    static constexpr int ipv6 = 1;

    // `tables`: the system's when empty.
    explicit ZombieConnCloser(std::shared_ptr<ClientBase> client_base, QObject* parent = nullptr,
                              std::shared_ptr<platform::ConnectionTables> tables = {});
    ~ZombieConnCloser() override;

    // Starts the two scans (IPv4 and IPv6), each every five seconds, the first five seconds from now.
    void start();
    // Watches a TCP connection; others are not watched.
    void add_connection(const std::shared_ptr<Connection>& connection);
    // One scan of the family (ipv4 or ipv6); what each timer runs.
    void scan(int ip_version);

    // Entries watched now, including those whose connection ended since the last scan.
    [[nodiscard]] std::size_t tracked_count() const noexcept { return tracked.size(); }

private:
    std::shared_ptr<ClientBase> client_base;
    std::uint32_t own_process_id = 0;
    std::shared_ptr<platform::ConnectionTables> tables;
    // Owning process -> connection.
    std::unordered_multimap<std::uint32_t, std::weak_ptr<Connection>> tracked;
};

} // namespace quorvel
