#include "client/app/screenshot.h"

#include "client/app/log.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>

#include <algorithm>

namespace quorvel {

namespace {

// Shown as a user would see it: the item and every item above it visible and not transparent.
bool item_shown(const QQuickItem& item, const QString& name) {
    if (!item.isVisible() || item.opacity() <= 0) {
        return false;
    }
    if (item.objectName() == name) {
        return true;
    }
    const QList<QQuickItem*> children = item.childItems();
    return std::any_of(children.begin(), children.end(),
                       [&name](const QQuickItem* child) { return item_shown(*child, name); });
}

} // namespace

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
    const QString item = qEnvironmentVariable("QUORVEL_SCREENSHOT_ITEM");
    // frameSwapped may come from the render thread: grab on the GUI thread, once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, path, item, connection] {
            if (!item.isEmpty() && !item_shown(*window->contentItem(), item)) {
                return;
            }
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
