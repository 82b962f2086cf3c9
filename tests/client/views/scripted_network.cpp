/*
 * Serves a QML engine's requests from a test's script. The factory hands out access managers, and
 * these pass their requests to one shared ScriptedNetwork, which records them, makes a reply and,
 * if the script has an answer, queues it. Otherwise the reply waits until answer() is called.
 * Records and replies are appended together, so one index names both. The managers and the factory
 * hold the network by reference, so it must outlive them.
 */
#include "scripted_network.h"

#include <QFile>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace quorvel::testing {

// A reply that waits until it is given its answer, which it then delivers from the event loop as
// a network would.
class ScriptedReply : public QNetworkReply {
    Q_OBJECT
public:
    ScriptedReply(const QNetworkRequest& request, QNetworkAccessManager::Operation op, QObject* parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool waiting() const { return !isFinished(); }

    void deliver(const QVariantMap& answer) {
        // Even a zero timer fires after control is back in the event loop, so the caller can
        // connect to the reply's signals first. With the reply as context, the call is dropped if
        // the reply is deleted meanwhile.
        QTimer::singleShot(0, this, [this, answer] {
            // An abort or an earlier delivery may have finished the reply since this was queued;
            // it must not finish twice.
            if (isFinished()) {
                return;
            }
            if (answer.value(QStringLiteral("error")).toBool()) {
                setError(QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused"));
                setFinished(true);
                emit errorOccurred(error());
                emit finished();
                return;
            }
            const int status = answer.value(QStringLiteral("status")).toInt();
            // When an answer has both keys, "file" wins over "body".
            content = answer.contains(QStringLiteral("file"))
                          ? fileContent(answer.value(QStringLiteral("file")).toString())
                          : answer.value(QStringLiteral("body")).toString().toUtf8();
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
            // Counts bytes, not characters: a body of "é" has length 2 in UTF-8.
            setHeader(QNetworkRequest::ContentLengthHeader, content.size());
            emit metaDataChanged();
            // As the HTTP backend reports an answer of the 4xx and 5xx ranges.
            if (status >= 400) {
                // 404 becomes ProtocolInvalidOperationError and 503 InternalServerError; the body
                // stays readable either way.
                setError(status >= 500 ? QNetworkReply::InternalServerError
                                       : QNetworkReply::ProtocolInvalidOperationError,
                         QStringLiteral("Status %1").arg(status));
            }
            // Sent before the reply is finished, so a slot that reads everything here gets 0 for
            // "nothing more yet" and not -1 for the end.
            emit readyRead();
            setFinished(true);
            if (error() != QNetworkReply::NoError) {
                emit errorOccurred(error());
            }
            emit finished();
        });
    }

    void abort() override {
        if (isFinished()) {
            return;
        }
        setError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
        // Finishes at once, without the event loop; a delivery still queued then finds the reply
        // finished and does nothing.
        setFinished(true);
        emit errorOccurred(error());
        emit finished();
    }

    qint64 bytesAvailable() const override { return content.size() - offset + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // With 10 bytes of content, 8 already read and room for 4, count is 2.
        const qint64 count = qMin(maxSize, static_cast<qint64>(content.size()) - offset);
        if (count <= 0) {
            return isFinished() ? -1 : 0;
        }
        memcpy(data, content.constData() + offset, static_cast<size_t>(count));
        offset += count;
        return count;
    }

private:
    // The bytes of a fixture, named by a path or a file URL; none when it cannot be read.
    static QByteArray fileContent(const QString& name) {
        const QUrl url(name);
        QFile file(url.isLocalFile() ? url.toLocalFile() : name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray content;
    qint64 offset = 0;
};

void ScriptedNetwork::script(const QVariantList& answers) {
    pendingScript = answers;
}

QVariantList ScriptedNetwork::requests() const {
    return recorded;
}

bool ScriptedNetwork::answer(int index, const QVariantMap& answer) {
    // A pointer is null once its reply has been deleted, which can happen while its record is
    // still listed.
    if (index < 0 || index >= replies.size() || replies[index].isNull() || !replies[index]->waiting()) {
        return false;
    }
    replies[index]->deliver(answer);
    return true;
}

void ScriptedNetwork::reset() {
    // Replies still waiting are forgotten, not finished: answer() can no longer reach them, and
    // indexes start at 0 again.
    pendingScript.clear();
    recorded.clear();
    replies.clear();
}

QNetworkReply* ScriptedNetwork::take(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                                     const QByteArray& method, const QByteArray& body) {
    QVariantMap headers;
    for (const QByteArray& name : request.rawHeaderList()) {
        headers.insert(QString::fromLatin1(name), QString::fromLatin1(request.rawHeader(name)));
    }
    recorded.append(QVariantMap{{QStringLiteral("method"), QString::fromLatin1(method)},
                                {QStringLiteral("url"), request.url().toString()},
                                {QStringLiteral("headers"), headers},
                                {QStringLiteral("body"), QString::fromUtf8(body)}});
    auto* reply = new ScriptedReply(request, op, nullptr);
    replies.append(reply);
    // An empty map, from a script that has run out or from an entry that is empty or no map,
    // leaves the reply waiting like "silent".
    const QVariantMap next = pendingScript.isEmpty() ? QVariantMap{} : pendingScript.takeFirst().toMap();
    if (!next.isEmpty() && !next.value(QStringLiteral("silent")).toBool()) {
        reply->deliver(next);
    }
    return reply;
}

ScriptedAccessManager::ScriptedAccessManager(ScriptedNetwork& network_, QObject* parent)
    : QNetworkAccessManager(parent)
    , network(network_) {
}

QNetworkReply* ScriptedAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                    QIODevice* outgoingData) {
    QByteArray method;
    switch (op) {
    case GetOperation:
        method = "GET";
        break;
    case PostOperation:
        method = "POST";
        break;
    case PutOperation:
        method = "PUT";
        break;
    case DeleteOperation:
        method = "DELETE";
        break;
    case HeadOperation:
        method = "HEAD";
        break;
    default:
        // Custom requests such as PATCH carry their verb in this attribute.
        method = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
        break;
    }
    const QByteArray body = outgoingData != nullptr ? outgoingData->readAll() : QByteArray();
    QNetworkReply* reply = network.take(op, request, method, body);
    // take() makes the reply without a parent; from here it is deleted with its manager at the
    // latest.
    reply->setParent(this);
    return reply;
}

ScriptedNetworkFactory::ScriptedNetworkFactory(ScriptedNetwork& network_) : network(network_) {
}

QNetworkAccessManager* ScriptedNetworkFactory::create(QObject* parent) {
    // Managers made here share one script and one list of requests, so indexes run on across them.
    return new ScriptedAccessManager(network, parent);
}

} // namespace quorvel::testing

#include "scripted_network.moc"
