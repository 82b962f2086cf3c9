#include "client/app/dialog_closer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace quorvel {

namespace {

// On the next turn: a dialog being shown by exec() enters its own event loop only after the show,
// and a close before that loop would leave the loop waiting for ever.
void close_soon(QDialog* dialog) {
    QMetaObject::invokeMethod(
        dialog,
        [guarded = QPointer<QDialog>(dialog)] {
            if (guarded && guarded->isVisible()) {
                guarded->done(QDialog::Rejected);
            }
        },
        Qt::QueuedConnection);
}

} // namespace

void DialogCloser::closeDialogsFromNowOn() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr ||
        application->findChild<DialogCloser*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    application->installEventFilter(new DialogCloser(application));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
            close_soon(dialog);
        }
    }
}

bool DialogCloser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog != nullptr && dialog->isWindow()) {
            close_soon(dialog);
        }
    }
    return false;
}

} // namespace quorvel

#include "moc_dialog_closer.cpp"
