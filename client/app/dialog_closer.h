#pragma once

#include <QObject>

class QEvent;

namespace quorvel {

// Once the program is to stop, no dialog may hold it up: each dialog open now, and each one
// opened later, is closed as if dismissed, so that the code waiting on it goes on to the stop.
// Lives as a child of the application, which it watches.
class DialogCloser : public QObject {
    Q_OBJECT

public:
    // Closes the open dialogs and watches for new ones from now on; a second call adds nothing.
    static void closeDialogsFromNowOn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace quorvel
