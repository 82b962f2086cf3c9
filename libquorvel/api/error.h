#pragma once

#include "libquorvel/api/c_api.h"
#include "libquorvel/api/export.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>
#include <utility>
#include <variant>

namespace libquorvel {

// Codes of the error table. 94-96 are control values of the protobuf field walker, not failures.
enum ErrorCode : std::int32_t {
    success = 0,
    low_level_exception = 1,
    buffer_too_small = 2,
    not_initialized = 3,
    bad_input = 4,
    invalid_remote_data = 5,
    not_available = 6,
    buffer_not_provided = 7,
    bad_ip_range_format = 8,
    underlying_library_error = 9,
    rejected = 10,
    out_of_memory = 11,
    out_of_range = 12,
    timeout = 13,
    already_initialized = 14,
    not_enough_data = 15,
    not_found = 16,
    not_started = 17,
    bad_wire_type = 18,
    user_undefined = 19,
    callback_not_defined = 20,
    not_supported = 21,
    message_too_long = 22,
    uninitialized_error = 23,
    bad_http_response = 24,
    bad_public_key = 25,
    bad_encrypted_data_size = 26,
    numeric_overflow = 27,
    lifetime_exceeded = 28,
    sequence_not_followed = 29,
    coroutine_suspended = 30,
    address_family_not_supported = 32,
    address_in_use = 33,
    already_connected = 34,
    already_in_progress = 35,
    broken_pipe = 36,
    connection_aborted = 37,
    connection_refused = 38,
    connection_reset = 39,
    bad_descriptor = 40,
    bad_address = 41,
    host_unreachable = 42,
    in_progress = 43,
    interrupted = 44,
    invalid_argument = 45,
    name_too_long = 46,
    network_down = 47,
    network_reset = 48,
    network_unreachable = 49,
    too_many_files = 50,
    no_buffer_space = 51,
    not_permitted = 53,
    protocol_not_available = 54,
    no_such_device = 55,
    not_connected = 56,
    not_a_socket = 57,
    operation_cancelled = 58,
    operation_not_supported = 59,
    shut_down = 60,
    would_block = 62,
    host_not_found = 63,
    no_data = 65,
    service_not_supported = 67,
    socket_type_not_supported = 68,
    already_open = 69,
    end_of_stream = 70,
    bad_format = 72,
    path_undefined = 73,
    serialization_error = 74,
    userspace_object_not_created = 75,
    userspace_object_not_defined = 76,
    closed = 77,
    not_implemented = 78,
    null_pointer = 79,
    socket_creation_error = 80,
    incomplete_packet = 81,
    corrupted_packet = 82,
    assertion_failed = 83,
    need_more_read = 84,
    need_more_write = 85,
    bad_ip_version = 86,
    bad_protocol = 87,
    already_used = 88,
    already_added = 89,
    new_returned_null = 91,
    unexpected_end = 92,
    bad_array_length = 93,
    skip_field = 94,
    parse_packed_uint32 = 95,
    parse_packed_int32 = 96,
    not_sorted = 97,
    mismatch_array_lengths = 98,
    required_field_missing = 99,
    zlib_not_initialized = 100,
    zlib_inflate_error = 101,
    zlib_no_bytes = 102,
    zlib_expected_stream_end = 103,
    ssl_startup_error = 104,
    ssl_handshake_error = 105,
    mutex_lock_error = 106,
    event_wait_error = 107,
    buffer_overrun = 108,
    small_arena = 109,
    no_arena_memory = 110,
    bad_ip_mask_length = 111,
    bad_narrowing_conversion = 112,
    bad_enum_value = 113,
    too_many_bridge_pools = 114,
    app_without_regions = 115,
    initial_routes_not_found = 116,
};

// The outcome of a library operation: a message text, or none for success. A text the value
// allocated itself is released with it; either deliverable may release a value the other made,
// since both share one runtime heap.
class QUORVEL_API Error {
public:
    constexpr Error() noexcept = default;
    // Wraps a static text (a literal or a text of the error table) without owning it.
    constexpr Error(const char* static_text) noexcept : message(static_text) {}
    Error(Error&& other) noexcept
        : message(std::exchange(other.message, nullptr))
        , owned(std::exchange(other.owned, false)) {}
    Error& operator=(Error&& other) noexcept {
        if (this != &other) {
            release();
            message = std::exchange(other.message, nullptr);
            owned = std::exchange(other.owned, false);
        }
        return *this;
    }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    ~Error() { release(); }

    // Takes over a text allocated with malloc.
    static Error adopt(char* malloced_text) noexcept {
        Error e;
        e.message = malloced_text;
        e.owned = malloced_text != nullptr;
        return e;
    }

    // An empty text counts as success too.
    [[nodiscard]] bool failed() const noexcept { return message != nullptr && message[0] != '\0'; }
    [[nodiscard]] bool succeeded() const noexcept { return !failed(); }
    // The text, or "" on success.
    [[nodiscard]] std::string_view text() const noexcept {
        return message ? std::string_view(message) : std::string_view();
    }
    [[nodiscard]] const char* c_str() const noexcept { return message ? message : ""; }
    [[nodiscard]] bool is_owned() const noexcept { return owned; }

private:
    void release() noexcept {
        if (owned) {
            std::free(const_cast<char*>(message));
        }
        message = nullptr;
        owned = false;
    }

    const char* message = nullptr;
    bool owned = false;
};

template <typename T>
using Result = std::variant<Error, T>;

inline constexpr const char* unassigned_error_text = "No value assigned to the error variable.";

// Formats a failure into an owned text. The target holds the unassigned text while the message
// is built, so a formatting exception leaves it in a defined state and leaks nothing.
template <typename... Args>
void make_error(Error& target, fmt::format_string<Args...> format, Args&&... args) {
    target = Error(unassigned_error_text);
    // Short messages are formatted on the stack; the heap copy is sized exactly.
    fmt::basic_memory_buffer<char, 256> buffer;
    fmt::vformat_to(std::back_inserter(buffer), fmt::string_view(format), fmt::make_format_args(args...));
    auto* text = static_cast<char*>(std::malloc(buffer.size() + 1));
    if (text == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(text, buffer.data(), buffer.size());
    text[buffer.size()] = '\0';
    target = Error::adopt(text);
}

template <typename... Args>
[[nodiscard]] Error make_error(fmt::format_string<Args...> format, Args&&... args) {
    Error e;
    make_error(e, format, std::forward<Args>(args)...);
    return e;
}

// "context: <text of code>", the usual shape of a failure built from a table code.
[[nodiscard]] QUORVEL_API Error make_code_error(std::string_view context, std::int32_t code);

} // namespace libquorvel
