#include "libquorvel/api/start_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace libquorvel {

void StartProgress::advance_to(Phase next) noexcept {
    std::int32_t current = phase.load();
    while (next > current && !phase.compare_exchange_weak(current, next)) {
    }
}

namespace {

std::uint32_t saturated(std::uint64_t bytes) noexcept {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

void StartProgress::set_download_total(std::uint64_t bytes) noexcept {
    done.store(0);
    total.store(saturated(bytes));
}

void StartProgress::set_download_done(std::uint64_t bytes) noexcept {
    done.store(saturated(bytes));
}

StartProgress::Snapshot StartProgress::get() const {
    const std::int32_t p = phase.load();
    switch (p) {
    case initialization:
        return {"Initialization", phase.load()};
    case request_authentication_environment:
        return {"Request authentication environment", phase.load()};
    case authentication:
        return {"Authentication", phase.load()};
    case decompress_initial_data:
        return {"Decompress initial data", phase.load()};
    case deserialize_initial_data:
        return {"Deserialize initial data", phase.load()};
    case unpack_geo_information:
        return {"Unpack geo information", phase.load()};
    case unpack_applications:
        return {"Unpack applications", phase.load()};
    case unpack_available_servers:
        return {"Unpack available servers", phase.load()};
    case completed:
        return {"Completed", phase.load()};
    case loading_magic_routes: {
        const std::uint64_t d = done.load();
        const std::uint64_t t = total.load();
        if (t == 0) {
            return {"Loading magic routes", phase.load()};
        }
        const auto share = static_cast<std::int64_t>(d * 100 / t);
        // The phase is read again: when it moved on meanwhile, the new phase is the percent.
        const std::int64_t now = phase.load();
        const std::int64_t end = now == loading_magic_routes ? decompress_initial_data - 1 : now;
        return {fmt::format("Loading magic routes: {} of {}", format_byte_size(d), format_byte_size(t)),
                static_cast<std::int32_t>(now + (end - now) * share / 100)};
    }
    default:
        return {std::string(), p};
    }
}

std::string format_byte_size(std::uint64_t n) {
    static constexpr struct {
        std::uint64_t limit;
        std::uint64_t unit;
        const char* suffix;
    } scales[] = {
        {1ull << 20, 1ull << 10, " KB"},
        {1ull << 30, 1ull << 20, " MB"},
        {1ull << 40, 1ull << 30, " GB"},
    };
    if (n < 1024) {
        return std::to_string(n) + " B";
    }
    for (const auto& s : scales) {
        if (n < s.limit) {
            const float x = static_cast<float>(n) / static_cast<float>(s.unit);
            std::ostringstream out;
            out.precision(3);
            out << x;
            std::string number = out.str();
            // Just below the next unit the stream switches to exponent form ("1.02e+03").
            if (number.find('e') != std::string::npos) {
                number = std::to_string(static_cast<std::uint64_t>(x));
            }
            return number + s.suffix;
        }
    }
    std::ostringstream out;
    out.precision(2);
    out << static_cast<float>(n) / static_cast<float>(1ull << 40) << " TB";
    return out.str();
}

} // namespace libquorvel
