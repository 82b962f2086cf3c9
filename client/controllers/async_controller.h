#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

class QQuickItem;

namespace quorvel {

// Base of the controllers whose properties the views change through switches and dialogs while
// the change may take long: the property is written on the controller's own writer thread, so
// the window stays responsive, and the control that asked hides its spinner once its writes are done.
//
// One writer thread per controller: writes run in the order the user clicked them, and a
// subclass's setters never run concurrently with each other (they still run off the GUI thread,
// so they post GUI work with post_to_gui_thread). Subclasses call waitForWrites first thing in
// their destructor, because queued writes run their setters.
class AsyncController : public QObject {
    Q_OBJECT

public:
    explicit AsyncController(QObject* parent = nullptr);
    ~AsyncController() override;

    // Writes the named property on the writer thread; an invalid value runs its reset (or writes
    // the type's default when it has none). `item` stays as it is meanwhile; when the last of its
    // own pending writes is done, `item` (if it still exists) is enabled and the busy indicator
    // of its "AsyncChangeHandler" descendant hidden. GUI thread; returns at once.
    Q_INVOKABLE void asyncSetProperty(const QString& property, const QVariant& value, QQuickItem* item);

    // Writes started and not yet completed. GUI thread.
    [[nodiscard]] std::uint16_t pendingCount() const noexcept { return pending; }

protected:
    // Runs every queued write and ends the writer thread; no write may be started afterwards.
    void waitForWrites();

private:
    // The writes one control is waiting for. GUI thread.
    struct ControlWrites {
        QQuickItem* key = nullptr; // never followed: the control may be gone
        QPointer<QQuickItem> control;
        int pending = 0;
    };

    std::shared_ptr<ControlWrites> writesOf(QQuickItem* item);
    void finishWrite(ControlWrites& writes);
    void enqueue(std::function<void()> write);
    void runWrites();
    void writeProperty(const QByteArray& name, const QVariant& value);

    // The writer thread and its queue, handed over under our own lock (which, unlike Qt's
    // thread pool, the thread sanitizer can follow). The thread starts with the first write.
    std::mutex queue_lock;
    std::condition_variable queue_changed;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::thread writer;

    std::uint16_t pending = 0;
    std::unordered_map<QQuickItem*, std::shared_ptr<ControlWrites>> writes_by_control;
};

} // namespace quorvel
