#include "client/storage/disk_storage.h"

#include <QSqlError>

#include <stdexcept>

namespace quorvel {

DiskStorage::DiskStorage(QObject* parent) : QObject(parent) {
}

DiskStorage::~DiskStorage() {
    const QString name = db_.connectionName();
    db_ = QSqlDatabase();
    if (!name.isEmpty()) {
        // Frees the connection name, so that a later store of this process can open again.
        QSqlDatabase::removeDatabase(name);
    }
}

bool DiskStorage::open(const QDir& folder, QString& error) {
    try {
        {
            auto locked = connection();
            db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            const QString path = folder.filePath(QStringLiteral("storage.db"));
            db_.setDatabaseName(path);
            if (!db_.open()) {
                throw std::runtime_error(
                    QStringLiteral("Cannot open `%1`: %2").arg(path, db_.lastError().text()).toStdString());
            }
        }
        for (const CatalogueEntry& entry : catalogue_entries(*this)) {
            entry.setting->attach(this, QString::fromLatin1(entry.table), QString::fromLatin1(entry.name),
                                  entry.type);
        }
        return true;
    } catch (const std::exception& failure) {
        error = QString::fromStdString(failure.what());
        return false;
    }
}

LanguageInfo DiskStorage::currentLanguage() const {
    return find_language(user.language.get().toString());
}

} // namespace quorvel
