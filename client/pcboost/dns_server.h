#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace quorvel {

// One candidate of the DNS optimizer's list: a public resolver or the system's own servers, with
// the response time of the last test, its rank and the rating that time earns. Only the optimizer
// writes it; the setters signal real changes only.
class DnsServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString primaryIp READ primaryIp NOTIFY primaryIpChanged)
    Q_PROPERTY(QString secondaryIp READ secondaryIp NOTIFY secondaryIpChanged)
    Q_PROPERTY(quorvel::DnsServer::Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int responseTimeMs READ responseTimeMs NOTIFY responseTimeMsChanged)
    Q_PROPERTY(bool isFastest READ isFastest NOTIFY isFastestChanged)

public:
    enum class Status { Unresponsive, Poor, Fair, Good, NotMeasured };
    Q_ENUM(Status)

    // The response time of a server that never answered, and of one that was not asked.
    static constexpr int no_reply_ms = 201;
    static constexpr int not_measured_ms = -1;

    explicit DnsServer(QObject* parent = nullptr);
    ~DnsServer() override;

    [[nodiscard]] const QString& name() const noexcept { return name_; }
    [[nodiscard]] const QString& primaryIp() const noexcept { return primaryIp_; }
    [[nodiscard]] const QString& secondaryIp() const noexcept { return secondaryIp_; }
    [[nodiscard]] Status status() const noexcept { return status_; }
    // 1-based rank of the last ranking; -1 before the first.
    [[nodiscard]] int index() const noexcept { return index_; }
    [[nodiscard]] int responseTimeMs() const noexcept { return responseTimeMs_; }
    [[nodiscard]] bool isFastest() const noexcept { return isFastest_; }

    void setName(const QString& value);
    void setPrimaryIp(const QString& value);
    void setSecondaryIp(const QString& value);
    void setIndex(int value);
    void setResponseTimeMs(int value);
    void setIsFastest(bool value);

signals:
    void nameChanged(QString value);
    void primaryIpChanged(QString value);
    void secondaryIpChanged(QString value);
    void statusChanged(quorvel::DnsServer::Status value);
    void indexChanged(int value);
    void responseTimeMsChanged(int value);
    void isFastestChanged(bool value);

private slots:
    // The rating of the response time: not measured, good up to 50 ms, fair up to 100, poor up
    // to 200, unresponsive above.
    void updateStatus();

private:
    QString name_;
    QString primaryIp_;
    QString secondaryIp_;
    Status status_ = Status::Unresponsive;
    int index_ = -1;
    int responseTimeMs_ = no_reply_ms;
    bool isFastest_ = false;
};

// The server item's types under the names the views know them by.
void register_dns_server_types();

} // namespace quorvel
