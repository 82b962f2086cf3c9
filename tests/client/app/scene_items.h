#pragma once

// Finding and clicking the items of a window's scene by object name, and saving what the window
// shows, for the runs that drive a page through its items.
#include "tests/client/app/picture_file.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtTest>

#include <functional>
#include <memory>

namespace client_test {

// Every item below root, depth first.
inline void each_item(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    for (QQuickItem* child : root->childItems()) {
        visit(child);
        each_item(child, visit);
    }
}

// The first shown item of that name below root, or null.
inline QQuickItem* item_named(QQuickItem* root, const QString& name) {
    QQuickItem* found = nullptr;
    each_item(root, [&](QQuickItem* item) {
        if (found == nullptr && item->objectName() == name && item->isVisible()) {
            found = item;
        }
    });
    return found;
}

inline void click(QQuickWindow* window, QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

// The window's picture as folder/name.png.
inline void save(QQuickWindow* window, const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QImage picture = window->grabWindow();
    QVERIFY(!picture.isNull());
    QVERIFY(client_test::save_picture(picture, QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// The stage document made on the engine, with the module's import path: null, and the reason in
// `error`, when it cannot be.
inline std::unique_ptr<QObject> create_stage(QQmlEngine& engine, const char* document, const QUrl& url,
                                             QString& error) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(document, url);
    std::unique_ptr<QObject> stage(component.create());
    if (stage == nullptr) {
        error = component.errorString();
    }
    return stage;
}

} // namespace client_test
