#pragma once

#include "platform/registry_store.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// One open key of the registry (this platform's stand-in: the program's typed store in the data
// directory). The key's operations report failures by their result; only the set_ operations
// throw. A key belongs to the thread that uses it.
class RegistryKey {
public:
    // Root selectors: 0 the machine's keys, 1 the user's; any other value opens nothing.
    static constexpr int local_machine = 0;
    static constexpr int current_user = 1;
    // View selectors of open (0 the 64-bit, 1 the 32-bit view). There is a single view here.
    static constexpr int view_64 = 0;
    static constexpr int view_32 = 1;

    // A closed key of the program's registry, or of the given store.
    RegistryKey();
    explicit RegistryKey(std::shared_ptr<const platform::Registry> registry);
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Opens an existing key, for writing when asked. Returns whether the key is open.
    bool open(int root, std::u16string_view path, bool writable, int view);
    // Opens the key for writing, creating it (and its parents) when missing.
    bool create(int root, std::u16string_view path);
    bool create(const std::pair<int, std::u16string>& location);

    bool delete_value(std::u16string_view name);
    bool value_exists(std::u16string_view name);
    // A value of more than 4 (8) bytes is refused; a shorter one fills the low bytes. The stored
    // type is not checked.
    bool read_dword(std::u16string_view name, std::uint32_t& value);
    bool read_qword(std::u16string_view name, std::uint64_t& value);
    // The stored bytes as UTF-16 up to the first NUL, whatever the stored type; cleared first.
    bool read_string(std::u16string_view name, std::u16string& value);
    bool write_dword(std::u16string_view name, std::uint32_t value);
    // The terminating NUL is stored too.
    bool write_string(std::u16string_view name, std::u16string_view value);

    // Throw std::logic_error "Registry key is not opened" on a closed key, std::runtime_error
    // "Cannot set DWORD '<name>' (error <number>)" (QWORD alike) when the write fails.
    void set_dword(std::u16string_view name, std::uint32_t value);
    void set_qword(std::u16string_view name, std::uint64_t value);

    [[nodiscard]] bool is_open() const noexcept { return opened; }

private:
    bool attach(int root_selector, std::u16string_view key_path, bool create, bool for_writing);
    int write(std::u16string_view name, platform::RegistryType type, const void* data, std::size_t size);
    template <typename Value>
    bool read_number(std::u16string_view name, Value& value);
    template <typename Value>
    void set_number(std::u16string_view name, Value value, platform::RegistryType type, const char* label);

    std::shared_ptr<const platform::Registry> registry;
    bool opened = false;
    platform::RegistryRoot root = platform::RegistryRoot::local_machine;
    std::u16string path;
    bool writable = false;
};

// The program's registry: the store in the folder "registry" of the data directory.
[[nodiscard]] std::shared_ptr<const platform::Registry> program_registry();

// True on Windows 8 and later; false on every other system, this one included.
[[nodiscard]] bool is_windows8_or_later();

} // namespace quorvel
