#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <deque>

namespace quorvel {

// Severity of a modal dialog; the views receive it as text.
using DialogSeverity = int;
namespace dialog_severity {
inline constexpr DialogSeverity success = 0;
inline constexpr DialogSeverity info = 1;
inline constexpr DialogSeverity warning = 2;
inline constexpr DialogSeverity error = 3;
} // namespace dialog_severity

// "success", "info", "warning", "error"; empty for any other value.
[[nodiscard]] QString dialog_severity_name(DialogSeverity severity);

// What the user did with one dialog. It deletes itself on the event-loop turn after `dismissed`,
// so callers connect to it right away and never keep it.
class DialogCallback : public QObject {
    Q_OBJECT

public:
    explicit DialogCallback(QObject* parent);

signals:
    void shown();
    void dismissed();
    void leftButtonClicked();
    void rightButtonClicked();
};

// The one object through which client code raises dialogs and notifications; the views follow
// its signals. One dialog is on screen at a time, a few more wait behind it. GUI thread only.
class ErrorInterface : public QObject {
    Q_OBJECT

public:
    // Requests beyond this many waiting ones are discarded.
    static constexpr std::size_t max_queued_dialogs = 5;

    // Created on first use, kept until the process ends.
    static ErrorInterface* instance();

    DialogCallback* showDialog(const QString& title, const QString& message, DialogSeverity severity,
                               const QString& buttonLeftText, const QString& buttonRightText,
                               bool leftButtonActive, const QString& subBodyText = {});

    Q_INVOKABLE void dismissed();
    Q_INVOKABLE void leftButtonClicked();
    Q_INVOKABLE void rightButtonClicked();
    Q_INVOKABLE void notifyUserMessageShown(qint64 msg_id);
    Q_INVOKABLE void dontShowUserMessageAnymore(qint64 msg_id);

signals:
    void displayDialog(const QString& title, const QString& message, const QString& severity,
                       const QString& buttonLeftText, const QString& buttonRightText, bool leftButtonActive,
                       const QString& subBodyText);
    void displayNotification(const QString& title, const QString& message, const QString& severity);
    void displayCsat(const QString& connection_id, const QString& app_name, const QString& app_id);
    void displayFsRemoved(int app_id, const QString& app_name, const QString& app_categ,
                          const QString& fs_name, const QString& fs_country_code);
    void displayFsUnavailable(int app_id, const QString& app_name, const QString& app_categ,
                              const QString& fs_name, const QString& fs_country_code);
    void displayCustomServerRemoved(int app_id, const QString& app_name, const QString& app_categ,
                                    const QString& cs_name);
    void displayToast(const QString& title, const QString& message, const QString& severity);
    void displaySnackbar(const QString& title, const QString& message, const QString& severity);
    void displayAsiaAutomaticFSDialog();
    void userMessageAdded(qint64 msg_id, const QJsonObject& msg);
    void userMessageUpdated(qint64 msg_id, const QJsonObject& msg);
    void userMessageRemoved(qint64 msg_id);
    void trafficShaperDisabledForDrWebConfict();

private:
    struct DialogRequest {
        QString title;
        QString message;
        DialogSeverity severity;
        QString buttonLeftText;
        QString buttonRightText;
        bool leftButtonActive;
        QString subBodyText;
        DialogCallback* callback;
    };

    ErrorInterface() = default;
    void present(const DialogRequest& request);

    DialogCallback* current = nullptr;
    std::deque<DialogRequest> queue;
};

// A yes/no question on top of the dialog queue. Created without parent; deletes itself on the
// turn after `dismissed`. A dialog closed without a button counts as rejected.
class MessageDialog : public QObject {
    Q_OBJECT

public:
    // Message: the text, a blank line, the question; buttons "Yes" (accepts) and "No".
    static MessageDialog* question(const QString& title, const QString& text, const QString& question);
    // The texts as given; the right button is the positive answer.
    static MessageDialog* confirm(const QString& title, const QString& text, const QString& subBodyText,
                                  const QString& buttonLeftText, const QString& buttonRightText,
                                  bool leftButtonActive);

    // Presents the question; later calls do nothing.
    void show();

    [[nodiscard]] bool isAccepted() const noexcept { return accepted_; }
    [[nodiscard]] bool isRejected() const noexcept { return rejected_; }
    // Closed without a button (Escape, a discarded request): the rejection that follows is no
    // answer, and a caller for whom "No" means more can ignore it.
    [[nodiscard]] bool isClosedUnanswered() const noexcept { return closedUnanswered_; }

signals:
    void dismissed();
    void accepted();
    void rejected();

private:
    MessageDialog();
    void accept();
    void reject();

    bool shown_ = false;
    bool accepted_ = false;
    bool rejected_ = false;
    bool closedUnanswered_ = false;
    QString title;
    QString message;
    QString buttonLeftText;
    QString buttonRightText;
    bool leftButtonActive = true;
    QString subBodyText;
    bool swapped = false;
};

} // namespace quorvel
