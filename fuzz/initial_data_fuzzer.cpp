// Feeds arbitrary bytes to the initial-data road of a start: the first byte picks whether they
// are a compressed download (inflated first) or the inflated message itself. Unpacking must end
// with a code or a std::runtime_error of a refused record, never crash, and what it builds must
// hold together: every app's servers are records of the same data.
#include "libquorvel/schema/initial_data.h"
#include "libquorvel/webservice/decompressor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

using namespace libquorvel;

void check_apps(const QUORVEL_INITIAL_DATA& data) {
    for (const auto& [id, app] : data.apps) {
        if (!app || app->id != id) {
            __builtin_trap();
        }
        for (const auto& fs : app->servers.final_servers) {
            const auto found = data.final_servers.find(fs->id);
            if (found == data.final_servers.end()) {
                __builtin_trap();
            }
        }
    }
}

void unpack(std::string bytes) {
    QUORVEL_INITIAL_DATA data;
    data.buffer = std::move(bytes);
    try {
        if (parse_initial_data(data, 'D' | 'E' << 8) == success) {
            check_apps(data);
        }
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 1 << 20) {
        return 0;
    }
    const bool compressed = (data[0] & 1) != 0;
    const std::uint8_t* body = data + 1;
    const std::size_t length = size - 1;
    if (!compressed) {
        unpack(std::string(reinterpret_cast<const char*>(body), length));
        return 0;
    }
    // A small input may inflate to a huge output; inflating and unpacking that only slows the
    // run down, so the limit is far below the real one.
    auto inflated = Decompressor::decompress_or_error(BufferView(body, length), InflateLimits{4u << 20, {}});
    if (auto* bytes = std::get_if<std::string>(&inflated)) {
        unpack(std::move(*bytes));
    }
    return 0;
}
