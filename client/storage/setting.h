#pragma once

#include <QString>
#include <QVariant>

#include <mutex>
#include <string>

namespace quorvel {

class DiskStorage;

// Column type of a settings table, fixed by the first setting attached to it.
enum class SQLiteDataType : int { Text = 0, Blob = 1, Integer = 2 };

// One named value of the settings database with its default and a cache of the last value
// read or written. Values go in and come out as QVariant; callers convert them.
//
// Locking: the storage lock serialises every statement; the cache lock guards the cached value
// and the cache switch. When both are held the storage lock is always taken first, so a read
// that misses the cache and a concurrent write can never leave an older value cached.
class Setting {
public:
    Setting() = default;
    // The default keeps its own type (bool, int or text) when it is read back.
    explicit Setting(QVariant default_value);
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    // Creates the table if needed and binds the setting to it. Throws std::logic_error for an
    // unknown type or a table name that is not a plain identifier, std::runtime_error when the
    // table cannot be created (the setting then stays unattached).
    void attach(DiskStorage* storage, const QString& table, const QString& name, SQLiteDataType type);

    // The cached value, else the stored value, else the default (invalid when there is none).
    // A statement that fails yields the default.
    [[nodiscard]] QVariant get() const;
    // Stores the value, replacing any earlier one. Throws std::runtime_error, after logging,
    // when the database refuses: the stored and the cached value then stay as they were.
    void set(QVariant value);
    // Deletes the stored value so that get returns the default. Throws std::runtime_error,
    // after logging, when the database refuses.
    void erase();
    // Keeps the stored value beside it, under the setting's name followed by ".unreadable", unless
    // that very value is kept there already: what a reader could not make sense of is not lost
    // when a sound value replaces it, and is kept once however often it is read. Nothing is kept
    // when no value is stored. Throws std::runtime_error, after logging, when the database refuses.
    void keep_unreadable();
    // Switching the cache off drops the cached value: every get then reads the database.
    void set_cache_enabled(bool enabled);

    // "`table::name`", used in every message about the setting.
    [[nodiscard]] std::string full_name() const;

    [[nodiscard]] const QVariant& default_value() const noexcept { return default_; }
    [[nodiscard]] bool attached() const noexcept { return storage_ != nullptr; }

private:
    DiskStorage& storage() const;
    [[noreturn]] void fail(const std::string& what, const QString& reason) const;

    QVariant default_;
    DiskStorage* storage_ = nullptr;
    QString table_;
    QString name_;

    mutable std::mutex cache_lock_;
    bool cache_enabled_ = true;
    mutable QVariant cached_;
};

} // namespace quorvel
