#pragma once

#include <QObject>

#include <functional>

namespace quorvel {

class DiagnosticTest;
class Speedtest;

// How the connection scanner makes each kind of test, every one with the scanner as its parent.
struct ScannerTests {
    std::function<DiagnosticTest*(QObject* parent)> dns;
    std::function<DiagnosticTest*(QObject* parent)> ping;
    std::function<Speedtest*(QObject* parent)> speedtest;
    std::function<DiagnosticTest*(QObject* parent)> mtr;

    // What a scan measures: five seconds each of DNS, ping and route against the built-in hosts,
    // and the speed test in both directions with its latency under load.
    [[nodiscard]] static ScannerTests standard();
};

// Each timed test runs this long.
inline constexpr int scanner_test_duration_ms = 5000;

} // namespace quorvel
