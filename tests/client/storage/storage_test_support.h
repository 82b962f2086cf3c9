#pragma once

#include "client/app/log.h"
#include "client/storage/disk_storage.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace storage_test {

// A store opened in a folder of its own, removed with the object. Only one lives at a time:
// the store uses Qt's default connection name.
struct OpenStore {
    QTemporaryDir dir;
    std::unique_ptr<quorvel::DiskStorage> storage;

    OpenStore() { reopen(); }

    void reopen() {
        storage.reset();
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        if (!storage->open(QDir(dir.path()), error)) {
            qFatal("Cannot open the test store: %s", qPrintable(error));
        }
    }

    quorvel::DiskStorage* operator->() const { return storage.get(); }
};

// Runs one statement on the store's connection, bypassing the settings, and returns the first
// column of every row.
inline QVariantList raw_query(quorvel::DiskStorage& storage, const QString& sql,
                              const QVariantMap& bindings = {}) {
    auto locked = storage.connection();
    QSqlQuery query(locked.database());
    if (!query.prepare(sql)) {
        return {};
    }
    for (auto it = bindings.begin(); it != bindings.end(); ++it) {
        query.bindValue(it.key(), it.value());
    }
    QVariantList values;
    if (query.exec()) {
        while (query.next()) {
            values.append(query.value(0));
        }
    }
    return values;
}

// The values stored under one name of one table, as the database returns them.
inline QVariantList stored_values(quorvel::DiskStorage& storage, const QString& table, const QString& name) {
    return raw_query(storage, QStringLiteral("SELECT value FROM %1 WHERE name=:name").arg(table),
                     {{QStringLiteral(":name"), name}});
}

// Collects the client's log lines; the process-wide log is created on first use.
class LogCapture : public quorvel::Log::Writer {
public:
    static std::shared_ptr<LogCapture> install() {
        static const std::shared_ptr<LogCapture> capture = [] {
            auto writer = std::make_shared<LogCapture>();
            quorvel::Log::create()->add_writer(writer);
            return writer;
        }();
        return capture;
    }

    void write(quorvel::LogLevel level, const std::string& text) override {
        std::lock_guard guard(lock);
        lines.push_back({level, text});
    }

    std::vector<std::pair<quorvel::LogLevel, std::string>> take() {
        std::lock_guard guard(lock);
        return std::exchange(lines, {});
    }

private:
    std::mutex lock;
    std::vector<std::pair<quorvel::LogLevel, std::string>> lines;
};

} // namespace storage_test
