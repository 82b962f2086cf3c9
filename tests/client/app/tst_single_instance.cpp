#include "client/app/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quorvel;

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString name;
    QLocalServer server;
    std::unique_ptr<QQuickWindow> window;

    // Activation takes two queued hops after the read: once a marker posted the same way has
    // run, any activation the message caused has run too.
    static void drainActivation() {
        bool drained = false;
        QMetaObject::invokeMethod(
            qApp,
            [&drained] {
                QMetaObject::invokeMethod(
                    qApp, [&drained] { drained = true; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(drained);
    }

    // Sends the first piece and waits until the server has read it and hung up; the other
    // pieces come too late to count. Without pieces the client just hangs up.
    static void send(const QList<QByteArray>& pieces, const QString& server_name) {
        QLocalSocket client;
        client.connectToServer(server_name);
        QVERIFY(client.waitForConnected(5000));
        if (pieces.isEmpty()) {
            client.disconnectFromServer();
            return;
        }
        // Client and server share this thread: wait by running its event loop.
        client.write(pieces.front());
        client.flush();
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        for (const QByteArray& piece : pieces.mid(1)) {
            QCOMPARE(client.write(piece), qint64(-1));
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        name = dir.filePath(activation_server_name);
        // A file left where the socket goes (a crashed run) does not stop the server.
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(start_activation_server(server, name, qApp));
        window = std::make_unique<QQuickWindow>();
        window->setObjectName("main");
    }

    void init() {
        window->hide();
        QVERIFY(!window->isVisible());
    }

    void exactlyShowBringsTheWindowBack() {
        send({"show"}, name);
        QTRY_VERIFY(window->isVisible());
    }

    void otherMessagesAreIgnored_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::newRow("with a line end") << QList<QByteArray>{"show\n"};
        QTest::newRow("in capitals") << QList<QByteArray>{"SHOW"};
        QTest::newRow("split over two reads") << QList<QByteArray>{"sh", "ow"};
        QTest::newRow("twice in one") << QList<QByteArray>{"showshow"};
        QTest::newRow("with a terminator") << QList<QByteArray>{QByteArray("show", 5)};
        QTest::newRow("nothing") << QList<QByteArray>{};
    }
    void otherMessagesAreIgnored() {
        QFETCH(QList<QByteArray>, pieces);
        send(pieces, name);
        drainActivation();
        QVERIFY(!window->isVisible());
    }

    void everyConnectionActivatesAgain() {
        for (int i = 0; i < 3; ++i) {
            window->hide();
            send({"show"}, name);
            QTRY_VERIFY(window->isVisible());
        }
    }

    void aLaterStartHandsShowToTheServer() {
        QVERIFY(activate_running_instance(name));
        QTRY_VERIFY(window->isVisible());
    }

    void aLaterStartWithoutServerGivesUp() {
        QVERIFY(!activate_running_instance(dir.filePath("nobody")));
        drainActivation();
        QVERIFY(!window->isVisible());
    }

    void aMinimizedWindowIsRestored() {
        window->show();
        window->setWindowStates(Qt::WindowMinimized);
        show_main_window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowStates(), Qt::WindowNoState);
        QCOMPARE(window->visibility(), QWindow::Windowed);
    }

    void withoutAMainWindowTheFirstQuickWindowIsChosen() {
        window->setObjectName("renamed");
        QWindow plain;
        plain.setObjectName("other");
        show_main_window();
        QVERIFY(window->isVisible());
        QVERIFY(!plain.isVisible());

        // A window named "main" wins even when it is not a Qt Quick window.
        window->hide();
        plain.setObjectName("main");
        show_main_window();
        QVERIFY(plain.isVisible());
        QVERIFY(!window->isVisible());
        window->setObjectName("main");
    }

    void theServerNameLivesInTheUsersRuntimeDirectory() {
        const QString address = activation_server_address(activation_server_name);
        QVERIFY(address.endsWith("/QuorvelInstanceServer"));
        QVERIFY(QFileInfo(address).isAbsolute());
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
