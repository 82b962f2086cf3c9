#pragma once

#include "tests/client/app/picture_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace window_test {

// Drives the program's main window the way a user does: items are found by object name, and
// clicks and keys go to the window at the item's place.
//
// Before it acts, the driver lets the window lay out its items, which runs events: a view may then
// destroy and make anew the very item it was handed (a table re-lays its rows as figures change).
// So it acts on what a `Find` returns after that, and an item handed to it is held so that one
// destroyed meanwhile reads as gone (a failed step, never a read of freed memory).
class WindowDriver {
public:
    // Finds the item to act on now, or null.
    using Find = std::function<QQuickItem*()>;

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

    // Whether a pop-up (a tool tip, a menu: no item itself) of that name is open.
    [[nodiscard]] bool isPopupShown(const QString& name) const {
        QList<QObject*> found;
        QSet<QObject*> seen;
        collectObjects(window_->contentItem(), name, found, seen);
        return std::any_of(found.begin(), found.end(),
                           [](QObject* popup) { return popup->property("visible").toBool(); });
    }

    // The page area, shown or not (a dialog's blur hides the whole row of the window).
    [[nodiscard]] QQuickItem* pageArea() const {
        const auto loaders = all(QStringLiteral("pagesLoader"));
        return loaders.isEmpty() ? nullptr : loaders.first();
    }

