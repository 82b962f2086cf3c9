#include "libquorvel/webservice/decompressor.h"

#include "libquorvel/api/log.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace libquorvel {
namespace {

// Free room below which the buffer grows before the next inflate call.
constexpr std::uint64_t min_free = 16384;
constexpr std::uint64_t zlib_max = std::numeric_limits<uInt>::max();
// Most plain bytes one inflate call writes: the stop flag is read between calls, so that even a
// body that inflates a thousandfold (a gigabyte a second) is given up within milliseconds.
constexpr std::uint64_t inflate_step = 1 << 20;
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

// The output of inflate_all: malloc'ed and grown in place by realloc, handed over as it is.
class MallocOutput {
public:
    [[nodiscard]] std::uint8_t* data() noexcept { return buffer.get(); }
    [[nodiscard]] bool grow(std::uint64_t capacity, std::uint64_t /*produced*/) noexcept {
        void* moved = std::realloc(buffer.get(), static_cast<std::size_t>(capacity));
        if (moved == nullptr) {
            return false;
        }
        (void)buffer.release();
        buffer.reset(static_cast<std::uint8_t*>(moved));
        return true;
    }

    MallocBuffer buffer;
};

// The output of decompress: the string that is handed back, so the plain bytes are never copied
// out of a second buffer. Its size is its capacity until the end.
class StringOutput {
public:
    [[nodiscard]] std::uint8_t* data() noexcept { return reinterpret_cast<std::uint8_t*>(bytes.data()); }
    [[nodiscard]] bool grow(std::uint64_t capacity, std::uint64_t produced) noexcept {
        try {
            // A string of its own rather than a resize, which may allocate up to twice the
            // capacity asked for and would copy the unused tail as well.
            std::string grown(static_cast<std::size_t>(capacity), '\0');
            if (produced != 0) {
                std::memcpy(grown.data(), bytes.data(), static_cast<std::size_t>(produced));
            }
            bytes.swap(grown);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
    }

    std::string bytes;
};

// The next capacity, or 0 when it would not fit 64 bits.
std::uint64_t grown_capacity(std::uint64_t capacity, std::uint64_t produced, std::uint64_t length,
                             const z_stream& stream) noexcept {
    // Once the input is all taken in, what zlib still holds comes out in steps a quarter of what
    // came out so far: the growth stays geometric whatever the stream does.
    std::uint64_t extra = std::max(min_free, produced / 4);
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

// The first reservation: one and a half times the input.
std::uint64_t first_guess(std::uint64_t length) noexcept {
    return length <= std::numeric_limits<std::uint64_t>::max() / 3 ? length * 3 / 2 : 0;
}

// The plain size that a single gzip member states in its last four bytes (modulo 2^32, little
// endian), or 0. The sender's word: it may only ever make a growth smaller.
std::uint64_t stated_size(const void* data, std::uint64_t length) noexcept {
    // A gzip header and trailer alone take 18 bytes.
    constexpr std::uint64_t smallest_member = 18;
    if (data == nullptr || length < smallest_member) {
        return 0;
    }
    const auto* trailer = static_cast<const std::uint8_t*>(data) + length - 4;
    return std::uint64_t{trailer[0]} | (std::uint64_t{trailer[1]} << 8) | (std::uint64_t{trailer[2]} << 16) |
           (std::uint64_t{trailer[3]} << 24);
}

// One more than the limit: the byte that tells a body of exactly the limit from a longer one.
std::uint64_t ceiling_of(const InflateLimits& limits) noexcept {
    return limits.max_size < std::numeric_limits<std::uint64_t>::max() ? limits.max_size + 1
                                                                       : limits.max_size;
}

// Inflates into `output`, starting with `capacity` bytes, and never makes its buffer larger than
// the ceiling of the limits. On success `produced` holds the length.
template <typename Output>
std::int32_t inflate_into(Output& output, const void* data, std::uint64_t length, std::uint64_t capacity,
                          std::uint64_t stated, const InflateLimits& limits,
                          std::uint64_t& produced) noexcept {
    if (length == 0 || data == nullptr) {
        return no_data;
    }
    const std::uint64_t ceiling = ceiling_of(limits);
    capacity = std::min(capacity, ceiling);
    if (capacity == 0 || !output.grow(capacity, 0)) {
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

    produced = 0;
    for (;;) {
        if (limits.stop.is_stop_requested()) {
            log_debug_printf("[Decompressor] Stopped after %llu bytes",
                             static_cast<unsigned long long>(produced));
            return operation_cancelled;
        }
        std::uint64_t room = capacity - produced;
        if (room < min_free && capacity < ceiling) {
            std::uint64_t next = grown_capacity(capacity, produced, length, stream);
            if (next == 0) {
                return numeric_overflow;
            }
            // A stated size not yet proven false caps the growth, so that an honest download ends
            // in a buffer of about its size; a false one costs nothing beyond the geometric step,
            // as the growth never starts from it.
            if (stated > produced) {
                next = std::min(next, stated + min_free);
            }
            next = std::min(next, ceiling);
            if (is_logging_enabled()) {
                log_debug_printf("[Decompressor] Reallocate: %zu -> %zu", static_cast<std::size_t>(capacity),
                                 static_cast<std::size_t>(next));
            }
            if (next > std::numeric_limits<std::size_t>::max() || !output.grow(next, produced)) {
                return out_of_memory;
            }
            capacity = next;
            room = capacity - produced;
        }

        const std::uint64_t window = std::min({room, inflate_step, zlib_max});
        stream.next_out = output.data() + produced;
        stream.avail_out = static_cast<uInt>(window);
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR || result == Z_DATA_ERROR || result == Z_MEM_ERROR ||
            result == Z_NEED_DICT) {
            log_error_printf("[Decompressor] Cannot decompress block: zlib error %d", result);
            return zlib_inflate_error;
        }
        const std::uint64_t written = window - stream.avail_out;
        // A call that writes nothing has run out of input, as one that stops short of a full
        // window has: once plain bytes came out, both are a body cut short, whichever of the two
        // the buffer's size happened to make it.
        if (written == 0 && produced == 0) {
            log_error_printf("[Decompressor] No bytes decompressed %d", result);
            return zlib_no_bytes;
        }
        produced += written;
        if (produced > limits.max_size) {
            log_error_printf("[Decompressor] Inflated data exceeds the limit of %llu bytes",
                             static_cast<unsigned long long>(limits.max_size));
            return message_too_long;
        }
        if (result == Z_STREAM_END) {
            return success;
        }
        if (stream.avail_out != 0) {
            log_error_printf("[Decompressor] Expected Z_STREAM_END, but have %d", result);
            return zlib_expected_stream_end;
        }
    }
}

} // namespace

std::int32_t Decompressor::inflate_all(const void* data, std::uint64_t length, void** out_buffer,
                                       std::uint64_t* out_length, const InflateLimits& limits) noexcept {
    MallocOutput output;
    std::uint64_t produced = 0;
    const std::int32_t code = inflate_into(output, data, length, first_guess(length), 0, limits, produced);
    if (code == success) {
        *out_buffer = output.buffer.release();
        *out_length = produced;
    }
    return code;
}

std::variant<Error, std::string> Decompressor::decompress_or_error(BufferView compressed,
                                                                   const InflateLimits& limits) {
    StringOutput output;
    std::uint64_t produced = 0;
    // The size a gzip trailer states is the sender's word: a few bytes claiming half a gigabyte
    // would have that much reserved and zero-filled before inflation fails. The buffer grows only
    // with what really comes out; the statement can only make a step smaller.
    const std::int32_t code =
        inflate_into(output, compressed.data, compressed.size, first_guess(compressed.size),
                     stated_size(compressed.data, compressed.size), limits, produced);
    if (code == success) {
        output.bytes.resize(static_cast<std::size_t>(produced));
        // The caller keeps the string while it unpacks it: a buffer mostly unused (the last growth
        // overshot, or bytes after the member) is given back at the price of one copy.
        if (output.bytes.capacity() / 2 > output.bytes.size()) {
            output.bytes.shrink_to_fit();
        }
        return std::move(output.bytes);
    }
    if (code == operation_cancelled) {
        return Error("Stopped.");
    }
    log_error_printf("[Decompressor] Cannot decompress: %s", quorvel_error_to_string(code));
    if (code == message_too_long) {
        return make_error("Inflated data exceeds the limit of {} bytes", limits.max_size);
    }
    return Error(quorvel_error_to_string(code));
}

std::string Decompressor::decompress(BufferView compressed, const InflateLimits& limits) {
    auto result = decompress_or_error(compressed, limits);
    if (auto* plain = std::get_if<std::string>(&result)) {
        return std::move(*plain);
    }
    return {};
}

} // namespace libquorvel
