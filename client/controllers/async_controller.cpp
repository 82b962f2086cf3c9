#include "client/controllers/async_controller.h"

#include "client/app/gui_thread.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>

#include <utility>

namespace quorvel {

namespace {

const QString change_handler_name = QStringLiteral("AsyncChangeHandler");

// The item itself is not searched: the handler sits inside the control it serves.
QQuickItem* find_change_handler(QQuickItem* item) {
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == change_handler_name) {
            return child;
        }
        if (QQuickItem* found = find_change_handler(child); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

void release_control(QQuickItem* item) {
    item->setEnabled(true);
    QQuickItem* handler = find_change_handler(item);
    if (handler == nullptr) {
        return;
    }
    if (auto* indicator = handler->property("loadIndicator").value<QObject*>(); indicator != nullptr) {
        indicator->setProperty("visible", false);
    }
}

} // namespace

AsyncController::AsyncController(QObject* parent) : QObject(parent) {
}

AsyncController::~AsyncController() {
    waitForWrites();
}

void AsyncController::waitForWrites() {
    {
        const std::lock_guard lock(queue_lock);
        stopping = true;
    }
    queue_changed.notify_all();
    if (writer.joinable()) {
        writer.join();
    }
}

void AsyncController::enqueue(std::function<void()> write) {
    {
        const std::lock_guard lock(queue_lock);
        if (stopping) {
            return;
        }
        if (!writer.joinable()) {
            writer = std::thread([this] { runWrites(); });
        }
        queue.push_back(std::move(write));
    }
    queue_changed.notify_one();
}

void AsyncController::runWrites() {
    for (;;) {
        std::function<void()> write;
        {
            std::unique_lock lock(queue_lock);
            queue_changed.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) {
                return;
            }
            write = std::move(queue.front());
            queue.pop_front();
        }
        write();
    }
}

void AsyncController::asyncSetProperty(const QString& property, const QVariant& value, QQuickItem* item) {
    // The control takes no further clicks until its change, and every other one pending, is done.
    if (item != nullptr) {
        item->setEnabled(false);
    }
    QPointer<QQuickItem> control(item);
    enqueue([this, name = property.toUtf8(), value, control = std::move(control)] {
        writeProperty(name, value);
        // The controller waits for its writer before it goes, so `this` is alive here; the
        // guard drops the completion when it is gone by the time the GUI thread gets to it.
        post_to_gui_thread(this, [this, control] {
            --pending;
            if (pending == 0 && !control.isNull()) {
                release_control(control.data());
            }
        });
    });
    // The completion can only run from a later turn of the GUI event loop.
    ++pending;
}

void AsyncController::writeProperty(const QByteArray& name, const QVariant& value) {
    try {
        const QMetaObject* meta = metaObject();
        const int index = meta->indexOfProperty(name.constData());
        if (index < 0) {
            return;
        }
        const QMetaProperty property = meta->property(index);
        if (!value.isValid() && property.isResettable()) {
            property.reset(this);
            return;
        }
        // An invalid value writes the type's default; one that does not convert changes nothing.
        property.write(this, value);
    } catch (...) {
        // A failing setter reports on its own; the control is released all the same.
    }
}

} // namespace quorvel
