/*
 * Checks once for a newer version, downloads its package, verifies it and offers it to the user.
 * start pings the endpoints on the pool, and the sorted list goes back to the GUI thread for a
 * single request, whose answer is emitted as updates_checked. The constructor connects that signal
 * to download_package, which leads through fetch_signature and verify_package to finish_update or
 * to fail_update. unsettled_package names the file from before the download until one of these two
 * settles it, so that the destructor can remove what was left halfway.
 */
#include "client/services/app_updater.h"

#include "client/app/blur_interface.h"
#include "client/app/build_info.h"
#include "client/app/command_line.h"
#include "client/app/data_directory.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/app/platform_text.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/app/reply_size_limit.h"
#include "client/app/startup_options.h"
#include "client/services/host_port.h"
#include "client/services/update_package.h"
#include "client/services/web_api_headers.h"
#include "client/services/ws_network_access_manager.h"
#include "client/storage/disk_storage.h"
#include "client/storage/file_downloader.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "platform/debian_package.h"
#include "platform/package_signature.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <exception>
#include <ratio>

namespace quorvel {

namespace {

// A signature file holds 64 bytes or their base64 text; anything much longer is not one.
constexpr qint64 signature_size_limit = 4096;
// Without this timeout a stalled server would leave the update pending; the aborted request
// arrives in fetch_signature as an ordinary error.
constexpr int signature_transfer_timeout_ms = 30000;

// Keeps caches between the client and the service from answering for it.
std::uint32_t nocache_value() {
    using hundred_nanoseconds = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto ticks =
        std::chrono::duration_cast<hundred_nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Only the low 32 bits are kept, so the value repeats after 2^32 ticks of 100 ns, about 429
    // seconds. It only has to differ between requests close together.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xffff'ffffU);
}

QString base_url(const libquorvel::WebServiceEndpoint& endpoint) {
    return https_base_url(QString::fromStdString(endpoint.host), endpoint.port);
}

// The package's address with ".sig" after its path; the query stays where it is.
QUrl signature_url(const QString& package_url) {
    QUrl url(package_url);
    url.setFragment(QString());
    url.setPath(url.path(QUrl::FullyEncoded) + QLatin1String(AppUpdater::signature_suffix),
                QUrl::TolerantMode);
    return url;
}

// What a package must satisfy, from the settings (their defaults without a settings database).
struct PackageTrust {
    QByteArray publisher_key;
    qint64 size_limit = default_update_size_limit;
};

PackageTrust package_trust() {
    const QuorvelApp* app = QuorvelApp::instance();
    const DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    if (storage == nullptr) {
        return {QByteArray(default_update_publisher_key), default_update_size_limit};
    }
    bool number = false;
    const qint64 limit = storage->general.update_size_limit.get().toLongLong(&number);
    // A limit that is not a number, or is zero or negative, falls back to the default. The key has
    // no such fallback: what the setting holds is what verification gets.
    return {storage->general.update_publisher_key.get().toString().toUtf8(),
            number && limit > 0 ? limit : default_update_size_limit};
}

// The program's own package at the offered version, newer than the one running.
bool is_offered_package(const platform::DebianControl& control, const QString& offered) {
    // Versions are compared by Debian's ordering, not as text. With 1.2.0 running and 1.3.0
    // offered, a package holding 1.3.0 passes and one holding 1.2.5 fails the first comparison; if
    // 1.2.0 itself were offered, a matching package would fail the second.
    const auto to_offered = platform::compare_debian_versions(control.version, offered.toStdString());
    const auto to_running = platform::compare_debian_versions(control.version, client_version);
    return control.package == AppUpdater::package_name && to_offered == 0 && to_running > 0;
}

} // namespace

AppUpdater::AppUpdater(QObject* parent)
    : QObject(parent)
    , package_opener([](const QUrl& file) { return QDesktopServices::openUrl(file); })
    , updates_folder(data_directory_path() + QStringLiteral("/updates")) {
    // Registered by name so that the signal's argument can also be stored for queued connections.
    qRegisterMetaType<std::optional<UpdateDescription>>("std::optional<UpdateDescription>");
    connect(
        this, &AppUpdater::package_download_progress, this,
        [](qlonglong received, qlonglong total) {
            BlurInterface::instance()->postUpdateProgress(QStringLiteral("%1 / %2").arg(received).arg(total),
                                                          received == total);
        },
        Qt::DirectConnection);
    // The client goes on after the update either way, so the overlay goes in both cases.
    connect(
        this, &AppUpdater::package_download_finished, this,
        [](bool) { BlurInterface::instance()->postHideBlur(); }, Qt::DirectConnection);
    // This connection is what turns a check into a download. It is direct, so download_package
    // begins inside the emit, before slots connected later hear of the update; an empty result
    // starts nothing.
    connect(
        this, &AppUpdater::updates_checked, this,
        [this](const std::optional<UpdateDescription>& update) {
            if (update) {
                // Requested before the download starts: download_package can fail at once, and
                // fail_update then asks for the overlay to go. In the other order it would stay up
                // with nothing left to remove it.
                BlurInterface::instance()->postDisplayBlur(tr("Updating to %1").arg(update->version),
                                                           QString());
                download_package(*update);
            }
        },
        Qt::DirectConnection);
}

AppUpdater::~AppUpdater() {
    // Their jobs post back to this object; none may still be running when it goes.
    if (ping_task) {
        ping_task->wait();
    }
    // Waited for before the removal below, because this job reads the very file that would be
    // removed.
    if (verify_task) {
        verify_task->wait();
    }
    // A stop before the package was kept or refused leaves nothing unverified behind.
    if (!unsettled_package.isEmpty()) {
        QFile::remove(unsettled_package);
    }
}

void AppUpdater::start() {
    // A second call is ignored, so ping_task is not replaced while its job may still be running.
    if (started) {
        return;
    }
    started = true;
    // The command line outlives the application object, whose child this object is; and this
    // object waits for the job.
    const QuorvelApp* app = QuorvelApp::instance();
    const CommandLineInterface* options = app != nullptr ? &app->options() : nullptr;
    ping_task = PoolTask::start([this, options] { check_for_updates(options); });
}

// Runs on a pool thread and builds an API of its own for the ping. It touches no widgets and emits
// no signals; its only result is the list posted at the end.
void AppUpdater::check_for_updates(const CommandLineInterface* options) {
    QStringList base_urls;
    try {
        const auto context = std::make_shared<boost::asio::io_context>();
        auto api = std::make_shared<libquorvel::API>(context);
        if (options != nullptr) {
            apply_webservice_override(*options, api);
        }
        // Runs after the command line's override and before the ping, so it has the last word on
        // which endpoints are pinged.
        if (api_setup) {
            api_setup(*api);
        }
        // The order of the result is kept in base_urls, which the request later relies on to reach
        // the fastest endpoint.
        for (const auto& endpoint : api->get_web_service()->ping_webservices_and_sort_by_ping__threadsafe()) {
            base_urls.append(base_url(*endpoint));
        }
    } catch (const std::exception& error) {
        // An empty list ends the check as having no endpoint.
        log_error(std::string("[AppUpdater] Cannot ping the web-service endpoints: ") + error.what());
        // The exception may come after some addresses were added; a partial list is dropped as a
        // whole.
        base_urls.clear();
    }
    post_to_gui_thread(this, [this, base_urls] { on_endpoints_sorted(base_urls); });
}

void AppUpdater::on_endpoints_sorted(const QStringList& base_urls) {
    log_info("[AppUpdater] Checking for updates..");
    if (logging_enabled()) {
        log_info("[AppUpdater] Pinged " + std::to_string(base_urls.size()) + " WS endpoints");
    }
    send_update_request(base_urls);
}

void AppUpdater::send_update_request(const QStringList& base_urls) {
    // The check still ends with updates_checked, carrying no update, so a listener gets its answer
    // when the ping gave nothing.
    if (base_urls.isEmpty()) {
        log_error("[AppUpdater] No default endpoints");
        emit updates_checked(std::nullopt);
        return;
    }
    auto* manager = new WsNetworkAccessManager(QStringLiteral("AppUpdater"), this);
    connect(manager, &WsNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply* reply) { on_update_reply(reply, manager); });
    // One request to the fastest endpoint, its answer taken whatever it is.
    manager->setEndpoints(base_urls);
    manager->setNoRetry(true);
    QNetworkRequest request;
    request.setRawHeader(client_header, client_header_value);
    // The two-argument call fills the two lowest-numbered places of the path in one pass, and the
    // changing number then fills the next one.
    manager->get(request, QString::fromLatin1(check_path)
                              .arg(QLatin1String(os_name), QLatin1String(client_version))
                              .arg(nocache_value()));
}

