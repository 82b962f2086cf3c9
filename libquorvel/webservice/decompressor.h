#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <cstdint>
#include <string>
#include <variant>

namespace libquorvel {

// The most plain bytes a download may inflate to. The initial data and the remote-pings tables
// are tens of megabytes; a body that inflates beyond this is refused instead of filling memory.
inline constexpr std::uint64_t max_inflated_size = std::uint64_t{512} << 20;

// What may end an inflation early.
struct InflateLimits {
    // More plain bytes than this fail with message_too_long.
    std::uint64_t max_size = max_inflated_size;
    // Read between steps of at most a mebibyte of plain bytes; once set, the inflation fails with
    // operation_cancelled.
    BorrowedStopFlag stop;
};

// Inflates the service's gzip-compressed downloads (the initial data and the remote pings) into
// one contiguous buffer that grows as it fills, geometrically, with what really inflates: the size
// a gzip trailer states is never trusted. Only the gzip format is accepted; bytes after the
// end of the first gzip member are ignored. Messages are tagged "[Decompressor]".
class QUORVEL_API Decompressor {
public:
    // Inflates `length` bytes at `data`. Returns 0 and hands over a malloc'ed buffer (release it
    // with free) and its length, or a code of the error table (no_data, zlib_not_initialized,
    // numeric_overflow, out_of_memory, zlib_inflate_error, zlib_no_bytes, zlib_expected_stream_end
    // when cut short, message_too_long over the size limit, operation_cancelled when stopped) leaving both
    // out-values untouched.
    [[nodiscard]] static std::int32_t inflate_all(const void* data, std::uint64_t length, void** out_buffer,
                                                  std::uint64_t* out_length,
                                                  const InflateLimits& limits = {}) noexcept;

    // The plain bytes, or an empty string after a failure, which it has logged.
    [[nodiscard]] static std::string decompress(BufferView compressed, const InflateLimits& limits = {});

    // The plain bytes, inflated straight into the string that is returned, or the failure as a
    // text (also logged), so that a caller can tell a failed inflation from a download that
    // inflates to nothing. The texts are the error table's, "Inflated data exceeds the limit of
    // {} bytes" and "Stopped.".
    [[nodiscard]] static std::variant<Error, std::string>
    decompress_or_error(BufferView compressed, const InflateLimits& limits = {});
};

} // namespace libquorvel
