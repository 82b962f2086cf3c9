#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace quorvel {

// What an update check found.
struct UpdateDescription {
    QString version;
};

// The update check. Stands in until its subsystem lands: there is no update service to ask, so
// every check finds no update, on the event-loop turn after it started.
class AppUpdater : public QObject {
    Q_OBJECT

public:
    explicit AppUpdater(QObject* parent = nullptr);

    void start();
    // Reports the check's result; only the first answer of a check counts.
    void answer(const std::optional<UpdateDescription>& update);

signals:
    void updates_checked(const std::optional<UpdateDescription>& update);

private:
    bool answered = false;
};

} // namespace quorvel
