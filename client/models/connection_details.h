/*
 * Gives a details view the figures of one connection as Qt properties. The getters, apart from
 * connectionId(), return fields held in the object, so reading a property does no lookup; the work
 * lies with the code that fills those fields, which has to emit the matching signal for bindings
 * to follow. What the object needs from the rest of the client comes in through Sources, a set of
 * replaceable functions handed over at construction, so it can also run without an application
 * object. A free function that writes out a duration is declared alongside.
 */
#pragma once

#include <QObject>
#include <QString>

// Complete for moc: a property's type.
#include "client/models/routes_details_model.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace quorvel {

// Forward declarations are enough because this header names these types only through shared_ptr
// and references. Code that includes it to read the properties need not be rebuilt when they
// change.
class ClientBase;
class Connection;
class NetworkMap;
struct Socket;

// The details page of one redirected connection: the view sets `connectionId` once, and the
// object then refreshes the connection's figures every second and follows its relay routes for
// as long as it lives. GUI thread only.
class ConnectionDetails : public QObject {
    Q_OBJECT
    Q_PROPERTY(int connectionId READ connectionId WRITE setConnectionId RESET resetConnectionId NOTIFY
                   connectionIdChanged)
    Q_PROPERTY(QString quorvelServer READ quorvelServer NOTIFY quorvelServerChanged)
    Q_PROPERTY(QString gameServer READ gameServer NOTIFY gameServerChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString protocol READ protocol NOTIFY protocolChanged)
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(qulonglong bytesSent READ bytesSent NOTIFY bytesSentChanged)
    Q_PROPERTY(qulonglong bytesReceived READ bytesReceived NOTIFY bytesReceivedChanged)
    Q_PROPERTY(qulonglong bytesSentPerSecond READ bytesSentPerSecond NOTIFY bytesSentPerSecondChanged)
    Q_PROPERTY(
        qulonglong bytesReceivedPerSecond READ bytesReceivedPerSecond NOTIFY bytesReceivedPerSecondChanged)
    Q_PROPERTY(int packetLoss READ packetLoss NOTIFY packetLossChanged)
    Q_PROPERTY(int jitter READ jitter NOTIFY jitterChanged)
    Q_PROPERTY(bool usesMultiInternet READ usesMultiInternet NOTIFY usesMultiInternetChanged)
    Q_PROPERTY(quorvel::RoutesDetailsModel* routes READ routes CONSTANT)

public:
    // What the object reads of the rest of the client. Each one left empty reaches the running
    // application object (nothing when there is none), or the steady clock.
    struct Sources {
        // Returning a shared_ptr lets the caller keep the connection for as long as it needs it,
        // whatever the source drops afterwards.
        std::function<std::shared_ptr<Connection>(int)> find_connection;
        std::function<std::vector<std::shared_ptr<Socket>>(int)> bridge_pool_sockets;
        std::function<std::shared_ptr<const NetworkMap>()> network_map;
        std::function<std::shared_ptr<ClientBase>()> client_base;
        std::function<QString(int)> interface_name;
        // Has to be a steady clock: its time points can be subtracted to get an elapsed time,
        // which a change of the system's wall clock does not disturb.
        std::function<std::chrono::steady_clock::time_point()> clock;
    };

    static constexpr std::chrono::milliseconds refresh_interval{1000};

    // The sources are taken by value and can only be chosen here, since the member that keeps them
    // is const.
    explicit ConnectionDetails(QObject* parent = nullptr, Sources sources = {});
    ~ConnectionDetails() override;

    ConnectionDetails(const ConnectionDetails&) = delete;
    ConnectionDetails& operator=(const ConnectionDetails&) = delete;