void AppUpdater::on_update_reply(QNetworkReply* reply, WsNetworkAccessManager* manager) {
    // Both are deleted later, not at once: this runs inside the manager's finished signal, and the
    // reply is still read below.
    reply->deleteLater();
    manager->deleteLater();
    if (logging_enabled()) {
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        log_debug("[AppUpdater] SSL cert subject/issuer Name: " + peer.subjectDisplayName().toStdString() +
                  "/" + peer.issuerDisplayName().toStdString());
    }
    if (reply->error() != QNetworkReply::NoError) {
        log_error("[AppUpdater] Cannot check updates: " + reply->errorString().toStdString());
        emit updates_checked(std::nullopt);
        return;
    }
    const UpdateAnswer answer = read_update_answer(reply->readAll(), QString::fromLatin1(client_version));
    log_write(answer.level, answer.log_line);
    // The answer may hold no update, for which the log line above gives the reason. When it holds
    // one, this emit returns only after download_package has run.
    emit updates_checked(answer.update);
}

void AppUpdater::download_package(const UpdateDescription& update) {
    QString reason;
    try {
        create_data_directory(QFileInfo(updates_folder).absolutePath());
        // make_private_folder reports failure by a non-empty text while other failures may come as
        // exceptions; both end in reason, so one test below covers them.
        reason = make_private_folder(updates_folder);
    } catch (const std::exception& error) {
        reason = QString::fromStdString(error.what());
    }
    if (!reason.isEmpty()) {
        // The empty path tells fail_update that no file was begun and there is nothing to remove.
        fail_update(QString(), reason);
        return;
    }
    const QString path = QDir(updates_folder).filePath(package_file_name(QUrl(update.url)));
    // Set before the download starts, so that a stop at any point of it lets the destructor remove
    // the partial file.
    unsettled_package = path;
    auto* downloader = new FileDownloader(this);
    downloader->set_network_access_manager(network());
    // The limits and the probe are set before start. The general limit comes from the settings,
    // while a separate one is passed for a download whose size is not announced.
    downloader->set_size_limit(package_trust().size_limit);
    downloader->set_unannounced_size_limit(unannounced_package_size_limit);
    downloader->set_free_space_margin(free_space_margin);
    if (free_space_probe) {
        downloader->set_free_space_probe(free_space_probe);
    }
    connect(downloader, &FileDownloader::progress_changed, this, &AppUpdater::package_download_progress);
    connect(downloader, &FileDownloader::completed, this, [this, update, path](const QString& error) {
        // An empty error means the download succeeded. The file stays unsettled, though, until its
        // signature and its contents have been checked.
        if (error.isEmpty()) {
            fetch_signature(update, path);
        } else {
            fail_update(path, error);
        }
    });
    if (logging_enabled()) {
        log_info("[AppUpdater] Downloading " + update.url.toStdString() + " to " + path.toStdString());
    }
    downloader->start(update.url, path);
}

