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

// Runs the stand-in game, sending `count` datagrams of `size` bytes at `rate` a second to the
// discard port; answers the datagrams it sent, 0 when it failed.
inline unsigned long send_datagrams(unsigned long size, unsigned long count, unsigned long rate) {
    const std::string line =
        client_bench::program_line({QV_TEST_GAME_PROGRAM, "udp-send", testing_support::capture_echo_ipv4,
                                    std::to_string(testing_support::capture_discard_port),
                                    std::to_string(size), std::to_string(count), std::to_string(rate)},
                                   "sent ");
    unsigned long sent = 0;
    if (std::sscanf(line.c_str(), "sent %lu", &sent) != 1) {
        sent = 0;
    }
    return sent;
}

} // namespace capture_bench
