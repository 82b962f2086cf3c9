/*
 * Connects the client to a diagnostics server and passes log lines and named events to the link
 * that sends them. connect runs the attempt on a thread of its own while a modal box keeps the
 * GUI's event loop turning, then joins that thread before judging the outcome. The static senders
 * reach the process-wide writer only after instance has created it, which they learn from an
 * atomic flag. Failures to write come back through a callback that shows its box on the GUI
 * thread.
 */
#include "client/diagnostics/diagnostics.h"

#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/diagnostics/diagnostics_address.h"
#include "client/diagnostics/diagnostics_wire.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMessageBox>

#include <atomic>
#include <thread>

namespace quorvel {

namespace {

// Atomic because senders read it from any thread while the main thread sets it. It turns true only
// after the writer is fully constructed.
std::atomic<bool> instance_created{false};

void show_connection_error(const QString& text) {
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("Diagnostics", "Diagnostics connection error"), text,
                    QMessageBox::Ok);
    box.exec();
}

void report_write_failure(const std::string& description) {
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return;
    }
    // Widgets belong to the GUI thread, so the box is built inside the posted job, which carries
    // its own copy of the text.
    post_to_gui_thread(app, [text = QString::fromStdString(description)] {
        QMessageBox box(QMessageBox::Critical,
                        QCoreApplication::translate("Diagnostics", "Diagnostics server error"), text,
                        QMessageBox::Ok);
        box.exec();
    });
}

} // namespace

Diagnostics::Diagnostics(DiagnosticsLink::Clock clock)
    : link_(std::make_unique<DiagnosticsLink>(std::move(clock), &report_write_failure)) {
}

Diagnostics::~Diagnostics() = default;

std::shared_ptr<Diagnostics> Diagnostics::instance() {
    // The static pointer keeps one reference for the rest of the process, so the writer outlives
    // any holder that lets go of it.
    static const auto diagnostics = [] {
        auto created = std::make_shared<Diagnostics>();
        instance_created = true;
        return created;
    }();
    return diagnostics;
}

bool Diagnostics::isActive() noexcept {
    // Reads the flag rather than calling instance, which would create the writer just by asking.
    return instance_created;
}

bool Diagnostics::connect(const std::string& address) {
    if (link_->connected()) {
        return true;
    }
    const DiagnosticsAddress target = split_diagnostics_address(address);
    qDebug("Diagnostics: connect to %s:%s", target.host.c_str(), target.port.c_str());
    // Checked before the wait box and the thread exist, so a mistyped port is reported without any
    // connection attempt.
    if (!diagnostics_port_number(target.port)) {
        show_connection_error(
            QCoreApplication::translate("Diagnostics", "\"%1\" is not a port number (1 to 65535)")
                .arg(QString::fromStdString(target.port)));
        return false;
    }

    link_->rearm();
    QMessageBox wait(QMessageBox::Information, QCoreApplication::translate("Diagnostics", "Connecting..."),
                     QCoreApplication::translate("Diagnostics", "Connecting to the diagnostics server..."),
                     QMessageBox::Cancel);
    // Written and read on the GUI thread only, so a plain bool is enough. The outcome is written
    // by the attempt's thread and may be read only after the join.
    bool finished = false;
    DiagnosticsAttempt outcome;
    // A thread of its own rather than a pool's: the attempt is always waited for below.
    std::thread attempt([&, target, limits = limits] {
        // An exception leaving a thread's function would terminate the process, so it becomes the
        // error text shown to the user.
        try {
            outcome = link_->attempt(target.host, target.port, limits);
        } catch (const std::exception& failure) {
            outcome.error = failure.what();
        }
        // The box may be gone (cancelled) when this turn comes; the job is then dropped.
        post_to_gui_thread(&wait, [&finished, &wait] {
            finished = true;
            wait.done(QDialog::Accepted);
        });
    });
    // This event loop also delivers the job posted above. If the box closes while finished is
    // still false, the user dismissed it.
    wait.exec();
    if (!finished) {
        link_->cancel();
    }
    // Must stay ahead of every return below: the thread refers to locals of this function, and
    // destroying a joinable std::thread terminates the process.
    attempt.join();
    if (!finished && outcome.connected) {
        // Cancelled after it got through: the user asked for no link.
        link_->close();
    }
    if (!finished || !outcome.connected) {
        // After a cancel that came too late to stop the connection there is no error text, hence
        // the fixed word; otherwise the attempt's own error is shown.
        show_connection_error(QString::fromStdString(outcome.connected ? "Cancelled" : outcome.error));
        return false;
    }
    if (!outcome.loopback) {
        qWarning("Diagnostics: %s:%s is not on this machine; log lines, e-mail and location travel to it "
                 "unencrypted",
                 target.host.c_str(), target.port.c_str());
    }
    return true;
}

void Diagnostics::write(LogLevel level, const std::string& text) {
    // The payload is the level's letter, a bar and the text. Passing the text through QString
    // replaces invalid UTF-8 sequences, so what is queued is valid UTF-8.
    std::string payload(1, diagnostics_level_letter(level));
    payload += '|';
    payload += QString::fromUtf8(text.data(), qsizetype(text.size())).toStdString();
    queueEvent("log", payload);
}

void Diagnostics::queueEvent(const std::string& name, const std::string& payload) {
    link_->queue_event(name, payload);
}

void Diagnostics::sendEvent(const std::string& name, const std::string& text) {
    // The test has to come first, as instance would otherwise create a writer nobody asked for.
    if (isActive()) {
        instance()->queueEvent(name, text);
    }
}

void Diagnostics::sendJsonObject(const std::string& name, const QJsonObject& value) {
    if (isActive()) {
        sendEvent(name, QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString());
    }
}

void Diagnostics::sendJsonArray(const std::string& name, const QJsonArray& value) {
    if (isActive()) {
        sendEvent(name, QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString());
    }
}

} // namespace quorvel
