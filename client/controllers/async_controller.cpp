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
    // The control stays enabled: a switch shows off while disabled, and a control whose write is
    // done must never wait for another control's write to take clicks again.
    std::shared_ptr<ControlWrites> writes;
    if (item != nullptr) {
        writes = writesOf(item);
        ++writes->pending;
    }
    enqueue([this, name = property.toUtf8(), value, writes = std::move(writes)]() mutable {
        writeProperty(name, value);
        // The controller waits for its writer before it goes, so `this` is alive here; the
        // guard drops the completion when it is gone by the time the GUI thread gets to it.
        post_to_gui_thread(this, [this, writes = std::move(writes)] {
            --pending;
            if (writes != nullptr) {
                finishWrite(*writes);
            }
        });
    });
    // The completion can only run from a later turn of the GUI event loop.
    ++pending;
}

std::shared_ptr<AsyncController::ControlWrites> AsyncController::writesOf(QQuickItem* item) {
    auto& writes = writes_by_control[item];
    // A control gone with writes pending may leave its address to a new one, which starts afresh.
    if (writes == nullptr || writes->control.isNull()) {
        writes = std::make_shared<ControlWrites>();
        writes->key = item;
        writes->control = item;
    }
    return writes;
}

void AsyncController::finishWrite(ControlWrites& writes) {
    if (--writes.pending > 0) {
        return;
    }
    if (const auto found = writes_by_control.find(writes.key);
        found != writes_by_control.end() && found->second.get() == &writes) {
        writes_by_control.erase(found);
    }
    if (QQuickItem* item = writes.control.data(); item != nullptr) {
        release_control(item);
    }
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

#include "moc_async_controller.cpp"
