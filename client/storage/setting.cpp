/*
 * Reads and writes one named row of a settings table through a cache. attach must come first, as
 * it creates the table and records where the row lives; the other database calls go through
 * storage(), which throws until then. Each of them holds the store's connection from its first
 * statement until the cache is up to date, and failed writes leave through fail(), which logs and
 * throws.
 */
#include "client/storage/setting.h"

#include "client/app/log.h"
#include "client/storage/disk_storage.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace quorvel {

namespace {

const char* column_type(SQLiteDataType type) {
    switch (type) {
    case SQLiteDataType::Text:
        return "TEXT";
    case SQLiteDataType::Blob:
        return "BLOB";
    case SQLiteDataType::Integer:
        return "INTEGER";
    }
    throw std::logic_error("Unknown SQLite data type");
}

// Table names are spliced into the statements (SQL cannot bind them), so only plain
// identifiers are accepted.
bool is_plain_identifier(const QString& name) {
    // "general__text" passes; "2general", "a-b" and an empty name do not. Letters outside ASCII
    // are refused as well.
    if (name.isEmpty() || name.front().isDigit()) {
        return false;
    }
    for (const QChar c : name) {
        if (!(c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
              (c >= u'0' && c <= u'9'))) {
            return false;
        }
    }
    return true;
}

const QString name_parameter = QStringLiteral(":name");
const QString value_parameter = QStringLiteral(":value");

} // namespace

Setting::Setting(QVariant default_value) : default_(std::move(default_value)) {
}

void Setting::attach(DiskStorage* storage, const QString& table, const QString& name, SQLiteDataType type) {
    // The checks run before any SQL, and the members are set only after the table exists, so a
    // throw on the way leaves the setting as it was.
    const char* sql_type = column_type(type);
    if (storage == nullptr) {
        throw std::logic_error("No storage to attach the setting to");
    }
    if (!is_plain_identifier(table)) {
        throw std::logic_error("Invalid settings table name `" + table.toStdString() + "`");
    }
    auto locked = storage->connection();
    QSqlQuery create(locked.database());
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT, value %2)")
                         .arg(table, QLatin1String(sql_type)))) {
        throw std::runtime_error(QStringLiteral("Cannot init setting `%1::%2`: %3")
                                     .arg(table, name, create.lastError().text())
                                     .toStdString());
    }
    storage_ = storage;
    table_ = table;
    name_ = name;
}

QVariant Setting::get() const {
    {
        // This lock is let go before the connection is taken. Waiting for the connection while
        // holding it could deadlock with set, which takes the two in the opposite order.
        std::lock_guard cache(cache_lock_);
        if (cache_enabled_ && cached_.isValid()) {
            return cached_;
        }
    }
    auto locked = storage().connection();
    // Stays the answer when no row matches.
    QVariant result = default_;
    QSqlQuery query(locked.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name=:name LIMIT 1").arg(table_));
    query.bindValue(name_parameter, name_);
    if (query.exec() && query.next()) {
        result = query.value(0);
    }
    // Still under the storage lock: no write can slip in between the read and the caching.
    std::lock_guard cache(cache_lock_);
    // The switch is checked again because set_cache_enabled takes only the cache lock and may have
    // run during the query. An invalid result is not cached, so a setting with neither row nor
    // default queries each time.
    if (cache_enabled_ && result.isValid()) {
        cached_ = result;
    }
    return result;
}

void Setting::set(QVariant value) {
    auto locked = storage().connection();
    QSqlQuery count(locked.database());
    count.setForwardOnly(true);
    count.prepare(QStringLiteral("SELECT COUNT(name) FROM %1 WHERE name=:name").arg(table_));
    count.bindValue(name_parameter, name_);
    if (!count.exec()) {
        fail("Cannot get quantity of ", count.lastError().text());
    }
    bool converted = false;
    // The table has no unique key on the name, so the count decides: 0 leads to an INSERT, 1 to an
    // UPDATE. The connection stays held across both statements, so no other holder can add the row
    // in between.
    const bool row_exists = count.next() && count.value(0).toInt(&converted) != 0 && converted;

    QSqlQuery write(locked.database());
    write.prepare(row_exists
                      ? QStringLiteral("UPDATE %1 SET value=:value WHERE name=:name").arg(table_)
                      : QStringLiteral("INSERT INTO %1 (name, value) VALUES (:name, :value)").arg(table_));
    write.bindValue(name_parameter, name_);
    write.bindValue(value_parameter, value);
    if (!write.exec()) {
        fail("Cannot write ", write.lastError().text());
    }
    std::lock_guard cache(cache_lock_);
    // Reached only after the write succeeded. The cache keeps the caller's type, while a later
    // read from the database gives the column's: a cached true may come back as 1.
    if (cache_enabled_) {
        cached_ = std::move(value);
    }
}

void Setting::erase() {
    auto locked = storage().connection();
    QSqlQuery remove(locked.database());
    remove.prepare(QStringLiteral("DELETE FROM %1 WHERE name=:name").arg(table_));
    remove.bindValue(name_parameter, name_);
    const bool removed = remove.exec();
    {
        // Dropped either way: the next get reads whatever the database holds.
        std::lock_guard cache(cache_lock_);
        cached_ = QVariant();
    }
    if (!removed) {
        fail("Cannot erase ", remove.lastError().text());
    }
}

void Setting::keep_unreadable() {
    auto locked = storage().connection();
    const QString copy_name = name_ + QStringLiteral(".unreadable");
    // One statement: the value is copied as it is, and only where that copy is not there yet.
    QSqlQuery copy(locked.database());
    // IS also treats two NULLs as equal, where = would not and would add a copy at every call. A
    // different bad value is added as a further row under the same copy name.
    copy.prepare(QStringLiteral("INSERT INTO %1 (name, value) SELECT :copy, value FROM %1 AS stored WHERE "
                                "name=:name AND NOT EXISTS (SELECT 1 FROM %1 WHERE name=:copy AND "
                                "value IS stored.value) LIMIT 1")
                     .arg(table_));
    copy.bindValue(QStringLiteral(":copy"), copy_name);
    copy.bindValue(name_parameter, name_);
    if (!copy.exec()) {
        fail("Cannot keep the unreadable value of ", copy.lastError().text());
    }
    // Zero rows means nothing was stored or this value is already kept, so repeated reads do not
    // fill the log.
    if (copy.numRowsAffected() > 0 && logging_enabled()) {
        log_info("The unreadable value of " + full_name() + " is kept as `" + table_.toStdString() +
                 "::" + copy_name.toStdString() + "`");
    }
}

void Setting::set_cache_enabled(bool enabled) {
    std::lock_guard cache(cache_lock_);
    cache_enabled_ = enabled;
    if (!enabled) {
        cached_ = QVariant();
    }
}

std::string Setting::full_name() const {
    return "`" + table_.toStdString() + "::" + name_.toStdString() + "`";
}

// Being called before any statement is built, this also keeps an empty table name out of the SQL.
DiskStorage& Setting::storage() const {
    if (storage_ == nullptr) {
        throw std::logic_error("The setting has not been attached to a storage");
    }
    return *storage_;
}

void Setting::fail(const std::string& what, const QString& reason) const {
    std::string message = what + full_name() + ": " + reason.toStdString();
    if (logging_enabled()) {
        log_error(message);
    }
    throw std::runtime_error(std::move(message));
}

} // namespace quorvel
