/*
 * Exercises a controller that writes properties asynchronously on behalf of a control. Each case
 * queues writes by property name and value, then watches the pending count drain while
 * QTRY_COMPARE runs the event loop. The level setter can block on a semaphore that the test thread
 * opens, so the states between two writes can be checked one by one. The setter's records are
 * shared by the writing and the testing thread, hence the atomics and the mutex. A small item tree
 * stands in for the control whose enabled and busy states are observed.
 */
#include "client/controllers/async_controller.h"

#include <QQuickItem>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

constexpr int reset_level = 7;
// Bounds the wait at a closed gate, so a case that fails before opening it ends after ten seconds
// instead of hanging in the destructor.
constexpr int gate_wait_ms = 10000;

// A controller whose writes wait at a gate the test opens one write at a time.
class GateController : public quorvel::AsyncController {
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel RESET resetLevel NOTIFY levelChanged)
    Q_PROPERTY(int plain READ plain WRITE setPlain NOTIFY plainChanged)
    Q_PROPERTY(bool failing READ failing WRITE setFailing NOTIFY failingChanged)

public:
    // The wait belongs in this destructor: pending writes use the gate, the mutex and the vector,
    // which are gone by the time the base destructor runs.
    ~GateController() override { waitForWrites(); }

    [[nodiscard]] int level() const { return level_value.load(); }
    [[nodiscard]] int plain() const { return plain_value.load(); }
    [[nodiscard]] bool failing() const { return false; }

    void setLevel(int value) {
        // An ungated write skips the semaphore. A gated one consumes one permit; on timeout it
        // leaves without recording, storing or emitting anything.
        if (gated && !gate.tryAcquire(1, gate_wait_ms)) {
            return;
        }
        {
            // The lock ends before the signal goes out, so a slot may call writtenLevels() without
            // deadlocking.
            const std::lock_guard lock(writes_lock);
            writes.push_back(value);
        }
        level_value = value;
        emit levelChanged(value);
    }
    void resetLevel() { setLevel(reset_level); }
    void setPlain(int value) {
        plain_value = value;
        emit plainChanged(value);
    }
    void setFailing(bool) { throw std::runtime_error("refused"); }

    std::vector<int> writtenLevels() {
        const std::lock_guard lock(writes_lock);
        return writes;
    }

    std::atomic<bool> gated{false};
    // Starts with no permits. A permit released before a write arrives is kept for that write.
    QSemaphore gate;

signals:
    void levelChanged(int value);
    void plainChanged(int value);
    void failingChanged(bool value);

private:
    std::atomic<int> level_value{1};
    // Not zero, so that a write of the int default is visible; this property has no RESET
    // function.
    std::atomic<int> plain_value{5};
    std::mutex writes_lock;
    std::vector<int> writes;
};

// A switch as the views build it: the handler some levels down, holding its busy indicator.
struct Control {
    std::unique_ptr<QQuickItem> item = std::make_unique<QQuickItem>();
    // Owned through the item tree. It stays null without a handler, and busy() must not be called
    // then.
    QQuickItem* indicator = nullptr;

    explicit Control(bool with_handler = true) {
        if (!with_handler) {
            return;
        }
        // The extra level keeps the handler from being a direct child, so it is found only by a
        // search that goes deeper.
        auto* row = new QQuickItem(item.get());
        auto* handler = new QQuickItem(row);
        handler->setObjectName(QStringLiteral("AsyncChangeHandler"));
        indicator = new QQuickItem(handler);
        indicator->setVisible(true);
        handler->setProperty("loadIndicator", QVariant::fromValue<QObject*>(indicator));
    }
    [[nodiscard]] bool enabled() const { return item->isEnabled(); }
    [[nodiscard]] bool busy() const { return indicator->isVisible(); }
};

} // namespace

