#pragma once

#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/last_session_record.h"

#include <cstdint>

namespace quorvel {

class Setting;

// "1 day+" from 24 hours on; below that [hh:]mm:ss, each field at least two digits.
[[nodiscard]] QString format_session_duration(std::int64_t seconds);

// Statistics of the last finished game session, kept across restarts.
class LastSessionData : public QObject {
    Q_OBJECT

public:
    // The figures are stored in `stored` when it is given.
    explicit LastSessionData(QObject* parent = nullptr, Setting* stored = nullptr)
        : QObject(parent)
        , stored(stored) {}

    // Takes a finished session's figures and stores them. Throws std::runtime_error when the
    // settings database refuses them; the figures are kept all the same.
    void set(const LastSessionRecord& record);

    [[nodiscard]] std::int32_t appId() const noexcept { return app_id; }
    [[nodiscard]] const QString& connectionId() const noexcept { return connection_id; }
    [[nodiscard]] const QString& duration() const noexcept { return duration_; }
    [[nodiscard]] std::int32_t minPing() const noexcept { return min_ping; }
    [[nodiscard]] std::int32_t maxPing() const noexcept { return max_ping; }
    [[nodiscard]] std::int32_t avgPing() const noexcept { return avg_ping; }
    [[nodiscard]] std::int32_t avgJitter() const noexcept { return avg_jitter; }

signals:
    void changed();

private:
    void save();

    Setting* stored;
    QString connection_id;
    QString duration_;
    std::int32_t min_ping = 0;
    std::int32_t max_ping = 0;
    std::int32_t avg_ping = 0;
    std::int32_t avg_jitter = 0;
    std::int32_t pkt_loss_perc = 0;
    std::int32_t app_id = 0;
};

} // namespace quorvel
