#pragma once

#include "libquorvel/api/export.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace libquorvel {

// The phase of a running start with its download counts; written on the I/O thread and read
// as a snapshot from any thread.
class QUORVEL_API StartProgress {
public:
    // Each value is the progress percent at which the phase begins.
    enum Phase : std::int32_t {
        initialization = 0,
        request_authentication_environment = 3,
        authentication = 10,
        loading_magic_routes = 17,
        decompress_initial_data = 80,
        deserialize_initial_data = 84,
        unpack_geo_information = 88,
        unpack_applications = 92,
        unpack_available_servers = 96,
        completed = 100,
    };

    struct Snapshot {
        std::string text;
        std::int32_t percent = 0;
    };

    // Phases only move forward.
    void advance_to(Phase next) noexcept;
    // The initial-data download announced its length (nothing of it counted yet), then how much
    // of it has arrived. Both saturate at the 32 bits the counts hold.
    void set_download_total(std::uint64_t bytes) noexcept;
    void set_download_done(std::uint64_t bytes) noexcept;
    [[nodiscard]] Snapshot get() const;

private:
    std::atomic<std::int32_t> phase{initialization};
    std::atomic<std::uint32_t> done{0};
    std::atomic<std::uint32_t> total{0};
};

// "12 B", "1.5 KB", "3.21 MB", ...: three significant digits above a kilobyte.
[[nodiscard]] QUORVEL_API std::string format_byte_size(std::uint64_t bytes);

} // namespace libquorvel
