#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/controllers/process_picker.h"
#include "client/proxy/capture_engine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class QNetworkAccessManager;
class QNetworkReply;
class QSortFilterProxyModel;

namespace quorvel {

// Asks the service to support a game its library lacks, or a private server of a game. While the
// request form is open it records which running process uses which connection, as the running
// proxy's capture engine announces their packets; the processes the user ticks go into the request
// with their traffic. The views' singleton; it owns a process picker of its own. GUI thread only.
class GameRequestController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter RESET resetFilter NOTIFY filterChanged)
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(int numSelected READ numSelected NOTIFY numSelectedChanged)

public:
    enum class Status { Success = 0, TooManyRequests = 1, OtherError = 2 };
    Q_ENUM(Status)

    // What was seen of one connection while monitoring.
    struct ConnectionTraffic {
        std::int32_t process_id = 0;
        // Empty when the executable's path could not be read.
        QString process_image_path;
        // Milliseconds since the Unix epoch at the first recorded packet.
        std::int64_t first_seen = 0;
        std::int64_t sent_packets = 0;
        std::int64_t received_packets = 0;
        std::int64_t sent_bytes = 0;
        std::int64_t received_bytes = 0;
    };

    static constexpr int transfer_timeout_ms = 5000;

    explicit GameRequestController(QObject* parent = nullptr);
    // Processes as `source` lists them, for the picker and for the traffic records.
    explicit GameRequestController(ProcessSource source, QObject* parent = nullptr);
    ~GameRequestController() override;

    GameRequestController(const GameRequestController&) = delete;
    GameRequestController& operator=(const GameRequestController&) = delete;

    // The fixed-string filter in its escaped form: "a.b" reads back as "a\.b".
    [[nodiscard]] QString filter() const;
    [[nodiscard]] QObject* model() const;
    [[nodiscard]] int numSelected() const;
    [[nodiscard]] ProcessPicker* processPicker() const noexcept { return picker; }
    [[nodiscard]] bool isMonitoring() const noexcept { return picker->isMonitoring(); }

signals:
    void filterChanged(QString value);
    void requestCompleted(quorvel::GameRequestController::Status status, QString error = QString());
    void numSelectedChanged(int val);

public slots:
    void setFilter(const QString& val);
    void resetFilter();

public:
    Q_INVOKABLE void startMonitor();
    Q_INVOKABLE void stopMonitor();
    Q_INVOKABLE void clear();
    // False, sending nothing, when a required text is empty.
    Q_INVOKABLE bool requestOfficialGame(const QString& official_name, const QString& official_website,
                                         const QString& regional_block_info = QString());
    Q_INVOKABLE bool requestPrivateServer(const QString& official_name, const QString& private_server_name,
                                          const QString& private_server_website,
                                          const QString& regional_block_info = QString());

private:
    void sendRequest(QJsonObject body);
    void onRequestFinished(QNetworkReply* reply, QNetworkAccessManager* manager);
    [[nodiscard]] QJsonArray processesReport() const;
    void connectCaptureThread(const std::shared_ptr<CaptureEngine>& engine);
    void onOutboundPacket(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& conn_owner,
                          int payload_size);
    void onInboundPacket(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& conn_owner,
                         int payload_size);
    ConnectionTraffic& connectionRecord(const ProxyConn& conn, std::uint32_t process_id);

    ProcessSource source;
    ProcessPicker* picker;
    QSortFilterProxyModel* processes;
    std::unordered_map<ProxyConn, ConnectionTraffic> connections;
};

} // namespace quorvel
