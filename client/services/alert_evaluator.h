#pragma once

#include "client/services/alert_script.h"

#include <QObject>
#include <QString>

#include <chrono>

class QProcess;
class QTimer;

namespace quorvel {

// Runs one alert script in the alert-script program, so that neither its time nor its memory
// costs the window anything: the program is bounded to alert_script_memory and to the time
// limit (it interrupts the script itself; a program that does not end in time is killed).
// `finished` follows every start exactly once, on the GUI thread. One evaluator runs one script.
class AlertEvaluator : public QObject {
    Q_OBJECT

public:
    AlertEvaluator(QString program, QObject* parent = nullptr);
    ~AlertEvaluator() override;

    void start(const AlertScriptRequest& request);

signals:
    void finished(const quorvel::AlertEvaluation& evaluation);

private:
    void end(AlertEvaluation evaluation);
    void on_process_finished();

    QString program;
    QProcess* process = nullptr;
    QTimer* deadline = nullptr;
    QByteArray output;
    QString stop_reason;
    std::chrono::milliseconds limit{0};
    bool ended = false;
};

} // namespace quorvel
