#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace quorvel {

// Evaluates the service's alerts on the GUI thread. Stands in until its subsystem lands: the
// library's alert notification already reaches the GUI thread through it.
class AlertsReceiver : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The library's alert notification; runs on the I/O thread and only posts. `content` holds
    // `length` bytes of UTF-8.
    static void on_alert_received(std::int64_t created_at, const char* content, std::uint64_t length);

    // GUI thread.
    static void evaluate(std::int64_t created_at, const QString& text);
};

} // namespace quorvel
