#include "client/app/crash_handler.h"

#include "client/app/build_info.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/storage/disk_storage.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <sys/stat.h>

namespace quorvel {
namespace {

// Reports stay on this machine here: nothing is uploaded, so there is no address to give.
constexpr const char* upload_url = "";

// The process's one reporter; a new start replaces it.
std::unique_ptr<platform::CrashReporter>& active_reporter() {
    static std::unique_ptr<platform::CrashReporter> reporter;
    return reporter;
}

} // namespace

std::map<std::string, std::string> crash_annotations(DiskStorage* storage) {
    std::map<std::string, std::string> annotations{
        {"version", client_version}, {"libquorvel_version", routing_library_version()},
        {"product", "Quorvel"},      {"platform", "linux"},
        {"process", "client"},
    };
    if (storage != nullptr) {
        try {
            if (auto email = storage->user.email.get().toString().toStdString(); !email.empty()) {
                annotations.emplace("email", std::move(email));
            }
        } catch (const std::exception&) {
            // A setting that cannot be read leaves the e-mail out; reports still start.
        }
    }
    return annotations;
}

bool start_crash_handler(const QDir& data_directory, DiskStorage* storage) {
    return start_crash_handler(data_directory, storage,
                               [] { return std::make_unique<platform::SignalCrashReporter>(); });
}

bool start_crash_handler(const QDir& data_directory, DiskStorage* storage,
                         const CrashReporterFactory& make_reporter) {
    platform::CrashHandlerOptions options;
    options.handler_program = crash_handler_program().toStdString();
    options.upload_url = upload_url;
    options.annotations = crash_annotations(storage);
    options.arguments = {"--no-rate-limit"};
    options.restartable = false;
    options.asynchronous_start = true;

    QDir database = data_directory;
    // Private like the data directory, whatever the umask: a report holds memory contents. An
    // existing folder or link is left to the checks below.
    (void)::mkdir(QFile::encodeName(database.filePath(QStringLiteral("crashpad"))).constData(), 0700);
    // Reports carry the user's e-mail and memory contents: they go only where the user's own
    // data directory says, never through a link placed there.
    if (const QFileInfo folder(database.filePath(QStringLiteral("crashpad"))); folder.isSymLink()) {
        log_error("Crash-report folder `" + folder.filePath().toStdString() +
                  "` is a symbolic link, which is not followed: crash reports are off");
        active_reporter().reset();
        return false;
    }
    database.cd(QStringLiteral("crashpad"));
    options.database = database.absolutePath().toStdString();
    options.metrics = options.database;

    // The previous reporter stops before the new one starts: only one can hold the signals.
    auto& reporter = active_reporter();
    reporter.reset();
    reporter = make_reporter();
    if (!reporter->initialize_database(options.database)) {
        return false;
    }
    reporter->enable_uploads();
    if (!reporter->start_handler(options)) {
        return false;
    }
    return reporter->wait_for_handler_start(std::chrono::milliseconds(2500));
}

QString crash_handler_program() {
    return {};
}

} // namespace quorvel
