#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <cstdint>
#include <string>
#include <variant>

namespace libquorvel {

// Inflates the service's gzip-compressed downloads (the initial data and the remote pings) into
// one contiguous buffer that grows as it fills. Only the gzip format is accepted; bytes after the
// end of the first gzip member are ignored. Messages are tagged "[Decompressor]".
class QUORVEL_API Decompressor {
public:
    // Inflates `length` bytes at `data`. Returns 0 and hands over a malloc'ed buffer (release it
    // with free) and its length, or a code of the error table (65 no data, 100 zlib not
    // initialised, 27 numeric overflow, 11 out of memory, 101 inflate error, 102 no bytes,
    // 103 cut short) leaving both out-values untouched.
    [[nodiscard]] static std::int32_t inflate_all(const void* data, std::uint64_t length, void** out_buffer,
                                                  std::uint64_t* out_length) noexcept;

    // The plain bytes, or an empty string after a failure, which it has logged.
    [[nodiscard]] static std::string decompress(BufferView compressed);

    // The plain bytes, or the failure as the error table's text (also logged), so that a caller
    // can tell a failed inflation from a download that inflates to nothing.
    [[nodiscard]] static std::variant<Error, std::string> decompress_or_error(BufferView compressed);
};

} // namespace libquorvel
