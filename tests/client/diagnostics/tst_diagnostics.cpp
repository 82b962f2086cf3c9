#include "client/diagnostics/diagnostics.h"
#include "testing/diagnostics_server.h"
#include "testing/io_thread.h"
#include "tests/client/app/application_test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

using testing_support::DiagnosticsServer;
using testing_support::DiagnosticsServerOptions;
using Recording = DiagnosticsServer::Recording;

namespace {

// Plays the user in front of the link's modal boxes: notes each box and closes the error boxes;
// the wait box is cancelled once `cancel_when` holds.
class BoxUser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
    };
    std::vector<Seen> seen;
    std::function<bool()> cancel_when;

    // The filter sits on the application because the boxes are created inside connect(), where no
    // test can get hold of them. The timer keeps firing while a modal box is open, which is what
    // lets look() press buttons while the test itself is blocked.
    BoxUser() {
        qApp->installEventFilter(this);
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] { look(); });
        timer.start();
    }

protected:
    // Only watches: returning false passes the event on, so the box still appears. A box is noted
    // at each Show, with the title and text it has at that moment.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = qobject_cast<QMessageBox*>(watched);
            box != nullptr && event->type() == QEvent::Show) {
            seen.push_back({box->windowTitle(), box->text()});
        }
        return false;
    }

private:
    QTimer timer;

    // One box per tick, the active modal one. An error box is closed at once, since nothing else
    // here would end its wait; another box stays until cancel_when is set and returns true, so a
    // test without it never cancels.
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (box->icon() == QMessageBox::Critical) {
            box->done(QMessageBox::Ok);
        } else if (cancel_when && cancel_when()) {
            // click() takes the same path as a mouse click. The box must have that button, as
            // button() returns null otherwise.
            box->button(QMessageBox::Cancel)->click();
        }
    }
};

QStringList titles(const BoxUser& user) {
    QStringList out;
    for (const auto& box : user.seen) {
        out << box.title;
    }
    return out;
}

} // namespace

// Connecting as the user sees it: the wait box, its Cancel, the error box.
class DiagnosticsTest : public QObject {
    Q_OBJECT

    testing_support::IoThread io;

private slots:
    void connectingShowsTheWaitBoxAndStaysQuietOnLoopback_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("127.0.0.1") << "127.0.0.1";
        QTest::newRow("127.0.0.2") << "127.0.0.2";
    }
    void connectingShowsTheWaitBoxAndStaysQuietOnLoopback() {
        QFETCH(QString, address);
        DiagnosticsServerOptions options;
        options.address = address.toStdString();
        DiagnosticsServer server(io.io_context(), options);
        // Has to come before connect(): a matching warning fails the test only from here on.
        QTest::failOnWarning(QRegularExpression("unencrypted"));
        BoxUser user;
        quorvel::Diagnostics diagnostics;
        QVERIFY(diagnostics.connect(address.toStdString() + ":" + std::to_string(server.port())));
        QVERIFY(diagnostics.link().connected());
        QCOMPARE(titles(user), QStringList{"Connecting..."});
        QCOMPARE(user.seen[0].text, "Connecting to the diagnostics server...");
        // Once connected, a second call shows nothing.
        QVERIFY(diagnostics.connect("127.0.0.1:9"));
        QCOMPARE(user.seen.size(), 1U);
        // The stand-in reads the answer on its own thread, some time after the link sent it.
        const Recording r = server.wait_for([](const Recording& now) { return !now.answers.empty(); });
        QCOMPARE(r.answers, std::vector<std::string>{"OK\n"});
    }

    void failuresEndInTheErrorBox_data() {
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("reached");
        QTest::newRow("bad port") << ""
                                  << "127.0.0.1:http"
                                  << "\"http\" is not a port number (1 to 65535)" << false;
        QTest::newRow("port zero") << ""
                                   << "0"
                                   << "\"0\" is not a port number (1 to 65535)" << false;
        QTest::newRow("wrong greeting")
            << "SOMEONE v1"
            << ""
            << "A protocol error has occurred. Ensure to use a compatible server" << true;
    }
    void failuresEndInTheErrorBox() {
        QFETCH(QString, greeting);
        QFETCH(QString, address);
        QFETCH(QString, error);
        QFETCH(bool, reached);
        DiagnosticsServerOptions options;
        options.greeting = greeting.toStdString();
        DiagnosticsServer server(io.io_context(), options);
        BoxUser user;
        quorvel::Diagnostics diagnostics;
        const std::string target =
            address.isEmpty() ? "127.0.0.1:" + std::to_string(server.port()) : address.toStdString();
        QVERIFY(!diagnostics.connect(target));
        QVERIFY(!diagnostics.link().connected());
        QCOMPARE(user.seen.back().title, "Diagnostics connection error");
        QCOMPARE(user.seen.back().text, error);
        QCOMPARE(server.recording().accepted, reached ? 1U : 0U);
    }

    void cancelClosesTheSocketAndFails() {
        DiagnosticsServerOptions options;
        // Without a greeting the handshake cannot finish, so the wait box stays open.
        options.greet = false;
        DiagnosticsServer server(io.io_context(), options);
        BoxUser user;
        user.cancel_when = [&] { return server.recording().accepted == 1; };
        quorvel::Diagnostics diagnostics;
        // The default limits would give up only after seconds; Cancel ends the wait first.
        QVERIFY(!diagnostics.connect(std::to_string(server.port())));
        QCOMPARE(titles(user), (QStringList{"Connecting...", "Diagnostics connection error"}));
        QCOMPARE(user.seen.back().text, "Cancelled");
        const Recording r = server.wait_for([](const Recording& now) { return now.closed_connections == 1; });
        QCOMPARE(r.closed_connections, 1U);
        QVERIFY(r.answers.empty());
        QVERIFY(!diagnostics.link().queue_event("log", "I|dropped"));
    }

    void aServerThatGoesAwayIsReportedOnceAndTheProgramGoesOn() {
        DiagnosticsServerOptions options;
        options.close_after = 2;
        DiagnosticsServer server(io.io_context(), options);
        BoxUser user;
        quorvel::Diagnostics diagnostics;
        QVERIFY(diagnostics.connect(std::to_string(server.port())));
        const auto reported = [&] { return titles(user).count("Diagnostics server error"); };
        // Writes go on succeeding until the closed connection's reset comes back.
        QTRY_VERIFY_WITH_TIMEOUT((diagnostics.write(quorvel::LogLevel::info, "line"), reported() == 1),
                                 60000);
        QVERIFY(!user.seen.back().text.isEmpty());
        // A second report would need the event loop to show its box, so each further write is
        // followed by a round of it.
        for (int i = 0; i < 10; ++i) {
            diagnostics.write(quorvel::LogLevel::info, "after the failure");
            QCoreApplication::processEvents();
        }
        QCOMPARE(reported(), 1);
        QVERIFY(!diagnostics.link().connected());
        QCOMPARE(server.recording().frames.size(), 2U);
    }
};

// The boxes are widgets and BoxUser uses qApp, so the tests need a full application around them.
int main(int argc, char** argv) {
    return client_test::exec_in_application<DiagnosticsTest>(argc, argv, {});
}

#include "tst_diagnostics.moc"