void AppUpdater::fetch_signature(const UpdateDescription& update, const QString& path) {
    QNetworkRequest request(signature_url(update.url));
    request.setTransferTimeout(signature_transfer_timeout_ms);
    QNetworkReply* reply = network()->get(request);
    // The manager may be the application's and outlive this object; as a child of the updater, the
    // reply goes away with it.
    reply->setParent(this);
    limit_reply_size(reply, signature_size_limit);
    connect(reply, &QNetworkReply::finished, this, [this, reply, update, path] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Network success is not enough: an answer such as 204 raises no error but brings no
        // signature. The message then names the status, as "HTTP 204"; a request that got no
        // status at all reads as 0.
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            fail_start(path, tr("The package's signature could not be fetched: %1")
                                 .arg(reply->error() != QNetworkReply::NoError
                                          ? reply->errorString()
                                          : QStringLiteral("HTTP %1").arg(status)));
            return;
        }
        verify_package(update, path, reply->read(signature_size_limit));
    });
}

void AppUpdater::verify_package(const UpdateDescription& update, const QString& path,
                                const QByteArray& signature) {
    // A package may be large: it is read on the pool, not on the GUI thread.
    verify_task = PoolTask::start([this, update, path, signature, key = package_trust().publisher_key] {
        const std::string decoded = platform::decode_package_signature(signature.toStdString());
        const std::string file = QFile::encodeName(path).toStdString();
        const std::string failure =
            decoded.empty()
                ? std::string("the package's signature file holds no Ed25519 signature")
                : platform::verify_package_signature(
                      file, {reinterpret_cast<const unsigned char*>(decoded.data()), decoded.size()},
                      key.toStdString());
        // The signature covers the bytes alone: what the publisher once signed, an older release
        // with its known faults among it, could be offered under any version.
        std::optional<platform::DebianControl> control;
        std::string control_error;
        // The package is parsed only once its signature holds, so bytes the publisher did not sign
        // are not read as a Debian archive.
        if (failure.empty()) {
            control = platform::read_debian_control(file, &control_error);
        }
        post_to_gui_thread(this, [this, update, path, failure, control, control_error] {
            // The order of the tests matters: after a bad signature control is empty too, and
            // testing it first would blame the file's format. Only a package that passes all three
            // tests reaches finish_update.
            if (!failure.empty()) {
                fail_start(path, shown_platform_text(failure));
            } else if (!control) {
                log_error("[AppUpdater] Not keeping " + path.toStdString() +
                          ": it is not a Debian package: " + control_error);
                fail_update(path, tr("The downloaded file is not a Debian package and was removed: %1")
                                      .arg(QString::fromStdString(control_error)));
            } else if (!is_offered_package(*control, update.version)) {
                log_error("[AppUpdater] Not keeping " + path.toStdString() + ": it holds " +
                          control->package + " " + control->version + ", not " + package_name + " " +
                          update.version.toStdString() + " newer than " + client_version);
                fail_update(path,
                            tr("The downloaded package is not the offered update and was removed: it "
                               "holds %1 %2, where %3 %4, newer than %5, was offered.")
                                .arg(QString::fromStdString(control->package),
                                     QString::fromStdString(control->version), QLatin1String(package_name),
                                     update.version, QLatin1String(client_version)));
            } else {
                finish_update(update, path);
            }
        });
    });
}

