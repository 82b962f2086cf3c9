#include "client/diagnostics/scanner_tests.h"

#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/test_host.h"
#include "client/ping/dns_pinger.h"

#include <QTimer>

#include <array>

namespace quorvel {

namespace {

class PlaceholderSpeedtest final : public Speedtest {
public:
    explicit PlaceholderSpeedtest(QObject* parent) : Speedtest(true, true, true, parent) {}

    DiagnosticTest::Result* result() override { return &fixed; }

protected:
    void onStart() override { advance(0); }
    void onStop() override {}

private:
    static constexpr std::array steps{State::FetchConfig, State::FindBestServer, State::DownloadTest,
                                      State::UploadTest};

    void advance(std::size_t step) {
        if (isDone()) {
            return;
        }
        if (step == steps.size()) {
            stop();
            return;
        }
        setState(steps[step]);
        QTimer::singleShot(0, this, [this, step] { advance(step + 1); });
    }

    Speedtest::Result fixed;
};

} // namespace

Speedtest* make_placeholder_speedtest(QObject* parent) {
    return new PlaceholderSpeedtest(parent);
}

ScannerTests ScannerTests::standard() {
    return {
        .dns = [](QObject* parent) -> DiagnosticTest* {
            return new DnsTest(QString::fromLatin1(dns_pinger_query_name), scanner_test_duration_ms, parent);
        },
        .ping = [](QObject* parent) -> DiagnosticTest* {
            return new PingTest(QString::fromLatin1(scanner_test_host), scanner_test_duration_ms, parent);
        },
        .speedtest = make_placeholder_speedtest,
        .mtr = [](QObject* parent) -> DiagnosticTest* {
            return new Mtr(QString::fromLatin1(scanner_test_host), scanner_test_duration_ms, parent);
        },
    };
}

} // namespace quorvel
