#pragma once

#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/last_session_record.h"

#include <cstdint>
#include <functional>

namespace quorvel {

class App;
class AppsRegistry;
class Setting;

// "1 day+" from 24 hours on; below that [hh:]mm:ss, each field at least two digits.
[[nodiscard]] QString format_session_duration(std::int64_t seconds);

// Statistics of the last finished game session for the home page, kept across restarts. The
// figures stay when the record becomes unavailable; views look at `available` first. GUI thread.
class LastSessionData : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
    Q_PROPERTY(QString appIcon READ appIcon NOTIFY appIconChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString connectionId READ connectionId NOTIFY connectionIdChanged)
    Q_PROPERTY(bool isGame READ isGame NOTIFY isGameChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int pktLossPerc READ pktLossPerc NOTIFY pktLossPercChanged)

public:
    // The registry the record's app is looked up in, null before the first login. Empty: the
    // running application object's.
    using RegistrySource = std::function<const AppsRegistry*()>;

    // The figures are stored in `stored` when it is given.
    explicit LastSessionData(QObject* parent = nullptr, Setting* stored = nullptr,
                             RegistrySource registry = {});

    // Takes a finished session of an app the registry holds and stores it at once; for any other
    // app the record only becomes unavailable. Throws std::runtime_error when the settings
    // database refuses the figures; they are kept all the same.
    void set(const LastSessionRecord& record);
    // Reads the stored record back for an app the registry still holds; writes nothing.
    void load();

    [[nodiscard]] bool available() const noexcept { return app_id > 0; }
    [[nodiscard]] std::int32_t appId() const noexcept { return app_id; }
    [[nodiscard]] const QString& appName() const noexcept { return app_name; }
    [[nodiscard]] const QString& appIcon() const noexcept { return app_icon; }
    [[nodiscard]] const QString& duration() const noexcept { return duration_; }
    [[nodiscard]] const QString& connectionId() const noexcept { return connection_id; }
    [[nodiscard]] bool isGame() const noexcept { return is_game_; }
    [[nodiscard]] int minPing() const noexcept { return min_ping; }
    [[nodiscard]] int maxPing() const noexcept { return max_ping; }
    [[nodiscard]] int avgPing() const noexcept { return avg_ping; }
    [[nodiscard]] int avgJitter() const noexcept { return avg_jitter; }
    [[nodiscard]] int pktLossPerc() const noexcept { return pkt_loss_perc; }

signals:
    void appNameChanged(const QString& value);
    void appIconChanged(const QString& value);
    void durationChanged(const QString& value);
    void connectionIdChanged(const QString& value);
    void isGameChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void avgJitterChanged(int value);
    void pktLossPercChanged(int value);
    void availableChanged(bool value);
    void changed();

private:
    [[nodiscard]] const AppsRegistry* registry() const;
    [[nodiscard]] const App* findApp(std::int32_t id) const;
    void save();
    // Announces every change of the id, even when availability stays the same: another app's
    // record replaced the shown one.
    void setAppId(std::int32_t value);
    void setApp(const App& app);
    void setText(QString& member, const QString& value, void (LastSessionData::*changed)(const QString&));
    void setNumber(std::int32_t& member, std::int32_t value, void (LastSessionData::*changed)(int));

    Setting* stored;
    RegistrySource registry_source;
    QString app_name;
    QString app_icon;
    QString duration_;
    QString connection_id;
    bool is_game_ = false;
    std::int32_t min_ping = 0;
    std::int32_t max_ping = 0;
    std::int32_t avg_ping = 0;
    std::int32_t avg_jitter = 0;
    std::int32_t pkt_loss_perc = 0;
    std::int32_t app_id = 0;
};

} // namespace quorvel
