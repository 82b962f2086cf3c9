#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace libquorvel {

// A non-owning (pointer, length) pair over bytes someone else keeps alive. The null view means
// "nothing there"; a non-null pointer with length 0 is a value that is present but empty.
struct BufferView {
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;

    constexpr BufferView() noexcept = default;
    constexpr BufferView(const std::uint8_t* bytes, std::uint64_t length) noexcept
        : data(bytes)
        , size(length) {}
    constexpr BufferView(std::span<const std::uint8_t> bytes) noexcept
        : data(bytes.data())
        , size(bytes.size()) {}

    // False only for the null view: a found but empty value is present.
    [[nodiscard]] constexpr bool present() const noexcept { return data != nullptr; }
    [[nodiscard]] constexpr std::span<const std::uint8_t> bytes() const noexcept { return {data, size}; }
    [[nodiscard]] std::string_view text() const noexcept {
        return {reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)};
    }
};

// A growable byte buffer that either owns heap storage or borrows a caller's fixed area.
// Borrowing lets a small packet be built inside an object with no allocation; such a buffer
// can shrink and regrow within its area but never beyond it.
class Buffer {
public:
    // An owned buffer that holds nothing and has allocated nothing yet.
    Buffer() noexcept = default;
    // Borrows `area`: size 0, capacity the area's length; the area must outlive the buffer.
    explicit Buffer(std::span<std::uint8_t> area) noexcept
        : bytes(area.data())
        , used(0)
        , allocated(area.size())
        , owned(false) {}

    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() = default;

    [[nodiscard]] std::uint8_t* data() noexcept { return bytes; }
    [[nodiscard]] const std::uint8_t* data() const noexcept { return bytes; }
    [[nodiscard]] std::uint64_t size() const noexcept { return used; }
    [[nodiscard]] std::uint64_t capacity() const noexcept { return allocated; }
    [[nodiscard]] bool owns_data() const noexcept { return owned; }
    [[nodiscard]] bool empty() const noexcept { return used == 0; }
    [[nodiscard]] BufferView view() const noexcept { return {bytes, used}; }

    // Within the capacity only the size changes and the bytes keep their values. Beyond it an
    // owned buffer reallocates to exactly `new_size` (std::bad_alloc leaves it unchanged) and a
    // borrowed one throws std::logic_error "The buffer does not own data".
    void resize(std::uint64_t new_size) {
        if (new_size > allocated) {
            reallocate(new_size);
        }
        used = new_size;
    }
    // Makes the capacity at least `new_capacity` without changing the size, under the same rules.
    void reserve(std::uint64_t new_capacity);

private:
    void reallocate(std::uint64_t new_capacity);

    std::unique_ptr<std::uint8_t[]> storage;
    std::uint8_t* bytes = nullptr;
    std::uint64_t used = 0;
    std::uint64_t allocated = 0;
    bool owned = true;
};

} // namespace libquorvel
