#include "client/app/screenshot.h"

#include "client/app/log.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSaveFile>

namespace quorvel {

void arm_screenshot(const QQmlApplicationEngine& engine) {
    const QString path = qEnvironmentVariable("QUORVEL_SCREENSHOT");
    if (path.isEmpty() || engine.rootObjects().isEmpty()) {
        return;
    }
    // The root item owns the windows; the picture is of the one named "main".
    QObject* root = engine.rootObjects().constFirst();
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (window == nullptr || window->objectName() != QStringLiteral("main")) {
        window = root->findChild<QQuickWindow*>(QStringLiteral("main"));
    }
    if (window == nullptr) {
        return;
    }
    // frameSwapped may come from the render thread: grab on the GUI thread, once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, path, connection] {
            QObject::disconnect(*connection);
            // Written whole under a temporary name, then renamed: a program stopped meanwhile
            // leaves no cut-off picture.
            QSaveFile file(path);
            const bool saved =
                file.open(QIODevice::WriteOnly) && window->grabWindow().save(&file, "PNG") && file.commit();
            if (!saved) {
                log_error("Could not save the screenshot to " + path.toStdString());
            }
            QCoreApplication::exit(saved ? 0 : 1);
        },
        Qt::QueuedConnection);
}

} // namespace quorvel
