#include "libquorvel/webservice/decompressor.h"

#include "libquorvel/api/log.h"

#include <zlib.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

namespace libquorvel {
namespace {

// Free room below which the buffer grows before the next inflate call.
constexpr std::uint64_t min_free = 16384;
constexpr std::uint64_t zlib_max = std::numeric_limits<uInt>::max();
// gzip only, 32 KiB window.
constexpr int gzip_window_bits = 15 + 16;

struct FreeDeleter {
    void operator()(void* p) const noexcept { std::free(p); }
};
using MallocBuffer = std::unique_ptr<std::uint8_t, FreeDeleter>;

// An initialised inflate stream, ended on every way out.
class InflateStream {
public:
    InflateStream() noexcept { result = inflateInit2(&stream, gzip_window_bits); }
    ~InflateStream() {
        if (result == Z_OK) {
            inflateEnd(&stream);
        }
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream stream{};
    int result = Z_OK;
};

// The next capacity, or 0 when it would not fit 64 bits.
std::uint64_t grown_capacity(std::uint64_t capacity, std::uint64_t produced, std::uint64_t length,
                             const z_stream& stream) noexcept {
    std::uint64_t extra = min_free;
    if (stream.avail_in != 0) {
        // About 1.25 times what came out so far; the two input counts are the same number.
        const std::uint64_t unconsumed = length - stream.total_in;
        const float estimate = static_cast<float>(produced) / static_cast<float>(unconsumed) *
                               static_cast<float>(stream.avail_in) * 1.25F;
        const auto e = estimate >= 18446744073709551615.0F ? std::numeric_limits<std::uint64_t>::max()
                                                           : static_cast<std::uint64_t>(estimate);
        if (e != 0) {
            extra = e;
        }
    }
    if (extra > std::numeric_limits<std::uint64_t>::max() - capacity) {
        return 0;
    }
    return capacity + extra;
}

} // namespace

std::int32_t Decompressor::inflate_all(const void* data, std::uint64_t length, void** out_buffer,
                                       std::uint64_t* out_length) noexcept {
    if (length == 0 || data == nullptr) {
        return no_data;
    }

    std::uint64_t capacity = length <= std::numeric_limits<std::uint64_t>::max() / 3 ? length * 3 / 2 : 0;
    MallocBuffer buffer(capacity != 0 ? static_cast<std::uint8_t*>(std::malloc(capacity)) : nullptr);
    if (!buffer) {
        log_warning_printf("[Decompressor] Cannot reserve buffer for result, try without reservation...");
        capacity = 0;
    }

    InflateStream inflater;
    if (inflater.result != Z_OK) {
        log_error_printf("[Decompressor] Cannot initialize: zlib error %d", inflater.result);
        return zlib_not_initialized;
    }
    z_stream& stream = inflater.stream;
    if (length > zlib_max) {
        return numeric_overflow;
    }
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = static_cast<uInt>(length);

    std::uint64_t produced = 0;
    for (;;) {
        std::uint64_t room = capacity - produced;
        if (room < min_free) {
            const std::uint64_t next = grown_capacity(capacity, produced, length, stream);
            if (next == 0) {
                return numeric_overflow;
            }
            log_debug_printf("[Decompressor] Reallocate: %zu -> %zu", static_cast<std::size_t>(capacity),
                             static_cast<std::size_t>(next));
            void* moved = std::realloc(buffer.get(), next);
            if (moved == nullptr) {
                return out_of_memory;
            }
            (void)buffer.release();
            buffer.reset(static_cast<std::uint8_t*>(moved));
            capacity = next;
            room = capacity - produced;
        }
        if (room > zlib_max) {
            return numeric_overflow;
        }

        stream.next_out = buffer.get() + produced;
        stream.avail_out = static_cast<uInt>(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR || result == Z_DATA_ERROR || result == Z_MEM_ERROR ||
            result == Z_NEED_DICT) {
            log_error_printf("[Decompressor] Cannot decompress block: zlib error %d", result);
            return zlib_inflate_error;
        }
        const std::uint64_t written = room - stream.avail_out;
        if (written == 0) {
            log_error_printf("[Decompressor] No bytes decompressed %d", result);
            return zlib_no_bytes;
        }
        produced += written;
        if (result == Z_STREAM_END) {
            *out_buffer = buffer.release();
            *out_length = produced;
            return success;
        }
        if (stream.avail_out != 0) {
            log_error_printf("[Decompressor] Expected Z_STREAM_END, but have %d", result);
            return zlib_expected_stream_end;
        }
    }
}

std::variant<Error, std::string> Decompressor::decompress_or_error(BufferView compressed) {
    void* raw = nullptr;
    std::uint64_t length = 0;
    std::int32_t code = inflate_all(compressed.data, compressed.size, &raw, &length);
    if (code == success) {
        const MallocBuffer plain(static_cast<std::uint8_t*>(raw));
        try {
            return std::string(reinterpret_cast<const char*>(plain.get()), static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
            code = out_of_memory;
        } catch (const std::length_error&) {
            code = out_of_memory;
        }
    }
    const char* text = quorvel_error_to_string(code);
    log_error_printf("[Decompressor] Cannot decompress: %s", text);
    return Error(text);
}

std::string Decompressor::decompress(BufferView compressed) {
    auto result = decompress_or_error(compressed);
    if (auto* plain = std::get_if<std::string>(&result)) {
        return std::move(*plain);
    }
    return {};
}

} // namespace libquorvel
