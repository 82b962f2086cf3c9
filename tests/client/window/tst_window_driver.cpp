// The window driver against a view that makes its rows anew each time it is laid out, as the
// connections table does while its figures change: the row handed to the driver is destroyed
// while the driver waits for the layout, before it acts.
#include "tests/client/window/window_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using window_test::WindowDriver;

namespace {

const QString row_name = QStringLiteral("row");

// A row that counts the presses it takes.
class Row : public QQuickItem {
public:
    explicit Row(QQuickItem* parent) : QQuickItem(parent) {
        setObjectName(row_name);
        setAcceptedMouseButtons(Qt::LeftButton);
        setSize({200, 40});
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

// Destroys its row and makes a new one each time it is laid out.
class Table : public QQuickItem {
public:
    explicit Table(QQuickItem* parent) : QQuickItem(parent), row(new Row(this)) { setSize({200, 40}); }
    QPointer<Row> row;
    int layouts = 0;

protected:
    void updatePolish() override {
        ++layouts;
        row->deleteLater();
        row = new Row(this);
    }
};

} // namespace

class WindowDriverTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window = std::make_unique<QQuickWindow>();
        window->resize(300, 100);
        table = new Table(window->contentItem());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        driver = std::make_unique<WindowDriver>(window.get());
    }
    void cleanup() {
        driver.reset();
        window.reset();
    }

    // A row handed to the driver and destroyed while it waits reads as gone: nothing is clicked
    // or pointed at, and no freed item is read.
    void anItemDestroyedWhileTheWindowLaysOutReadsAsGone_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("click") << true;
        QTest::newRow("hover") << false;
    }
    void anItemDestroyedWhileTheWindowLaysOutReadsAsGone() {
        QFETCH(bool, click);
        const QPointer<Row> old_row = table->row;
        const WindowDriver::Find held = WindowDriver::held(old_row);
        table->polish();
        const bool acted = click ? driver->tryClick(held) : driver->tryHover(held);
        QCOMPARE(table->layouts, 1);
        QVERIFY(old_row.isNull());
        QVERIFY(!acted);
        QCOMPARE(table->row->presses, 0);
    }

    // Found by name once the window is laid out, the click lands on the row drawn then.
    void anItemFoundAfterTheLayoutTakesTheClick() {
        const QPointer<Row> old_row = table->row;
        table->polish();
        QVERIFY(driver->tryClick([this] { return WindowDriver::below(window->contentItem(), row_name); }));
        QCOMPARE(table->layouts, 1);
        QVERIFY(old_row.isNull());
        QCOMPARE(table->row->presses, 1);
    }

private:
    std::unique_ptr<QQuickWindow> window;
    Table* table = nullptr;
    std::unique_ptr<WindowDriver> driver;
};

QTEST_MAIN(WindowDriverTest)
#include "tst_window_driver.moc"
