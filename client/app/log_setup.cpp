#include "client/app/log_setup.h"

#include "client/app/command_line.h"
#include "client/app/log_writers.h"
#include "client/diagnostics/diagnostics.h"
#include "client/models/qml_console_log.h"

namespace quorvel {

namespace {

void attach(std::shared_ptr<Log>& log, std::shared_ptr<Log::Writer> writer) {
    if (!log) {
        log = Log::create();
    }
    log->add_writer(std::move(writer));
}

} // namespace

std::optional<std::shared_ptr<Log>> attach_log_writers(const CommandLineInterface& options,
                                                       const std::function<void()>& after_diagnostics) {
    std::shared_ptr<Log> log;
    // The file comes first: whatever keeps the other writers from starting is in it.
    if (has_cli_option(cli_option::logging)) {
        attach(log, std::make_shared<FileLog>("client.log", false));
        if (has_cli_option(cli_option::log_to_console)) {
            attach(log, std::make_shared<ConsoleLog>());
        }
    }
    if (has_cli_option(cli_option::diagnostics)) {
        const std::shared_ptr<Diagnostics> diagnostics = Diagnostics::instance();
        if (!diagnostics->connect(options.diagnostics)) {
            if (log) {
                log_error("No diagnostics link: the program ends", true);
            }
            return std::nullopt;
        }
        attach(log, diagnostics);
        if (after_diagnostics) {
            after_diagnostics();
        }
    }
    if (has_cli_option(cli_option::debug_banners)) {
        auto window = std::make_shared<QmlConsoleLog>();
        for (const char* tag : {"[ImagesCache]", "BannerCarousel", "[RemoteConfig]"}) {
            window->addFilter(tag);
        }
        attach(log, std::move(window));
    }
    return log;
}

} // namespace quorvel