    // The item of the page shown now, or null.
    [[nodiscard]] QQuickItem* currentPageItem() const {
        QQuickItem* loader = pageArea();
        return loader != nullptr ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // The first shown item of that name on the current page (pages kept below it hold items of the
    // same names), or null.
    [[nodiscard]] QQuickItem* onPage(const QString& name) const { return below(currentPageItem(), name); }

    // The first shown item of that name in the item tree below `root` (itself included), or null.
    // The item tree, not the object tree: a loader's replaced content lingers there a while.
    [[nodiscard]] static QQuickItem* below(QQuickItem* root, const QString& name) {
        QList<QQuickItem*> pending;
        if (root != nullptr) {
            pending.append(root);
        }
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible() || item->opacity() == 0) {
                continue;
            }
            if (item->objectName() == name) {
                return item;
            }
            pending.append(item->childItems());
        }
        return nullptr;
    }

    [[nodiscard]] QString currentPage() const {
        QQuickItem* loader = pageArea();
        return loader != nullptr ? loader->property("currentPage").toString() : QString();
    }

    // True once the page is current and has slid in from the right.
    [[nodiscard]] bool pageInPlace(const QString& page) const {
        return currentPage() == page && pageArea()->x() == 0;
    }

    // The texts of the shown items below `root` (itself included), in the order of the item tree.
    [[nodiscard]] static QStringList texts(QQuickItem* root) {
        QStringList found;
        if (root == nullptr || !root->isVisible()) {
            return found;
        }
        if (const QVariant text = root->property("text"); text.isValid() && !text.toString().isEmpty()) {
            found.append(text.toString());
        }
        for (QQuickItem* child : root->childItems()) {
            found.append(texts(child));
        }
        return found;
    }

    // The first shown item whose text is exactly `text`, or null.
    [[nodiscard]] QQuickItem* shownText(const QString& text) const {
        return withText(window_->contentItem(), text);
    }

    // The shown row around the item of that name that reads the text: its nearest ancestor whose
    // object name begins with `row_prefix`.
    [[nodiscard]] QQuickItem* row(const QString& label, const QString& text,
                                  const QString& row_prefix) const {
        for (QQuickItem* item : all(label)) {
            if (item->isVisible() && item->property("text").toString() == text) {
                QQuickItem* found = item;
                while (found != nullptr && !found->objectName().startsWith(row_prefix)) {
                    found = found->parentItem();
                }
                return found;
            }
        }
        return nullptr;
    }

    // A property of the window's root object ("main"), such as "isLogged".
    [[nodiscard]] QVariant mainProperty(const char* name) const { return window_->property(name); }

    [[nodiscard]] static QVariant property(QQuickItem* item, const char* name) {
        return item != nullptr ? item->property(name) : QVariant();
    }

    void click(const Find& find) const { QVERIFY2(tryClick(find), "nothing to click"); }
    void click(QQuickItem* item) const { click(held(item)); }

    // Clicks the item if there is one once the window has laid out its items; whether there was.
    [[nodiscard]] bool tryClick(const Find& find) const {
        QQuickItem* item = laidOut(find);
        if (item != nullptr) {
            QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre(item));
        }
        return item != nullptr;
    }

    // Clicks the field, which takes the focus, and types the text into it.
    void typeInto(const Find& find, const QString& text) const {
        click(find);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY(find() != nullptr && find()->hasActiveFocus());
        type(text);
    }
    void typeInto(QQuickItem* field, const QString& text) const { typeInto(held(field), text); }

    // Types printable ASCII text into the item that has the focus.
    void type(const QString& text) const {
        for (const QChar character : text) {
            QTest::keyClick(window_, character.toLatin1());
        }
    }

    void key(Qt::Key key) const { QTest::keyClick(window_, key); }

    // Puts the pointer on the item, for what shows on hover.
    void hover(const Find& find) const { QVERIFY2(tryHover(find), "nothing to hover"); }
    void hover(QQuickItem* item) const { hover(held(item)); }

    // Puts the pointer on the item if there is one once the window has laid out its items; whether
    // there was. For a step that waits until the item comes.
    [[nodiscard]] bool tryHover(const Find& find) const {
        QQuickItem* item = laidOut(find);
        if (item != nullptr) {
            QTest::mouseMove(window_, centre(item));
        }
        return item != nullptr;
    }

    // Saves the window's picture as <folder>/<name>.png and returns the path; empty on failure.
    [[nodiscard]] QString screenshot(const QString& folder, const QString& name) const {
        if (!QDir().mkpath(folder)) {
            return {};
        }
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        // Right after the window changes size the X server may still hold the old one, and the
        // picture would show the window cut off or with an empty margin: it waits for both to agree.
        const QDeadlineTimer deadline(60000);
        settle();
        QImage picture = window_->grabWindow();
        while (picture.size() != window_->size() * window_->devicePixelRatio() && !deadline.hasExpired()) {
            QTest::qWait(50);
            settle();
            picture = window_->grabWindow();
        }
        if (!client_test::save_picture(picture, path)) {
            return {};
        }
        return path;
    }

    // The item, or null once it is destroyed.
    [[nodiscard]] static Find held(QQuickItem* item) {
        return [guard = QPointer<QQuickItem>(item)] { return guard.data(); };
    }

private:
    // Views that lay out their items on the next frame (a table after its column widths change
    // with the window's size) still hold the old places until then: the pointer goes where the
    // item will be drawn, as a user's does.
    void settle() const {
        QVERIFY2(QQuickTest::qWaitForPolish(window_, 60000), "the window did not lay out its items");
    }

    // What `find` finds once the window has laid out its items: nothing of before is read after
    // the events that may have destroyed it.
    QQuickItem* laidOut(const Find& find) const {
        settle();
        return find();
    }

    static QQuickItem* withText(QQuickItem* root, const QString& text) {
        if (root == nullptr || !root->isVisible() || root->opacity() == 0) {
            return nullptr;
        }
        if (root->property("text").toString() == text) {
            return root;
        }
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = withText(child, text)) {
                return found;
            }
        }
        return nullptr;
    }

    static QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    static void collectObjects(QObject* object, const QString& name, QList<QObject*>& found,
                               QSet<QObject*>& seen) {
        if (object == nullptr || seen.contains(object)) {
            return;
        }
        seen.insert(object);
        if (object->objectName() == name) {
            found.append(object);
        }
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems()) {
                collectObjects(child, name, found, seen);
            }
        }
        for (QObject* child : object->children()) {
            collectObjects(child, name, found, seen);
        }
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
