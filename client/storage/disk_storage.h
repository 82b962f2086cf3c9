#pragma once

#include "client/app/language.h"
#include "client/storage/settings_catalogue.h"

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <mutex>

namespace quorvel {

// The client's settings database "storage.db": every setting of the catalogue, plus the one
// connection and the one lock under which the apps registry and the icon cache run their own
// statements.
class DiskStorage : public QObject, public SettingsCatalogue {
    Q_OBJECT

public:
    // The database's file in its folder.
    static constexpr const char* file_name = "storage.db";

    // Builds every setting with its default. Touches no file.
    explicit DiskStorage(QObject* parent = nullptr);
    ~DiskStorage() override;

    // Opens "storage.db" in the folder (creating it when needed) and attaches every setting.
    // On failure returns false with the reason in `error`; the caller then discards the store.
    bool open(const QDir& folder, QString& error);

    // What the opens found open to other users and made private, while no log existed to say
    // so; emptied by the call. With a log they are logged as warnings at once instead.
    [[nodiscard]] QStringList takePermissionFindings();

    // The language the user chose, or the one that fits the system.
    [[nodiscard]] LanguageInfo currentLanguage() const;

    // The connection, usable only while this object lives; the storage lock is held meanwhile.
    // Statements of the caller must not call Setting::get/set/erase: the lock is not recursive.
    class LockedConnection {
    public:
        [[nodiscard]] QSqlDatabase& database() noexcept { return db; }

    private:
        friend class DiskStorage;
        LockedConnection(std::mutex& lock, QSqlDatabase& database) : guard(lock), db(database) {}
        std::unique_lock<std::mutex> guard;
        QSqlDatabase& db;
    };
    [[nodiscard]] LockedConnection connection() { return LockedConnection(lock_, db_); }

private:
    std::mutex lock_;
    QSqlDatabase db_;
    QStringList findings_;
};

} // namespace quorvel
