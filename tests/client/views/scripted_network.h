#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QQmlNetworkAccessManagerFactory>
#include <QVariantList>
#include <QVariantMap>

namespace quorvel::testing {

class ScriptedReply;

// What the view tests reach as "ScriptedNetwork": every request the QML engine sends goes here
// instead of to a network. It records each request and answers it with the next answer of the
// test's script: {"status", "body"} or {"status", "file"} (the bytes of a fixture, by path or file
// URL), {"error": true} for a failed connection, or {"silent": true}
// (also when the script has run out) for no answer until the test gives one.
class ScriptedNetwork : public QObject {
    Q_OBJECT
public:
    // The answers for the coming requests, in order; replaces what is left of the last script.
    Q_INVOKABLE void script(const QVariantList& answers);
    // The requests so far, oldest first: {"method", "url", "headers": {name: value}, "body"}.
    Q_INVOKABLE QVariantList requests() const;
    // Answers the request of that index, if it still waits; false if it does not.
    Q_INVOKABLE bool answer(int index, const QVariantMap& answer);
    Q_INVOKABLE void reset();

    QNetworkReply* take(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                        const QByteArray& method, const QByteArray& body);

private:
    QVariantList pendingScript;
    QVariantList recorded;
    QList<QPointer<ScriptedReply>> replies;
};

class ScriptedAccessManager : public QNetworkAccessManager {
public:
    ScriptedAccessManager(ScriptedNetwork& network, QObject* parent);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    ScriptedNetwork& network;
};

class ScriptedNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit ScriptedNetworkFactory(ScriptedNetwork& network);
    QNetworkAccessManager* create(QObject* parent) override;

private:
    ScriptedNetwork& network;
};

} // namespace quorvel::testing
