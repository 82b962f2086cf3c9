#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>

// An alert's script is run by a program of its own ("quorvel-alert-script"), whose memory the
// receiver bounds: it reads one request on its standard input and writes one result on its
// standard output, both JSON. This is what both sides share; it uses Qt alone, as the program
// links nothing else.
namespace quorvel {

// What running one script gave: an error, or the title and text it set.
struct AlertEvaluation {
    QString error;
    QString content;
    QString title;
};

struct AlertScriptRequest {
    QString script;
    // The user object's properties in order, each [name, value].
    QJsonArray user;
    std::chrono::milliseconds limit{0};
};

inline constexpr const char* alert_script_program = "quorvel-alert-script";
// The most memory (heap and other private writable mappings) the program may take.
inline constexpr std::size_t alert_script_memory = std::size_t(64) * 1024 * 1024;
// Requests and results are a script of at most 64 KiB and a few texts; a longer one is refused.
inline constexpr qsizetype alert_script_message_limit = 1024 * 1024;

[[nodiscard]] QByteArray write_alert_script_request(const AlertScriptRequest& request);
[[nodiscard]] std::optional<AlertScriptRequest> read_alert_script_request(const QByteArray& bytes);
[[nodiscard]] QByteArray write_alert_evaluation(const AlertEvaluation& evaluation);
[[nodiscard]] std::optional<AlertEvaluation> read_alert_evaluation(const QByteArray& bytes);

// Runs the script in a fresh engine that sees nothing but the global objects "user" (the
// request's properties) and "alert" (empty, for the script to fill), interrupted once the limit
// has passed. Needs a QCoreApplication.
[[nodiscard]] AlertEvaluation run_alert_script(const AlertScriptRequest& request);

} // namespace quorvel