class TestAsyncController : public QObject {
    Q_OBJECT

private slots:
    // Two switches of one controller: neither is held while it writes, and each is released as
    // soon as its own write is done, whatever the other one still waits for.
    void eachControlIsReleasedByItsOwnWrites() {
        GateController controller;
        controller.gated = true;
        Control first;
        Control second;
        // A caller may hold its control itself; the controller lets it go all the same.
        second.item->setEnabled(false);

        controller.asyncSetProperty(QStringLiteral("level"), 2, first.item.get());
        controller.asyncSetProperty(QStringLiteral("level"), 3, second.item.get());
        controller.asyncSetProperty(QStringLiteral("level"), 4, second.item.get());
        // With the gate shut none of the three writes can finish, so this also shows that the
        // calls return before their writes do.
        QCOMPARE(controller.pendingCount(), 3);
        QVERIFY(first.enabled());
        QVERIFY(first.busy());

        controller.gate.release();
        QTRY_COMPARE(controller.pendingCount(), 2);
        QVERIFY(first.enabled());
        QVERIFY(!first.busy());
        // The permit went to the write of 2. The writes of 3 and 4 still hold the second control
        // in its disabled state.
        QVERIFY(!second.enabled());
        QVERIFY(second.busy());

        // A control with several writes pending waits for the last of them.
        controller.gate.release();
        QTRY_COMPARE(controller.pendingCount(), 1);
        QVERIFY(!second.enabled());
        QVERIFY(second.busy());

        // Raised by hand as a marker: if finishing the second control's write touched the first
        // control, the indicator would be hidden again below.
        first.indicator->setVisible(true);
        controller.gate.release();
        QTRY_COMPARE(controller.pendingCount(), 0);
        QVERIFY(second.enabled());
        QVERIFY(!second.busy());
        QVERIFY(first.busy());
        QCOMPARE(controller.writtenLevels(), (std::vector<int>{2, 3, 4}));
    }

    void writesLandInClickOrder() {
        GateController controller;
        Control control;
        std::vector<int> expected;
        for (int value = 10; value < 40; ++value) {
            controller.asyncSetProperty(QStringLiteral("level"), value, control.item.get());
            expected.push_back(value);
        }
        QTRY_COMPARE(controller.pendingCount(), 0);
        QCOMPARE(controller.writtenLevels(), expected);
        QCOMPARE(controller.level(), 39);
        QVERIFY(control.enabled());
    }

    // The page went away: the count still drains and a later page's control is released.
    void destroyedControlIsLeftAlone() {
        GateController controller;
        controller.gated = true;
        auto closed = std::make_unique<Control>();
        controller.asyncSetProperty(QStringLiteral("level"), 4, closed->item.get());
        // Destroys the control while its write waits at the gate, so the completion finds its
        // target gone.
        closed.reset();
        controller.gate.release();
        QTRY_COMPARE(controller.pendingCount(), 0);

        Control reopened;
        // The controller is still gated; releasing first leaves a permit ready for the write
        // queued next.
        controller.gate.release();
        controller.asyncSetProperty(QStringLiteral("level"), 5, reopened.item.get());
        QTRY_COMPARE(controller.pendingCount(), 0);
        QVERIFY(reopened.enabled());
        QVERIFY(!reopened.busy());
        QCOMPARE(controller.level(), 5);
    }

    // What a view passes as undefined: the reset, or the type's default without one.
    void emptyValueResets() {
        GateController controller;
        Control control;
        // Moves the level away from both its initial 1 and the reset value 7, so the 7 below must
        // come from the reset.
        controller.setLevel(3);
        controller.asyncSetProperty(QStringLiteral("level"), QVariant(), control.item.get());
        controller.asyncSetProperty(QStringLiteral("plain"), QVariant(), control.item.get());
        QTRY_COMPARE(controller.pendingCount(), 0);
        QCOMPARE(controller.level(), reset_level);
        QCOMPARE(controller.plain(), 0);
    }

    void controlWithoutHandlerIsEnabled() {
        GateController controller;
        Control control(false);
        controller.asyncSetProperty(QStringLiteral("level"), 9, control.item.get());
        QTRY_COMPARE(controller.pendingCount(), 0);
        QVERIFY(control.enabled());
        QCOMPARE(controller.level(), 9);
    }

    // Failed writes release the control as a successful one does and change nothing.
    void failedWritesReleaseTheControl_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("throwing setter") << QStringLiteral("failing") << QVariant(true);
        QTest::newRow("unknown name") << QStringLiteral("nothing") << QVariant(3);
        QTest::newRow("value of another type") << QStringLiteral("level") << QVariant(QStringLiteral("high"));
    }
    void failedWritesReleaseTheControl() {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        GateController controller;
        Control control;
        controller.asyncSetProperty(property, value, control.item.get());
        QTRY_COMPARE(controller.pendingCount(), 0);
        QVERIFY(control.enabled());
        QVERIFY(!control.busy());
        // 1 is the initial level, so none of the failing writes reached it.
        QCOMPARE(controller.level(), 1);
    }

    void withoutControl() {
        GateController controller;
        controller.asyncSetProperty(QStringLiteral("level"), 6, nullptr);
        QTRY_COMPARE(controller.pendingCount(), 0);
        QCOMPARE(controller.level(), 6);
    }
};

// The Q_OBJECT classes live in this source file, so the generated moc code has to be included
// after them.
QTEST_MAIN(TestAsyncController)
#include "tst_async_controller.moc"
