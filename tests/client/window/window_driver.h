#pragma once

#include <QDir>
#include <QImage>
#include <QPointF>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

#include <functional>

namespace window_test {

// Drives the program's main window the way a user does: items are found by object name, and
// clicks and keys go to the window at the item's place.
class WindowDriver {
public:
    explicit WindowDriver(QQuickWindow* window) : window_(window) {}

    [[nodiscard]] QQuickWindow* window() const noexcept { return window_; }

    // Every item of that name, in the order of the item tree; Loader and Popup contents included.
    [[nodiscard]] QList<QQuickItem*> all(const QString& name) const {
        QList<QQuickItem*> found;
        QSet<QObject*> seen;
        collect(window_->contentItem(), name, found, seen);
        return found;
    }

    // The first item of that name that is shown (the item and all its parents visible), or null.
    [[nodiscard]] QQuickItem* shown(const QString& name) const {
        for (QQuickItem* item : all(name)) {
            if (item->isVisible() && item->window() == window_ && item->opacity() > 0) {
                return item;
            }
        }
        return nullptr;
    }

    [[nodiscard]] bool isShown(const QString& name) const { return shown(name) != nullptr; }

    // A property of the window's root object ("main"), such as "isLogged".
    [[nodiscard]] QVariant mainProperty(const char* name) const { return window_->property(name); }

    [[nodiscard]] static QVariant property(QQuickItem* item, const char* name) {
        return item != nullptr ? item->property(name) : QVariant();
    }

    void click(QQuickItem* item) const {
        QVERIFY2(item != nullptr, "nothing to click");
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre(item));
    }

    // Clicks the field, which takes the focus, and types the text into it.
    void typeInto(QQuickItem* field, const QString& text) const {
        QVERIFY2(field != nullptr, "no field to type into");
        click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        type(text);
    }

    // Types printable ASCII text into the item that has the focus.
    void type(const QString& text) const {
        for (const QChar character : text) {
            QTest::keyClick(window_, character.toLatin1());
        }
    }

    void key(Qt::Key key) const { QTest::keyClick(window_, key); }

    // Saves the window's picture as <folder>/<name>.png and returns the path; empty on failure.
    [[nodiscard]] QString screenshot(const QString& folder, const QString& name) const {
        if (!QDir().mkpath(folder)) {
            return {};
        }
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        const QImage picture = window_->grabWindow();
        if (picture.isNull() || !picture.save(path, "PNG")) {
            return {};
        }
        return path;
    }

private:
    static QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    static void collect(QObject* object, const QString& name, QList<QQuickItem*>& found,
                        QSet<QObject*>& seen) {
        if (object == nullptr || seen.contains(object)) {
            return;
        }
        seen.insert(object);
        auto* item = qobject_cast<QQuickItem*>(object);
        if (item != nullptr && object->objectName() == name) {
            found.append(item);
        }
        if (item != nullptr) {
            for (QQuickItem* child : item->childItems()) {
                collect(child, name, found, seen);
            }
        }
        for (QObject* child : object->children()) {
            collect(child, name, found, seen);
        }
    }

    QQuickWindow* window_;
};

} // namespace window_test
