/*
 * Turns alert script requests and results into compact JSON and back, and runs one script in a
 * JavaScript engine under a time limit. The write function of each pair is used on one side of the
 * process boundary and the read function on the other, so their key names must stay the same.
 * run_alert_script publishes the user and alert objects, starts a watchdog thread, evaluates the
 * script and then reads back what it left on alert. Script errors come back as text in the error
 * field, not as exceptions.
 */
#include "client/services/alert_script.h"

#include <QJSEngine>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorvel {

namespace {

// Interrupts the engine's script once the limit has passed, unless it is dismissed first.
class ScriptWatchdog {
public:
    ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit)
        : thread([this, &engine, limit] {
            std::unique_lock lock(mutex);
            // The predicate form returns the value of done, so a spurious wakeup goes on waiting,
            // and a dismissal that came before the wait began returns at once without
            // interrupting.
            if (!wake.wait_for(lock, limit, [this] { return done; })) {
                engine.setInterrupted(true);
            }
        }) {}
    ~ScriptWatchdog() {
        {
            // done changes under the mutex; otherwise the notification could fall between the
            // thread's check and its sleep, and the destructor would block in join until the limit
            // had passed.
            const std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_one();
        thread.join();
    }
    // The thread holds a pointer to this object, so it must stay at one address.
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    // Declared last because members are built in order: the thread uses the mutex, the condition
    // and the flag as soon as it starts.
    std::thread thread;
};

QString text_of(const QJSValue& value) {
    // A property the script never set would otherwise turn into the text "undefined" and be shown
    // as a title or content.
    return value.isUndefined() ? QString() : value.toString();
}

QJSValue js_value(QJSEngine& engine, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return QJSValue(value.toBool());
    case QJsonValue::Double:
        return QJSValue(value.toInt());
    case QJsonValue::String:
        return QJSValue(value.toString());
    default:
        return engine.toScriptValue(value.toVariant());
    }
}

std::optional<QJsonObject> object_of(const QByteArray& bytes) {
    // Checked before parsing, so an oversized message costs no parse; one of exactly the limit
    // still passes.
    if (bytes.size() > alert_script_message_limit) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

} // namespace

QByteArray write_alert_script_request(const AlertScriptRequest& request) {
    return QJsonDocument(QJsonObject{{QStringLiteral("script"), request.script},
                                     {QStringLiteral("user"), request.user},
                                     {QStringLiteral("limit_ms"), qint64(request.limit.count())}})
        .toJson(QJsonDocument::Compact);
}

std::optional<AlertScriptRequest> read_alert_script_request(const QByteArray& bytes) {
    const auto object = object_of(bytes);
    if (!object || !(*object)[QStringLiteral("script")].isString() ||
        !(*object)[QStringLiteral("user")].isArray()) {
        return std::nullopt;
    }
    // A missing or non-numeric limit_ms reads as 0 and is refused with the negative ones, so an
    // accepted request has a positive limit.
    const qint64 limit = (*object)[QStringLiteral("limit_ms")].toInteger();
    if (limit <= 0) {
        return std::nullopt;
    }
    return AlertScriptRequest{(*object)[QStringLiteral("script")].toString(),
                              (*object)[QStringLiteral("user")].toArray(), std::chrono::milliseconds(limit)};
}

QByteArray write_alert_evaluation(const AlertEvaluation& evaluation) {
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), evaluation.error},
                                     {QStringLiteral("content"), evaluation.content},
                                     {QStringLiteral("title"), evaluation.title}})
        .toJson(QJsonDocument::Compact);
}

std::optional<AlertEvaluation> read_alert_evaluation(const QByteArray& bytes) {
    const auto object = object_of(bytes);
    if (!object) {
        return std::nullopt;
    }
    return AlertEvaluation{(*object)[QStringLiteral("error")].toString(),
                           (*object)[QStringLiteral("content")].toString(),
                           (*object)[QStringLiteral("title")].toString()};
}

AlertEvaluation run_alert_script(const AlertScriptRequest& request) {
    // A fresh engine without extensions: the script reaches nothing but these two objects.
    QJSEngine engine;
    QJSValue user = engine.newObject();
    for (const QJsonValue& property : request.user) {
        // A property that is not an array, or has fewer than two elements, gives an empty name or
        // an undefined value here, not a failure.
        const QJsonArray pair = property.toArray();
        user.setProperty(pair.at(0).toString(), js_value(engine, pair.at(1)));
    }
    QJSValue alert = engine.newObject();
    engine.globalObject().setProperty(QStringLiteral("user"), user);
    engine.globalObject().setProperty(QStringLiteral("alert"), alert);
    // Declared after the engine, so it is destroyed and joined first and never interrupts an
    // engine that is gone. It lives until the return value is built, so the one limit covers
    // evaluation, the call below and the conversions to text.
    const ScriptWatchdog watchdog(engine, request.limit);
    const QJSValue result = engine.evaluate(request.script, QString(), 1);
    if (result.isError()) {
        return {QStringLiteral("Line %1: %2)")
                    .arg(result.property(QStringLiteral("lineNumber")).toInt())
                    .arg(result.toString()),
                {},
                {}};
    }
    // A script may also be a function expression: evaluating it only yields the function, which
    // has to be called before alert is filled.
    if (result.isCallable()) {
        const QJSValue called = result.call();
        if (called.isError()) {
            return {QStringLiteral("Bad call result: ") + called.toString(), {}, {}};
        }
    }
    // Read through the object created above: a script that assigns a new object to the global
    // alert leaves this one unchanged.
    return {{},
            text_of(alert.property(QStringLiteral("content"))),
            text_of(alert.property(QStringLiteral("title")))};
}

} // namespace quorvel
