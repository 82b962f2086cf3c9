/*
 * Resolves one picture request, from a resource, the cache or the network, and ends it through
 * signalImage. The constructor picks the source and starts a download only when the first two do
 * not apply. Each download leads to onRequestFinished, which stores a decoded picture, schedules
 * another download or gives up. The id stays fixed as the key for cache and reports, while
 * current_url follows the host in use. signalImage scales the picture, settles the error text and
 * emits finished, after which textureFactory and errorString hold the outcome.
 */
#include "client/storage/cached_image_response.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/request_tracker.h"
#include "client/storage/cached_image_provider.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickTextureFactory>
#include <QUrl>

namespace quorvel {

namespace {

// Without an app or a signed-in account the answer is false, so such a download starts at the
// address as requested.
bool user_in_vietnam() {
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return false;
    }
    const std::shared_ptr<Account> account = app->account();
    return account != nullptr && account->country_code == QLatin1String("VN");
}

} // namespace

CachedImageResponse::CachedImageResponse(CachedImageProvider* provider_, const QString& id_,
                                         const QSize& requested_size_)
    : primary_base_url(provider_->hosts().primary_base_url)
    , from_primary_host(!primary_base_url.isEmpty() && id_.startsWith(primary_base_url))
    , network(new QNetworkAccessManager(this))
    , provider(provider_)
    , requested_size(requested_size_)
    , id(id_) {
    if (id.startsWith(QLatin1String("qrc:"))) {
        // Dropping three characters keeps the colon Qt's resource paths start with: "qrc:/a.png"
        // becomes ":/a.png".
        image = QImage(id.mid(3));
        if (image.isNull()) {
            error_text = QStringLiteral("Loading the \"%1\" image failed").arg(id);
        }
        // Zero delay still defers the signal until the constructor has returned; emitted here,
        // finished would come before the caller could connect to it.
        provider->schedule(0, this, [this] { signalImage(); });
        return;
    }
    image = provider->load_cached(id);
    if (!image.isNull()) {
        provider->schedule(0, this, [this] { signalImage(); });
        return;
    }
    use_fallback_host = from_primary_host && user_in_vietnam();
    download();
}

void CachedImageResponse::download() {
    // The fallback address swaps the primary base for the other one and keeps the rest of the id.
    // The flag is set only for ids that start with the primary base, so the cut removes exactly
    // that prefix.
    current_url =
        use_fallback_host ? provider->hosts().fallback_base_url + id.mid(primary_base_url.size()) : id;
    if (logging_enabled()) {
        log_debug_fmt(log_format("[ImagesCache] Download %1% [%2%/%3%]") % current_url.toStdString() %
                      (attempts_made + 1) % max_attempts);
    }
    QNetworkRequest request{QUrl(current_url)};
    request.setTransferTimeout(transfer_timeout_ms);
    current_reply = network->get(request);
    auto* tracker = new RequestTracker(current_reply, current_url);
    connect(current_reply, &QNetworkReply::finished, this, [this, tracker] { onRequestFinished(tracker); });
}

void CachedImageResponse::onRequestFinished(RequestTracker* request_tracker) {
    QNetworkReply* reply = current_reply;
    // Deferred deletion keeps the reply readable for the rest of this method.
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) {
        const QImage loaded = QImage::fromData(reply->readAll());
        if (!loaded.isNull()) {
            image = loaded;
            if (logging_enabled()) {
                log_debug_fmt(log_format("[ImagesCache] Success %1%") % current_url.toStdString());
            }
            // Stored under the requested id, whichever host answered, and before signalImage
            // scales the picture to this request's size.
            provider->store(id, image);
            // An earlier failed attempt may have left its text, which would make errorString
            // report a failure for a loaded picture.
            error_text.clear();
        }
        signalImage();
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    error_text = reply->errorString();
    if (logging_enabled()) {
        log_warning_fmt(log_format("[ImagesCache] Download of %1% failed[%2%]: %3% (%4%)") %
                        current_url.toStdString() % static_cast<int>(reply->error()) %
                        error_text.toStdString() % status);
    }
    // A missing picture ends the request at once, without a retry, a host switch or a report.
    if (status == 404) {
        signalImage();
        return;
    }
    ++attempts_made;
    if (attempts_made < max_attempts) {
        // For an id on the primary host the pauses run 500 ms, none with the host switched, then
        // 1500 ms; for other ids 500, 1000 and 1500 ms. The fourth failure ends the request.
        if (attempts_made == 2 && from_primary_host) {
            use_fallback_host = !use_fallback_host;
            log_debug("[ImagesCache] Retry with fallback URL now");
            provider->schedule(0, this, [this] { download(); });
        } else {
            const int pause = attempts_made * retry_pause_step_ms;
            if (logging_enabled()) {
                log_debug_fmt(log_format("[ImagesCache] Will retry in %1% ms") % pause);
            }
            provider->schedule(pause, this, [this] { download(); });
        }
        return;
    }
    if (id.contains(provider->hosts().host_label)) {
        CachedImageProvider::Properties properties{{QStringLiteral("image"), id}};
        request_tracker->addProperties(properties);
        provider->report_failure(id, properties);
    }
    signalImage();
}

void CachedImageResponse::signalImage() {
    // A size with a zero or negative side leaves the picture as it is. Otherwise it is fitted
    // inside: 400x200 requested as 100x100 becomes 100x50.
    if (requested_size.width() > 0 && requested_size.height() > 0 && !image.isNull()) {
        image = image.scaled(requested_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A picture that did not decode must not pass for a loaded one.
    if (image.isNull() && error_text.isEmpty()) {
        error_text = QStringLiteral("Loading the \"%1\" image failed").arg(id);
    }
    emit finished();
}

QQuickTextureFactory* CachedImageResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(image);
}

QString CachedImageResponse::errorString() const {
    return error_text;
}

} // namespace quorvel

#include "moc_cached_image_response.cpp"
