#include "client/storage/disk_storage.h"

#include "client/app/log.h"
#include "platform/file_io.h"
#include "platform/system_error_words.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace quorvel {
namespace {

// Permission bits as the shell writes them.
QString octal(unsigned mode) {
    return QStringLiteral("%1").arg(mode, 3, 8, QLatin1Char('0'));
}

std::runtime_error open_failure(const QString& path, const QString& reason) {
    return std::runtime_error(QStringLiteral("Cannot open `%1`: %2").arg(path, reason).toStdString());
}

// The store holds the account's tokens: its folder and file are the user's alone, and the file
// is never reached through a link. Throws when that cannot be had; returns what it had to make
// private, as warnings for the log.
QStringList protect_database_file(const QDir& folder, const QString& path) {
    QStringList findings;
    const QString folder_path = folder.absolutePath();
    mode_t found = 0;
    if (const int error = platform::make_directory_private(folder_path.toStdString(), found); error != 0) {
        const QString reason = QString::fromUtf8(platform::system_error_words(error));
        if ((found & 077) != 0) {
            throw open_failure(path,
                               QStringLiteral("data directory `%1` is open to other users (mode %2) and "
                                              "cannot be made private: %3")
                                   .arg(folder_path, octal(found), reason));
        }
        throw open_failure(path, QStringLiteral("data directory `%1`: %2").arg(folder_path, reason));
    }
    if ((found & 077) != 0) {
        findings.append(
            QStringLiteral("Data directory `%1` was open to other users (mode %2): made private (mode %3)")
                .arg(folder_path, octal(found), octal(found & ~mode_t{077})));
    }

    if (const int error = platform::prepare_private_file(path.toStdString(), 0600, found); error != 0) {
        switch (error) {
        case ELOOP:
            throw open_failure(path, QStringLiteral("it is a symbolic link, which is not followed"));
        case EISDIR:
        case EINVAL:
            throw open_failure(path, QStringLiteral("it is not a regular file"));
        default:
            throw open_failure(path, QString::fromUtf8(platform::system_error_words(error)));
        }
    }
    if ((found & 077) != 0) {
        findings.append(QStringLiteral("`%1` was open to other users (mode %2): made private (mode %3)")
                            .arg(path, octal(found), octal(found & ~mode_t{077})));
    }
    return findings;
}

// SQLite's quick check reads every page; a damaged file is reported and left exactly as it is.
void check_integrity(QSqlDatabase& db, const QString& path) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        throw open_failure(path, QStringLiteral("the database cannot be read (%1); the file is kept as it is")
                                     .arg(query.lastError().text()));
    }
    QStringList problems;
    while (query.next()) {
        // One line of text: SQLite breaks its report into lines.
        problems.append(query.value(0).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    if (problems != QStringList{QStringLiteral("ok")}) {
        throw open_failure(path, QStringLiteral("the database is damaged (%1); the file is kept as it is")
                                     .arg(problems.join(QStringLiteral("; "))));
    }
}

} // namespace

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
            const QString path = folder.filePath(QLatin1String(file_name));
            findings_ += protect_database_file(folder, path);
            // Before the log exists they wait for the caller, who logs them once it does.
            if (logging_enabled()) {
                for (const QString& finding : std::exchange(findings_, {})) {
                    log_warning(finding.toStdString());
                }
            }
            db_.setDatabaseName(path);
            if (!db_.open()) {
                throw open_failure(path, db_.lastError().text());
            }
            check_integrity(db_, path);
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

QStringList DiskStorage::takePermissionFindings() {
    return std::exchange(findings_, {});
}

LanguageInfo DiskStorage::currentLanguage() const {
    return find_language(user.language.get().toString());
}

} // namespace quorvel

#include "moc_disk_storage.cpp"