void AppUpdater::finish_update(const UpdateDescription& update, const QString& path) {
    // From here the file is kept: once the name is cleared, the destructor no longer removes it.
    // This comes before the signal and the dialog, so the package stays even if the program ends
    // while the dialog is open.
    unsettled_package.clear();
    if (logging_enabled()) {
        log_info("[AppUpdater] Version " + update.version.toStdString() + " downloaded to " +
                 path.toStdString());
    }
    emit package_download_finished(true);
    const QString title = tr("Update downloaded");
    // The command names the kept file; the download page is for those on other systems.
    const QString message =
        tr("Version %1 was downloaded and its signature checked. Install it with your system's package "
           "tools:\n%2\nor open it in your desktop's software installer.")
            .arg(update.version, package_install_command(path)) +
        QStringLiteral("\n\n") + tr("Packages for other systems: %1").arg(QLatin1String(download_page));
    DialogCallback* dialog = show_info(title, message, tr("Close"), tr("Open in software installer"));
    // Only the right button is connected; closing the dialog leaves the package where it is for a
    // manual installation.
    connect(dialog, &DialogCallback::rightButtonClicked, this, [this, path] { open_package(path); });
}

void AppUpdater::open_package(const QString& path) {
    // The program starts nothing of the package itself: the desktop's installer shows it and
    // installs it only when the user confirms there, with the system's authentication.
    if (QFileInfo(path).isFile() && package_opener(QUrl::fromLocalFile(path))) {
        log_info("[AppUpdater] Opened " + path.toStdString() + " with the desktop's handler");
        return;
    }
    log_warning("[AppUpdater] No handler of the desktop opened " + path.toStdString());
    show_info(tr("Update downloaded"),
              tr("No software installer opened %1. Install it with your system's package tools:\n%2")
                  .arg(path, package_install_command(path)));
}

// Used when the signature is missing or does not verify: it logs the reason and puts the path in
// front of it. The removal, the signal and the error dialog are left to fail_update.
void AppUpdater::fail_start(const QString& path, const QString& reason) {
    log_error("[AppUpdater] Not keeping " + path.toStdString() + ": " + reason.toStdString());
    fail_update(path, tr("Failed to launch %1").arg(path) + QStringLiteral("\n") + reason);
}

void AppUpdater::fail_update(const QString& path, const QString& reason) {
    // Nothing half-downloaded or unverified is left for anyone to install.
    if (!path.isEmpty()) {
        QFile::remove(path);
    }
    unsettled_package.clear();
    // Emitted before the dialog, so that the overlay is already asked to go when the error
    // appears.
    emit package_download_finished(false);
    show_error(tr("Update failed"), reason);
}

// Uses the application's manager when there is one. Otherwise one is created on first use and kept
// as a child, so the package and its signature go through the same manager; callers do not own the
// result.
QNetworkAccessManager* AppUpdater::network() {
    if (QuorvelApp* app = QuorvelApp::instance(); app != nullptr) {
        return app->networkAccessManager();
    }
    if (own_network == nullptr) {
        own_network = new QNetworkAccessManager(this);
    }
    return own_network;
}

} // namespace quorvel

#include "moc_app_updater.cpp"
