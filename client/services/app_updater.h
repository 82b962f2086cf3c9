#pragma once

#include "client/services/update_answer.h"
#include "client/storage/file_downloader.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace libquorvel {
class API;
}

namespace quorvel {

class CommandLineInterface;
class PoolTask;
class WsNetworkAccessManager;

// The update check of each program start, and the download of an offered package.
//
// The check pings the web-service endpoints through a short-lived library API of its own (the
// command line's "ws" applies), then asks the fastest whether a newer client is offered, once and
// without retries. Exactly one `updates_checked` follows every check; no value means nothing to
// install (none offered, or the check failed).
//
// An offered package is fetched into a private "updates" folder while the blur overlay shows the
// progress, no larger than the size limit setting nor than the length its server announces (a
// package's size where it announces none), stopping while the disk still keeps a margin free,
// and kept only when the detached signature published beside it (the package's address followed
// by ".sig": the Ed25519 signature over the file's bytes, raw or in base64) is valid under the
// publisher's key setting, and the package's own control fields name the program's package at the
// offered version, newer than the running one in Debian's order. Whoever answers the update check
// can serve any file and any digest, but only the publisher can sign, and what was signed once
// stays the version it says it is. Nothing downloaded is ever run by the program: the dialog names
// the kept package and the command that installs it, and on the user's click hands the file to the
// desktop's handler of packages (its software installer, which asks before it installs anything).
// The client is not closed for it: the package manager replaces the files of a running program.
// Either way `package_download_finished` ends the update, and the client goes on to its session as
// without an update.
//
// GUI thread, except the ping, which runs on Qt's global thread pool; the destructor waits for it.
class AppUpdater : public QObject {
    Q_OBJECT

public:
    // Sets up a check's short-lived API after the command line's override; tests give it their
    // endpoints and the certificate authority of their stand-ins. Runs on the pool thread.
    using ApiSetup = std::function<void(libquorvel::API& api)>;
    // Hands a kept package to the desktop; true when a handler took it.
    using PackageOpener = std::function<bool(const QUrl& file)>;

    static constexpr const char* check_path = "/check_update?os=%1&version=%2&nocache=%3";
    static constexpr const char* os_name = "linux";
    // Where users find the packages for their system.
    static constexpr const char* download_page = "https://quorvel.com/download/linux";
    static constexpr const char* signature_suffix = ".sig";
    // A package is about 10 MB: a server that announces no length gets this much and no more,
    // where one that announces it is held to its length (below the size limit setting).
    static constexpr qint64 unannounced_package_size_limit = qint64(32) * 1024 * 1024;
    // What the download leaves free on the disk of the updates folder.
    static constexpr qint64 free_space_margin = qint64(64) * 1024 * 1024;
    // The Debian package of the program: a downloaded package of another name is no update.
    static constexpr const char* package_name = "quorvel";

    explicit AppUpdater(QObject* parent = nullptr);
    ~AppUpdater() override;

    AppUpdater(const AppUpdater&) = delete;
    AppUpdater& operator=(const AppUpdater&) = delete;

    void setApiSetup(ApiSetup setup) { api_setup = std::move(setup); }
    // In place of the desktop's handler (QDesktopServices), for tests.
    void setPackageOpener(PackageOpener opener) { package_opener = std::move(opener); }
    // Where packages go; created when first needed. Defaults to "updates" in the data directory.
    void setUpdatesFolder(QString path) { updates_folder = std::move(path); }
    [[nodiscard]] const QString& updatesFolder() const noexcept { return updates_folder; }
    // In place of the disk's free space, for tests.
    void setFreeSpaceProbe(FileDownloader::FreeSpaceProbe probe) { free_space_probe = std::move(probe); }

    // Starts the one check of this object on the thread pool; later calls do nothing.
    void start();

signals:
    void updates_checked(const std::optional<quorvel::UpdateDescription>& parsed_response);
    void package_download_progress(qlonglong bytes_received, qlonglong bytes_total);
    // False when the download or its verification failed, true when the package is kept.
    void package_download_finished(bool succeeded);

private:
    // The blocking ping on the pool; `options` gives the "ws" override, none without an application.
    void check_for_updates(const CommandLineInterface* options);
    void on_endpoints_sorted(const QStringList& base_urls);
    void send_update_request(const QStringList& base_urls);
    void on_update_reply(QNetworkReply* reply, WsNetworkAccessManager* manager);

    void download_package(const UpdateDescription& update);
    void fetch_signature(const UpdateDescription& update, const QString& path);
    void verify_package(const UpdateDescription& update, const QString& path, const QByteArray& signature);
    void finish_update(const UpdateDescription& update, const QString& path);
    // The package has no valid signature: removed, and reported as an installer that cannot start.
    void fail_start(const QString& path, const QString& reason);
    void fail_update(const QString& path, const QString& reason);
    void open_package(const QString& path);
    [[nodiscard]] QNetworkAccessManager* network();

    ApiSetup api_setup;
    PackageOpener package_opener;
    QString updates_folder;
    FileDownloader::FreeSpaceProbe free_space_probe;
    bool started = false;
    std::shared_ptr<PoolTask> ping_task;
    std::shared_ptr<PoolTask> verify_task;
    QNetworkAccessManager* own_network = nullptr;
    // The package being downloaded or verified, neither kept nor refused yet.
    QString unsettled_package;
};

} // namespace quorvel

Q_DECLARE_METATYPE(std::optional<quorvel::UpdateDescription>)
