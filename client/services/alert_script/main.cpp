// quorvel-alert-script: runs one alert script for the alerts receiver, which starts it with its
// memory bounded. Reads the request on standard input and writes the result on standard output.
#include "client/services/alert_script.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <new>

int main(int argc, char** argv) {
    using quorvel::AlertEvaluation;
    const QCoreApplication application(argc, argv);
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly)) {
        return 2;
    }
    QByteArray request_bytes;
    while (request_bytes.size() <= quorvel::alert_script_message_limit) {
        const QByteArray piece = input.read(64 * 1024);
        if (piece.isEmpty()) {
            break;
        }
        request_bytes += piece;
    }
    const auto request = quorvel::read_alert_script_request(request_bytes);
    AlertEvaluation evaluation;
    if (!request) {
        evaluation.error = QStringLiteral("The alert evaluator was given no script");
    } else {
        try {
            evaluation = quorvel::run_alert_script(*request);
        } catch (const std::bad_alloc&) {
            evaluation = {QStringLiteral("Script needs more than %1 MiB of memory")
                              .arg(quorvel::alert_script_memory / (1024 * 1024)),
                          {},
                          {}};
        }
    }
    const QByteArray result = quorvel::write_alert_evaluation(evaluation);
    if (output.write(result) != result.size() || !output.flush()) {
        return 2;
    }
    return 0;
}
