#include "client/app/error_interface.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"

#include <QTimer>

namespace quorvel {

QString dialog_severity_name(DialogSeverity severity) {
    switch (severity) {
    case dialog_severity::success:
        return QStringLiteral("success");
    case dialog_severity::info:
        return QStringLiteral("info");
    case dialog_severity::warning:
        return QStringLiteral("warning");
    case dialog_severity::error:
        return QStringLiteral("error");
    default:
        return {};
    }
}

DialogCallback::DialogCallback(QObject* parent) : QObject(parent) {
    connect(this, &DialogCallback::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

ErrorInterface* ErrorInterface::instance() {
    // Deliberately never destroyed: views and late callers may reach it until the process ends.
    static ErrorInterface* const object = new ErrorInterface;
    return object;
}

DialogCallback* ErrorInterface::showDialog(const QString& title, const QString& message,
                                           DialogSeverity severity, const QString& buttonLeftText,
                                           const QString& buttonRightText, bool leftButtonActive,
                                           const QString& subBodyText) {
    auto* callback = new DialogCallback(this);
    DialogRequest request{title,           message,          severity,    buttonLeftText,
                          buttonRightText, leftButtonActive, subBodyText, callback};
    if (current == nullptr) {
        present(request);
    } else if (queue.size() < max_queued_dialogs) {
        queue.push_back(std::move(request));
    } else {
        if (logging_enabled()) {
            log_error_fmt(log_format("Max number of queued dialogs reached, discarding %1% - %2%") %
                          title.toStdString() % message.toStdString());
        }
        // Deferred so that the caller, which connects after this returns, still hears it.
        QTimer::singleShot(0, this, [callback] { emit callback->dismissed(); });
    }
    return callback;
}

void ErrorInterface::present(const DialogRequest& request) {
    emit displayDialog(request.title, request.message, dialog_severity_name(request.severity),
                       request.buttonLeftText, request.buttonRightText, request.leftButtonActive,
                       request.subBodyText);
    emit request.callback->shown();
    current = request.callback;
}

void ErrorInterface::dismissed() {
    if (current != nullptr) {
        emit current->dismissed();
    }
    current = nullptr;
    if (!queue.empty()) {
        const DialogRequest next = std::move(queue.front());
        queue.pop_front();
        present(next);
    }
}

void ErrorInterface::leftButtonClicked() {
    if (current != nullptr) {
        emit current->leftButtonClicked();
    }
}

void ErrorInterface::rightButtonClicked() {
    if (current != nullptr) {
        emit current->rightButtonClicked();
    }
}

void ErrorInterface::notifyUserMessageShown(qint64 msg_id) {
    if (QuorvelApp* app = QuorvelApp::instance()) {
        app->userMessageShown(msg_id);
    }
}

void ErrorInterface::dontShowUserMessageAnymore(qint64 msg_id) {
    if (QuorvelApp* app = QuorvelApp::instance()) {
        app->userMessageDismissed(msg_id);
    }
}

MessageDialog::MessageDialog() {
    connect(this, &MessageDialog::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

MessageDialog* MessageDialog::question(const QString& title, const QString& text, const QString& question) {
    if (logging_enabled()) {
        log_info_fmt(log_format("Question: [%1%] %2%") % title.toStdString() % text.toStdString());
    }
    auto* dialog = new MessageDialog; // deletes itself after dismissed
    dialog->title = title;
    dialog->message = text + QStringLiteral("\n\n") + question;
    dialog->buttonLeftText = tr("Yes");
    dialog->buttonRightText = tr("No");
    return dialog;
}

MessageDialog* MessageDialog::confirm(const QString& title, const QString& text, const QString& subBodyText,
                                      const QString& buttonLeftText, const QString& buttonRightText,
                                      bool leftButtonActive) {
    if (logging_enabled()) {
        log_info_fmt(log_format("Question: [%1%] %2%") % title.toStdString() % text.toStdString());
    }
    auto* dialog = new MessageDialog; // deletes itself after dismissed
    dialog->title = title;
    dialog->message = text;
    dialog->subBodyText = subBodyText;
    dialog->buttonLeftText = buttonLeftText;
    dialog->buttonRightText = buttonRightText;
    dialog->leftButtonActive = leftButtonActive;
    dialog->swapped = true;
    return dialog;
}

void MessageDialog::show() {
    if (shown_) {
        return;
    }
    DialogCallback* callback =
        ErrorInterface::instance()->showDialog(title, message, dialog_severity::info, buttonLeftText,
                                               buttonRightText, leftButtonActive, subBodyText);
    shown_ = true;
    connect(callback, &DialogCallback::leftButtonClicked, this, [this] { swapped ? reject() : accept(); });
    connect(callback, &DialogCallback::rightButtonClicked, this, [this] { swapped ? accept() : reject(); });
    connect(callback, &DialogCallback::dismissed, this, [this] {
        if (!accepted_ && !rejected_) {
            closedUnanswered_ = true;
            reject();
        }
        emit dismissed();
    });
}

void MessageDialog::accept() {
    accepted_ = true;
    emit accepted();
}

void MessageDialog::reject() {
    rejected_ = true;
    emit rejected();
}

} // namespace quorvel

#include "moc_error_interface.cpp"
