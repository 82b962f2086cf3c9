#include "client/diagnostics/scanner_tests.h"

#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/test_host.h"
#include "client/ping/dns_pinger.h"

namespace quorvel {

ScannerTests ScannerTests::standard() {
    return {
        .dns = [](QObject* parent) -> DiagnosticTest* {
            return new DnsTest(QString::fromLatin1(dns_pinger_query_name), scanner_test_duration_ms, parent);
        },
        .ping = [](QObject* parent) -> DiagnosticTest* {
            return new PingTest(QString::fromLatin1(scanner_test_host), scanner_test_duration_ms, parent);
        },
        .speedtest = [](QObject* parent) { return new Speedtest(true, true, true, parent); },
        .mtr = [](QObject* parent) -> DiagnosticTest* {
            return new Mtr(QString::fromLatin1(scanner_test_host), scanner_test_duration_ms, parent);
        },
    };
}

} // namespace quorvel
