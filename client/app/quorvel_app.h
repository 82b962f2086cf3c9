#pragma once

#include <QApplication>
#include <QString>

#include <string>

namespace quorvel {

class CommandLineInterface;
class DiskStorage;

// The client's application object. So far it holds what start-up hands it (the parsed command
// line and the settings database) and carries the log window's line signal; the session objects
// join it with the application-object work.
class QuorvelApp : public QApplication {
    Q_OBJECT

public:
    // `argc` must outlive the object, as for every Qt application.
    QuorvelApp(int& argc, char** argv, const CommandLineInterface& options);
    ~QuorvelApp() override;

    // Takes the opened settings database into its keeping (it is already a Qt child). Throws
    // std::runtime_error "App already initialized" on a second call.
    void init(DiskStorage* storage);

    [[nodiscard]] const CommandLineInterface& options() const noexcept { return *commandLine; }
    [[nodiscard]] DiskStorage* diskStorage() const noexcept { return storage; }

    // The running application object: set by start-up right after construction, cleared after
    // the view engine is gone; null outside that span. Any thread may read it.
    static QuorvelApp* instance() noexcept;
    static void setInstance(QuorvelApp* app) noexcept;

signals:
    // One rich-text line for the in-app log window.
    void newLogLine(const QString& msg);

private:
    const CommandLineInterface* commandLine;
    DiskStorage* storage = nullptr;
};

// The routing library's file version ("5.2.1" for 5.2.1.0), computed once.
[[nodiscard]] const std::string& routing_library_version();

} // namespace quorvel