    // Not inline like the other getters: the class stores no separate id, and Connection is only
    // forward declared here.
    [[nodiscard]] int connectionId() const;
    // The text getters return references to the fields, so a caller that wants to keep a value
    // across a refresh must copy it.
    [[nodiscard]] const QString& quorvelServer() const noexcept { return quorvel_server; }
    [[nodiscard]] const QString& gameServer() const noexcept { return game_server; }
    [[nodiscard]] const QString& duration() const noexcept { return duration_; }
    [[nodiscard]] const QString& protocol() const noexcept { return protocol_; }
    [[nodiscard]] int port() const noexcept { return port_; }
    [[nodiscard]] int minPing() const noexcept { return min_ping; }
    [[nodiscard]] int maxPing() const noexcept { return max_ping; }
    [[nodiscard]] int avgPing() const noexcept { return avg_ping; }
    [[nodiscard]] int lastPing() const noexcept { return last_ping; }
    // QML holds numbers as doubles, so a script sees byte counts exactly only up to 2^53, about 9
    // * 10^15.
    [[nodiscard]] qulonglong bytesSent() const noexcept { return bytes_sent; }
    [[nodiscard]] qulonglong bytesReceived() const noexcept { return bytes_received; }
    [[nodiscard]] qulonglong bytesSentPerSecond() const noexcept { return bytes_sent_per_second; }
    [[nodiscard]] qulonglong bytesReceivedPerSecond() const noexcept { return bytes_received_per_second; }
    [[nodiscard]] int packetLoss() const noexcept { return packet_loss; }
    [[nodiscard]] int jitter() const noexcept { return jitter_; }
    [[nodiscard]] bool usesMultiInternet() const noexcept { return uses_multi_internet; }
    [[nodiscard]] RoutesDetailsModel* routes() const noexcept { return routes_; }

    Q_INVOKABLE void loadMockedData() {}

signals:
    // A NOTIFY signal may carry one argument, the property's new value, as these do; a C++
    // receiver then need not call the getter.
    void connectionIdChanged(int value);
    void quorvelServerChanged(const QString& value);
    void gameServerChanged(const QString& value);
    void durationChanged(const QString& value);
    void protocolChanged(const QString& value);
    void portChanged(int value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void bytesSentChanged(qulonglong value);
    void bytesReceivedChanged(qulonglong value);
    void bytesSentPerSecondChanged(qulonglong value);
    void bytesReceivedPerSecondChanged(qulonglong value);
    void packetLossChanged(int value);
    void jitterChanged(int value);
    void usesMultiInternetChanged(bool value);

public slots:
    void setConnectionId(int val);
    // Qt calls this as the RESET function when QML assigns undefined to `connectionId`.
    void resetConnectionId();
    // The application's relay-socket announcements; sockets of other connections are ignored.
    void onSocketCreated(const std::shared_ptr<quorvel::Socket>& socket);
    // The parameter type is written with its namespace because moc records it as spelled, and
    // string-based connections compare that text.
    void onSocketClosed(const std::shared_ptr<quorvel::Socket>& socket);

private slots:
    void refresh();

private:
    void startTracking();
    [[nodiscard]] bool belongsToConnection(const Socket& socket) const;
    // Use these accessors rather than calling `sources` directly: a source may be left empty, and
    // calling an empty std::function throws.
    [[nodiscard]] std::shared_ptr<const NetworkMap> networkMap() const;
    [[nodiscard]] std::shared_ptr<ClientBase> clientBase() const;
    [[nodiscard]] std::chrono::steady_clock::time_point now() const;

    // Whatever these functions capture must stay valid for the whole life of the object.
    const Sources sources;
    QString quorvel_server;
    QString game_server;
    QString duration_;
    QString protocol_;
    // The figures start at zero and the texts empty, which is what a view reads until they are
    // first filled.
    int port_ = 0;
    int min_ping = 0;
    int max_ping = 0;
    int avg_ping = 0;
    int last_ping = 0;
    qulonglong bytes_sent = 0;
    qulonglong bytes_received = 0;
    qulonglong bytes_sent_per_second = 0;
    qulonglong bytes_received_per_second = 0;
    int packet_loss = 0;
    int jitter_ = 0;
    bool uses_multi_internet = false;
    QTimer* refresh_timer = nullptr;
    // Must be set before a view reads `routes`: that property is CONSTANT, so bindings are not
    // told of a later change of pointer.
    RoutesDetailsModel* routes_ = nullptr;
    // Shared ownership keeps the connection object readable here even after its other holders have
    // let go of it.
    std::shared_ptr<Connection> connection;
};

// "HH:MM:SS", with "<days> days, " in front from one day on.
[[nodiscard]] QString format_connection_duration(std::int64_t seconds);

} // namespace quorvel
