#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace quorvel::testing {

// Keeps every warning and critical message given while it lives, and hands each on to the
// handler it found (Qt Test's, which prints it and knows the messages a test expects). One at a
// time: Qt's message handler is one for the whole program.
class WarningWatch {
public:
    WarningWatch();
    ~WarningWatch();
    WarningWatch(const WarningWatch&) = delete;
    WarningWatch& operator=(const WarningWatch&) = delete;

    // What it kept, in the order given, each as "file:line: text" where Qt names the place.
    [[nodiscard]] QStringList seen() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous = nullptr;
    mutable std::mutex mutex;
    QStringList kept;
};

} // namespace quorvel::testing
