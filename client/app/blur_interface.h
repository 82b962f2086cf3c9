#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// The blocking overlay of the main window ("blur" with a status and a progress text). Client code
// on any thread raises, updates and hides it through the post operations; the views listen to
// the signals, which are always emitted on the GUI thread.
class BlurInterface : public QObject {
    Q_OBJECT

public:
    // Created on the first call (on the GUI thread) and kept for the rest of the process.
    static BlurInterface* instance();

    // Each post copies its arguments and emits its signal on a later turn of the GUI thread's
    // event loop; posts from one thread arrive in the order they were made. The caller never
    // blocks and never emits itself.
    void postDisplayBlur(const QString& statusText, const QString& progressText);
    void postHideBlur();
    void postUpdateProgress(const QString& progressText, bool isFinished);

signals:
    // Emitted with one argument from the views, the progress text is empty.
    void displayBlur(const QString& initialStatusText, const QString& initialStatusProgress = QString());
    void hideBlur();
    void updateProgress(const QString& newStatusProgress, bool isFinished);

private:
    BlurInterface() = default;
};

} // namespace quorvel
