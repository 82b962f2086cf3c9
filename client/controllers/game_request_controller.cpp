// The game request's forms, their submission to the web API and the reply.
#include "client/controllers/game_request_controller.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/models/process_picker_model.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSortFilterProxyModel>
#include <QUrl>

#include <utility>

namespace quorvel {

namespace {

// Fixed texts of the service's API; configuration, not secrets.
const char* const request_path = "/v1/games/request";
const char* const account_header = "X-Account-Token";

const char* const invalid_parameters = "[GameRequest] Official game request has invalid parameters";

} // namespace

GameRequestController::GameRequestController(QObject* parent)
    : GameRequestController(running_process_source(), parent) {
}

GameRequestController::GameRequestController(ProcessSource source_, QObject* parent)
    : QObject(parent)
    , source(std::move(source_))
    , picker(new ProcessPicker(source, this))
    , processes(new QSortFilterProxyModel(this)) {
    register_proxy_conn_metatypes();
    QuorvelApp* app = QuorvelApp::instance();
    if (app != nullptr) {
        connect(app, &QuorvelApp::winpkf_thread_is_about_to_start, this,
                &GameRequestController::connectCaptureThread);
    }
    processes->setSourceModel(picker->pickerModel());
    processes->setFilterRole(Qt::DisplayRole);
    processes->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(picker, &ProcessPicker::numSelectedProcessesChanged, this,
            [this](uint count) { emit numSelectedChanged(static_cast<int>(count)); });
    if (app != nullptr) {
        if (auto engine = app->winpkfThread()) {
            connectCaptureThread(engine);
        }
    }
}

GameRequestController::~GameRequestController() = default;

QString GameRequestController::filter() const {
    return processes->filterRegularExpression().pattern();
}

QObject* GameRequestController::model() const {
    return processes;
}

int GameRequestController::numSelected() const {
    return static_cast<int>(picker->numSelected());
}

void GameRequestController::setFilter(const QString& val) {
    processes->setFilterFixedString(val);
    emit filterChanged(val);
}

void GameRequestController::resetFilter() {
    if (!filter().isEmpty()) {
        setProperty("filter", QString());
    }
}

bool GameRequestController::requestOfficialGame(const QString& official_name, const QString& official_website,
                                                const QString& regional_block_info) {
    if (official_name.isEmpty() || official_website.isEmpty()) {
        log_error(invalid_parameters);
        return false;
    }
    QJsonObject body{{QStringLiteral("official_game_name"), official_name},
                     {QStringLiteral("official_website_url"), official_website}};
    if (!regional_block_info.isEmpty()) {
        body.insert(QStringLiteral("regional_block"), regional_block_info);
    }
    sendRequest(std::move(body));
    return true;
}

bool GameRequestController::requestPrivateServer(const QString& official_name,
                                                 const QString& private_server_name,
                                                 const QString& private_server_website,
                                                 const QString& regional_block_info) {
    if (official_name.isEmpty() || private_server_name.isEmpty() || private_server_website.isEmpty()) {
        log_error(invalid_parameters);
        return false;
    }
    QJsonObject body{{QStringLiteral("official_game_name"), official_name},
                     {QStringLiteral("private_server_name"), private_server_name},
                     {QStringLiteral("private_server_website"), private_server_website}};
    if (!regional_block_info.isEmpty()) {
        body.insert(QStringLiteral("regional_block"), regional_block_info);
    }
    sendRequest(std::move(body));
    return true;
}

void GameRequestController::sendRequest(QJsonObject body) {
    stopMonitor();
    body.insert(QStringLiteral("processes"), processesReport());

    // One manager per request, so that submissions in flight end independently.
    auto* manager = new QNetworkAccessManager(this);
    manager->setTransferTimeout(transfer_timeout_ms);
    connect(manager, &QNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply* reply) { onRequestFinished(reply, manager); });

    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
    log_debug("[GameRequest] Send request");

    const QuorvelApp* app = QuorvelApp::instance();
    QNetworkRequest request;
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader(account_header, app != nullptr ? app->accountHeaderValue().toUtf8() : QByteArray());
    const QString base = app != nullptr ? app->webServiceEndpoint() : QString();
    request.setUrl(QUrl(base + QLatin1String(request_path)));
    manager->post(request, data);
}

void GameRequestController::onRequestFinished(QNetworkReply* reply, QNetworkAccessManager* manager) {
    reply->deleteLater();
    manager->deleteLater();
    Status status = Status::Success;
    QString error;
    if (reply->error() != QNetworkReply::NoError) {
        const int http_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        status = http_status == 429 ? Status::TooManyRequests : Status::OtherError;
        error = reply->errorString();
        log_debug_fmt(log_format("[GameRequest] Error %1% (HTTP %2%) - %3%") %
                      static_cast<int>(reply->error()) % http_status % error.toStdString());
    } else {
        log_debug("[GameRequest] Success");
    }
    emit requestCompleted(status, error);
}

} // namespace quorvel

#include "moc_game_request_controller.cpp"
