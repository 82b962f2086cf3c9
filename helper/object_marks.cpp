#include "helper/object_marks.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <sys/random.h>

namespace platform {

std::uint64_t random_mark(unsigned bits) {
    const std::uint64_t mask = bits >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << bits) - 1;
    for (;;) {
        std::uint64_t value = 0;
        ssize_t got = -1;
        do {
            got = ::getrandom(&value, sizeof value, 0);
        } while (got < 0 && errno == EINTR);
        if (got != ssize_t(sizeof value)) {
            // A kernel without getrandom: the library's own device reads the same source.
            std::random_device device;
            value = (std::uint64_t(device()) << 32) | device();
        }
        if ((value & mask) != 0) {
            return value & mask;
        }
    }
}

std::string random_mark_text() {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(random_mark(64)));
    return text;
}

} // namespace platform
