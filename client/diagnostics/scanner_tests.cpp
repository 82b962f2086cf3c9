/*
 * Supplies the functions with which the scanner makes its tests, so the scanner itself needs to
 * know no hosts or durations. The DNS, ping and route functions read their setting when called, so
 * a changed one takes effect with the next scan.
 */
#include "client/diagnostics/scanner_tests.h"

#include "client/app/quorvel_app.h"
#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/storage/disk_storage.h"

namespace quorvel {
namespace {

// A diagnostics setting of the application's store, read when a test is made; its default where
// there is no store.
QString diagnostics_setting(Setting InternetDiagnosticSettings::*setting) {
    const QuorvelApp* app = QuorvelApp::instance();
    const DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    if (storage != nullptr) {
        return (storage->internet_diagnostic.*setting).get().toString();
    }
    // A newly built settings struct holds the defaults; the text is returned by value, so it
    // outlives this local.
    const InternetDiagnosticSettings defaults;
    return (defaults.*setting).get().toString();
}

} // namespace

ScannerTests ScannerTests::standard() {
    return {
        .dns = [](QObject* parent) -> DiagnosticTest* {
            return new DnsTest(diagnostics_setting(&InternetDiagnosticSettings::dns_test_domain),
                               scanner_test_duration_ms, parent);
        },
        .ping = [](QObject* parent) -> DiagnosticTest* {
            return new PingTest(diagnostics_setting(&InternetDiagnosticSettings::scanner_test_host),
                                scanner_test_duration_ms, parent);
        },
        .speedtest = [](QObject* parent) { return new Speedtest(true, true, true, parent); },
        .mtr = [](QObject* parent) -> DiagnosticTest* {
            // The same setting as for ping, so both tests measure the way to one host.
            return new Mtr(diagnostics_setting(&InternetDiagnosticSettings::scanner_test_host),
                           scanner_test_duration_ms, parent);
        },
    };
}

} // namespace quorvel
