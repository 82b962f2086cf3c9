#include "client/proxy/dns_cache_flush.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/private_bus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// Stands in for systemd-resolved's manager object on the test's private bus.
class FakeResolved : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.resolve1.Manager")

public:
    std::atomic<int> flushes{0};
    // An error name to answer with instead of success.
    std::atomic<const char*> refusal{nullptr};

public slots:
    void FlushCaches() {
        ++flushes;
        if (const char* error = refusal.load()) {
            sendErrorReply(QString::fromLatin1(error), QStringLiteral("refused"));
        }
    }
};

} // namespace

// The real flush against a bus daemon of the test's own, named as the system bus: the host's
// bus and its resolver are never reached.
class DnsCacheFlushTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;
    client_test::PrivateBus private_bus;
    QString address;
    QThread service_thread;
    FakeResolved* resolved = nullptr;

private slots:
    void initTestCase() {
        log = client_test::CapturedLog::install();
        // Without dbus-daemon (./dev installs it) only the log outcomes below run.
        address = private_bus.address();
        private_bus.standForSystemBus();
    }

    void cleanupTestCase() {
        // Deleted on its own thread before that thread ends: a deferred delete queued just before
        // the thread's end could be left undone, and the object with it.
        if (resolved != nullptr) {
            QMetaObject::invokeMethod(
                resolved, [object = resolved] { delete object; }, Qt::BlockingQueuedConnection);
            resolved = nullptr;
        }
        service_thread.quit();
        service_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-resolved"));
    }

    void init() { log->clear(); }

    void resolvedAbsent() {
        if (address.isEmpty()) {
            QSKIP_WITHOUT_CAPABILITY("dbus-daemon is not installed");
        }
        QVERIFY(QDBusConnection::systemBus().isConnected());
        QCOMPARE(flush_resolved_caches().status, DnsCacheFlushResult::Status::no_entry_point);
        flush_windows_dns_cache();
        QCOMPARE(log->lines(),
                 (std::vector<client_test::CapturedLog::Line>{
                     {LogLevel::warning, "systemd-resolved offers no way to flush the DNS cache"}}));
    }

    void resolvedFlushes() {
        if (address.isEmpty()) {
            QSKIP_WITHOUT_CAPABILITY("dbus-daemon is not installed");
        }
        // The service answers on a thread of its own while the flush blocks this one.
        auto bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-resolved"));
        QVERIFY(bus.isConnected());
        resolved = new FakeResolved;
        resolved->moveToThread(&service_thread);
        service_thread.start();
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/resolve1"), resolved,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.resolve1")));

        flush_windows_dns_cache();
        QCOMPARE(resolved->flushes.load(), 1);
        QCOMPARE(log->lines(), (std::vector<client_test::CapturedLog::Line>{
                                   {LogLevel::debug, "DNS cache flushed through systemd-resolved"}}));
    }

    void resolvedRefuses() {
        if (resolved == nullptr) {
            QSKIP_WITHOUT_CAPABILITY("no stand-in for resolved");
        }
        resolved->refusal = "org.freedesktop.DBus.Error.AccessDenied";
        const DnsCacheFlushResult result = flush_resolved_caches();
        QCOMPARE(result.status, DnsCacheFlushResult::Status::failed);
        QCOMPARE(result.error, std::string("org.freedesktop.DBus.Error.AccessDenied"));
        QCOMPARE(resolved->flushes.load(), 2);
    }

    void outcomesInTheLog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");
        QTest::newRow("no entry point")
            << int(DnsCacheFlushResult::Status::no_entry_point) << "" << false << int(LogLevel::warning)
            << "systemd-resolved offers no way to flush the DNS cache";
        QTest::newRow("flushed") << int(DnsCacheFlushResult::Status::flushed) << "" << false
                                 << int(LogLevel::debug) << "DNS cache flushed through systemd-resolved";
        QTest::newRow("failed") << int(DnsCacheFlushResult::Status::failed) << "5" << false
                                << int(LogLevel::error) << "Cannot flush the DNS cache (error 5)";
        QTest::newRow("throws") << 0 << "" << true << int(LogLevel::error)
                                << "Cannot flush the DNS cache: no bus";
    }

    void outcomesInTheLog() {
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(bool, throws);
        QFETCH(int, level);
        QFETCH(QString, line);
        flush_windows_dns_cache([&]() -> DnsCacheFlushResult {
            if (throws) {
                throw std::runtime_error(": no bus");
            }
            return {DnsCacheFlushResult::Status(status), error.toStdString()};
        });
        QCOMPARE(log->lines(),
                 (std::vector<client_test::CapturedLog::Line>{{LogLevel(level), line.toStdString()}}));
    }
};

QTEST_GUILESS_MAIN(DnsCacheFlushTest)
#include "tst_dns_cache_flush.moc"
