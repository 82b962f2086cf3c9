#pragma once

#include "bench/client/proxy/program_line.h"
#include "testing/capture_network.h"

#include <cstdio>
#include <string>
#include <sys/resource.h>

namespace capture_bench {

// This process's user and system time.
inline double own_cpu_seconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What the stand-in game sent: its datagrams (0 when it failed) and the time from its first to
// its last.
struct Sent {
    unsigned long datagrams = 0;
    double seconds = 0;
};

// Runs the stand-in game, sending `count` datagrams of `size` bytes at `rate` a second to the
// discard port.
inline Sent send_datagrams(unsigned long size, unsigned long count, unsigned long rate) {
    const std::string line =
        client_bench::program_line({QV_TEST_GAME_PROGRAM, "udp-send", testing_support::capture_echo_ipv4,
                                    std::to_string(testing_support::capture_discard_port),
                                    std::to_string(size), std::to_string(count), std::to_string(rate)},
                                   "sent ");
    Sent sent;
    long long took_us = 0;
    if (std::sscanf(line.c_str(), "sent %lu us %lld", &sent.datagrams, &took_us) != 2) {
        return {};
    }
    sent.seconds = double(took_us) / 1e6;
    return sent;
}

} // namespace capture_bench
