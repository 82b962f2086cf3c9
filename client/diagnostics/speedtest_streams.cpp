// The transfer streams of the speed test: each on a worker thread of its own, adopted into the
// running phase, replaced or retried when it ends, and always closed by deleting its reply.
#include "client/app/log.h"
#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/speedtest_workers.h"

#include <QNetworkReply>

#include <algorithm>
#include <utility>

namespace quorvel {

// What a stream remembers of where it was started.
struct Speedtest::StreamContext {
    State phase = State::Ready;
    // Download slot; -1 for uploads.
    int slot = -1;
    qint64 bytes = 0;
    bool adopted = false;
};

int Speedtest::runningStreams() const {
    return static_cast<int>(
        std::count_if(workers.begin(), workers.end(),
                      [](const QPointer<SpeedtestStreamWorker>& worker) { return !worker.isNull(); }));
}

void Speedtest::adoptWorker(SpeedtestStreamWorker* worker) {
    workers.removeAll(QPointer<SpeedtestStreamWorker>());
    workers.append(worker);
    // Deleted only once its thread has let go of it: the wait is what orders the thread's last
    // touches of the object before its deletion.
    connect(worker, &QThread::finished, this, [worker] {
        worker->join();
        delete worker;
    });
    worker->start(QThread::InheritPriority);
}

void Speedtest::startDownloadStream(int slot) {
    auto stream = std::make_shared<StreamContext>();
    stream->phase = state_;
    stream->slot = slot;
    if (slot >= 0 && static_cast<std::size_t>(slot) < slotStarts.size()) {
        slotStarts[static_cast<std::size_t>(slot)] = now();
    }
    const QString address = QString::fromLatin1(download_address_template)
                                .arg(outcome->server.host)
                                .arg(downloadSize)
                                .arg(downloadSize);
    log_debug("New download stream");
    auto* worker = new SpeedtestDownloadWorker(buildRequest(address, -1));
    connect(&worker->reports, &SpeedtestStreamReports::accountBytes, this, [this, stream](qint64 bytes) {
        if (stream->phase == state_) {
            stream->bytes += bytes;
            addTransferredBytes(bytes);
        }
    });
    connect(&worker->reports, &SpeedtestStreamReports::replyCreated, this,
            [this, stream](QNetworkReply* reply) { onStreamCreated(stream, reply); });
    connect(&worker->reports, &SpeedtestStreamReports::replyFinished, this,
            [this, stream](QNetworkReply* reply) { onDownloadStreamClosed(stream, reply); });
    adoptWorker(worker);
}

void Speedtest::startUploadStream() {
    auto stream = std::make_shared<StreamContext>();
    stream->phase = state_;
    log_debug("New upload stream");
    QNetworkRequest request = buildRequest(outcome->server.url, -1);
    request.setHeader(QNetworkRequest::ContentLengthHeader, QByteArray::number(speedtest_upload_bytes));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* worker = new SpeedtestUploadWorker(request);
    // Bytes the network layer took count wherever the run is now.
    connect(&worker->reports, &SpeedtestStreamReports::accountBytes, this, &Speedtest::addTransferredBytes);
    connect(&worker->reports, &SpeedtestStreamReports::replyCreated, this,
            [this, stream](QNetworkReply* reply) { onStreamCreated(stream, reply); });
    connect(&worker->reports, &SpeedtestStreamReports::replyFinished, this,
            [this, stream](QNetworkReply* reply) { onUploadStreamClosed(stream, reply); });
    adoptWorker(worker);
}

void Speedtest::onStreamCreated(const std::shared_ptr<StreamContext>& stream, QNetworkReply* reply) {
    if (!tracker || stream->phase != state_) {
        reply->deleteLater();
        return;
    }
    // Its end comes through the worker, after this: a reply may finish before it is adopted.
    stream->adopted = true;
    tracker->activeStreams.append(reply);
}

std::optional<Speedtest::StreamEnd> Speedtest::releaseStream(const std::shared_ptr<StreamContext>& stream,
                                                             QNetworkReply* reply) {
    if (!tracker) {
        log_debug("Ignore already closed reply");
        return std::nullopt;
    }
    // Only the stream's own adopted reply: the address of one deleted unadopted may be reused.
    if (!stream->adopted || !tracker->activeStreams.removeOne(reply)) {
        log_debug("Ignore reply not in active streams");
        return std::nullopt;
    }
    StreamEnd end;
    end.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    end.failed = reply->error() != QNetworkReply::NoError || end.status != 200;
    end.errorText = reply->errorString();
    reply->deleteLater();
    if (stream->phase != state_) {
        return std::nullopt;
    }
    return end;
}

void Speedtest::onDownloadStreamClosed(const std::shared_ptr<StreamContext>& stream, QNetworkReply* reply) {
    const auto end = releaseStream(stream, reply);
    if (!end) {
        return;
    }
    // A server that ends every stream at once would otherwise be asked again as fast as the
    // streams can fail; a stream that brought its image is replaced at once.
    const bool failed = stream->bytes == 0 || end->failed;
    emptyDownloads = stream->bytes > 0 ? 0 : emptyDownloads + 1;
    if (emptyDownloads >= download_failure_limit) {
        log_warning("Download streams keep ending without data, ending the phase");
        endPhaseStreams();
        onDownloadPhaseTimeout();
        return;
    }
    const auto slot = static_cast<std::size_t>(stream->slot);
    if (!failed || slot >= slotStarts.size()) {
        startDownloadStream(stream->slot);
        return;
    }
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now() - slotStarts[slot]);
    if (since >= download_refill_pause) {
        startDownloadStream(stream->slot);
        return;
    }
    const State phase = stream->phase;
    const int index = stream->slot;
    slotRefills[slot] = timerFactory(this, [this, phase, index] {
        if (tracker && phase == state_) {
            startDownloadStream(index);
        }
    });
    slotRefills[slot]->start(download_refill_pause - since);
}

void Speedtest::onUploadStreamClosed(const std::shared_ptr<StreamContext>& stream, QNetworkReply* reply) {
    const auto end = releaseStream(stream, reply);
    if (!end) {
        return;
    }
    const int status = end->status;
    if (status != 200) {
        log_warning("Upload stream closed[" + std::to_string(status) + "] - " + end->errorText.toStdString());
        ++failedRequests;
        if (failedRequests > 2) {
            if (tracker->activeStreams.isEmpty()) {
                log_warning("Upload finished with error, results may be partial");
                // The same end as the phase timer's, which goes with it: the next phase gets its
                // whole length.
                endPhaseStreams();
                onUploadPhaseTimeout();
            }
            return;
        }
        log_info("Retrying...");
    }
    startUploadStream();
}

void Speedtest::closeActiveStreams() {
    if (!tracker) {
        return;
    }
    for (QNetworkReply* reply : std::exchange(tracker->activeStreams, {})) {
        reply->deleteLater();
    }
}

void Speedtest::endPhaseStreams() {
    if (phaseTimer) {
        phaseTimer->stop();
    }
    phaseTimer.reset();
    closeActiveStreams();
    slotRefills.clear();
    if (samplerStep) {
        samplerStep->stop();
        samplerStep.reset();
    }
}

} // namespace quorvel
