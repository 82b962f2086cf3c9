#include "client/diagnostics/speedtest_workers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorvel {

SpeedtestStreamWorker::SpeedtestStreamWorker(QNetworkRequest request_) : request(std::move(request_)) {
}

void SpeedtestStreamWorker::run() {
    runStream();
    const std::lock_guard lock(handover);
}

void SpeedtestStreamWorker::join() {
    wait();
    const std::lock_guard lock(handover);
}

void SpeedtestStreamReports::forwardFinished() {
    emit replyFinished(served);
}

void SpeedtestStreamWorker::serve(QNetworkReply* reply) {
    // Every connection to the reply is made by name, so that no slot object of ours outlives it:
    // Qt may release a connection on its network thread, through reference counts
    // ThreadSanitizer cannot see.
    reports.served = reply;
    connect(reply, SIGNAL(finished()), &reports, SLOT(forwardFinished()), Qt::DirectConnection);
    // The owner ends the stream by deleting the reply; quit() may be called from any thread.
    connect(reply, SIGNAL(destroyed()), this, SLOT(quit()), Qt::DirectConnection);
    emit reports.replyCreated(reply);
    exec();
}

void SpeedtestDownloadWorker::runStream() {
    // Everything of the stream lives on this thread and goes when the loop has ended.
    DownloadTask task(this, request);
    serve(task.start());
}

void SpeedtestUploadWorker::runStream() {
    // Declared before the manager, so that the reply (the manager's child) goes first.
    UploadIoDevice body(this);
    body.open(QIODevice::ReadOnly);
    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(request, &body);
    connect(reply, SIGNAL(finished()), &body, SLOT(flush()));
    serve(reply);
}

DownloadTask::DownloadTask(SpeedtestDownloadWorker* worker_, const QNetworkRequest& request_)
    : worker(worker_)
    , request(request_)
    , network(new QNetworkAccessManager(this)) {
}

QNetworkReply* DownloadTask::start() {
    reply = network->get(request);
    connect(reply, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
    // Before the owner's own connection: the last bytes reach it ahead of the end of the stream.
    connect(reply, SIGNAL(finished()), this, SLOT(flush()));
    return reply;
}

void DownloadTask::onReadyRead() {
    const qint64 available = reply->bytesAvailable();
    if (available < 1) {
        return;
    }
    const qint64 skipped = reply->skip(available);
    if (skipped > 0) {
        pending += skipped;
    }
    if (flushTimer == nullptr) {
        flushTimer = new QTimer(this);
        flushTimer->setInterval(speedtest_report_interval_ms);
        connect(flushTimer, &QTimer::timeout, this, &DownloadTask::flush);
        flushTimer->start();
    }
}

void DownloadTask::flush() {
    if (pending > 0) {
        emit worker->reports.accountBytes(std::exchange(pending, 0));
    }
}

UploadIoDevice::UploadIoDevice(SpeedtestUploadWorker* worker_) : worker(worker_) {
}

UploadIoDevice::~UploadIoDevice() = default;

bool UploadIoDevice::open(OpenMode mode) {
    if (isOpen() || mode != QIODevice::ReadOnly) {
        return false;
    }
    return QIODevice::open(mode);
}

void UploadIoDevice::flush() {
    if (pending > 0 && worker != nullptr) {
        emit worker->reports.accountBytes(std::exchange(pending, 0));
    }
}

qint64 UploadIoDevice::readData(char* data, qint64 maxSize) {
    if (flushTimer == nullptr) {
        flushTimer = new QTimer(this);
        flushTimer->setInterval(speedtest_report_interval_ms);
        connect(flushTimer, &QTimer::timeout, this, &UploadIoDevice::flush);
        flushTimer->start();
    }
    const qint64 size = std::clamp<qint64>(maxSize, 0, speedtest_upload_chunk);
    std::memset(data, 'a', static_cast<std::size_t>(size));
    pending += size;
    return size;
}

qint64 UploadIoDevice::writeData(const char*, qint64) {
    return -1;
}

} // namespace quorvel

#include "moc_speedtest_workers.cpp"
