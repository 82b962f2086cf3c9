#include "client/app/command_line.h"
#include "client/app/quorvel_app.h"
#include "client/models/qml_console_log.h"

#include <QSignalSpy>
#include <QtTest>

using namespace quorvel;

class QmlConsoleLogTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTaggedLinesAndColoursThem() {
        QmlConsoleLog window;
        for (const char* tag : {"[ImagesCache]", "BannerCarousel", "[RemoteConfig]"}) {
            window.addFilter(tag);
        }
        QSignalSpy lines(QuorvelApp::instance(), &QuorvelApp::newLogLine);
        window.write(LogLevel::error, "[Proxy] dropped");
        window.write(LogLevel::error,
                     "[RemoteConfig] failed %1 <b>x</b> <img src=\"https://x/y.png\"> & more");
        window.write(LogLevel::warning, "the BannerCarousel moved");
        window.write(LogLevel::info, "[ImagesCache] stored");
        window.write(static_cast<LogLevel>(9), "[ImagesCache] odd");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0][0].toString(),
                 "<font color='red'>[Error] [RemoteConfig] failed %1 &lt;b&gt;x&lt;/b&gt; &lt;img "
                 "src=&quot;https://x/y.png&quot;&gt; &amp; more</font>");
        QCOMPARE(lines[1][0].toString(), "<font color='orange'>[Warning] the BannerCarousel moved</font>");
        QCOMPARE(lines[2][0].toString(), "<font color=''>[Info ] [ImagesCache] stored</font>");
        QCOMPARE(lines[3][0].toString(), "<font color=''>[???] [ImagesCache] odd</font>");
    }

    void withoutFiltersEveryLinePasses() {
        QmlConsoleLog window;
        QSignalSpy lines(QuorvelApp::instance(), &QuorvelApp::newLogLine);
        window.write(LogLevel::debug, "anything");
        QCOMPARE(lines.size(), 1);
    }

    void filtersAreRefusedOnceALineWasWritten() {
        QmlConsoleLog window;
        window.addFilter("[ImagesCache]");
        window.write(LogLevel::debug, "dropped, but the writer has started");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.addFilter("[Proxy]"));
        try {
            window.addFilter("[Proxy]");
        } catch (const std::logic_error& error) {
            QCOMPARE(QString(error.what()), "Filters cannot be set after log starts");
        }
    }
};

int main(int argc, char* argv[]) {
    const char* no_options[] = {"tst_qml_console_log"};
    const CommandLineInterface options(1, no_options);
    QuorvelApp app(argc, argv, options);
    QuorvelApp::setInstance(&app);
    QmlConsoleLogTest test;
    const int status = QTest::qExec(&test, argc, argv);
    QuorvelApp::setInstance(nullptr);
    return status;
}

#include "tst_qml_console_log.moc"
