#include "client/app/log_setup.h"
#include "client/app/quorvel_app.h"
#include "command_line_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;

// The process-wide log outlives every case and only ever gains writers, so the one case walks
// from no option through "logging" to "debug-banners".
class LogSetupTest : public QObject {
    Q_OBJECT

private slots:
    void logWindowWriterOnlyWithItsOption() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QSignalSpy lines(QuorvelApp::instance(), &QuorvelApp::newLogLine);

        // Nothing asked for: no log at all, so nothing is collected.
        auto options = client_test::command_line();
        auto attached = attach_log_writers(*options, {});
        QVERIFY(attached.has_value());
        QVERIFY(*attached == nullptr);
        log_error("[RemoteConfig] without a log");
        QCOMPARE(lines.size(), 0);

        // A log for the file only: tagged lines reach the file but not the window.
        options = client_test::command_line({"--logging"});
        attached = attach_log_writers(*options, {});
        QVERIFY(attached.has_value() && *attached != nullptr);
        log_error("[RemoteConfig] into the file", true);
        QCOMPARE(lines.size(), 0);
        QFile file(QStringLiteral("client.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[RemoteConfig] into the file"));

        // With the option, the window's writer joins and keeps only its tags.
        options = client_test::command_line({"--debug-banners"});
        attached = attach_log_writers(*options, {});
        QVERIFY(attached.has_value() && *attached != nullptr);
        log_error("[Proxy] not for the window");
        log_warning("[RemoteConfig] for the window");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0][0].toString(),
                 "<font color='orange'>[Warning] [RemoteConfig] for the window</font>");
        QVERIFY(QDir::setCurrent(previous));
    }
};

int main(int argc, char* argv[]) {
    const auto options = client_test::command_line();
    QuorvelApp app(argc, argv, *options);
    QuorvelApp::setInstance(&app);
    LogSetupTest test;
    const int status = QTest::qExec(&test, argc, argv);
    QuorvelApp::setInstance(nullptr);
    return status;
}

#include "tst_log_setup.moc"
