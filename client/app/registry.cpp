/*
 * Gives the program registry keys that work on a file-backed store in the data directory. A key
 * starts closed; open and create both go through attach, which remembers the root, path and write
 * permission that later calls pass to the store. Reads and writes convert between numbers or
 * UTF-16 text and little-endian bytes. Writes of values meet in write, which reports a missing
 * write permission as an error number; the write_ methods reduce that number to false, while the
 * set_ methods throw.
 */
#include "client/app/registry.h"

#include "client/app/data_directory.h"
#include "client/app/wide_text.h"

#include <QOperatingSystemVersion>
#include <boost/format.hpp>

#include <array>
#include <cerrno>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

// Translates the integer selector into the store's own enum. Any number but the two selectors
// gives an empty result, which attach treats as a failed open.
std::optional<platform::RegistryRoot> root_of(int selector) {
    switch (selector) {
    case RegistryKey::local_machine:
        return platform::RegistryRoot::local_machine;
    case RegistryKey::current_user:
        return platform::RegistryRoot::current_user;
    default:
        return std::nullopt;
    }
}

} // namespace

// Each call makes a separate store object on the same folder, so keys made by default share no
// object in memory.
std::shared_ptr<const platform::Registry> program_registry() {
    return std::make_shared<platform::FileRegistry>(data_directory_path().toStdString() + "/registry");
}

RegistryKey::RegistryKey() : RegistryKey(program_registry()) {
}

// The store must not be null, since attach calls through it as soon as the selector is a known
// one.
RegistryKey::RegistryKey(std::shared_ptr<const platform::Registry> store) : registry(std::move(store)) {
}

bool RegistryKey::attach(int root_selector, std::u16string_view key_path, bool create, bool for_writing) {
    // Cleared first, so a failed attempt leaves the key closed even if it was open before. The old
    // root, path and write flag then stay behind, which is why the operations look at this flag
    // before using them.
    opened = false;
    const auto selected = root_of(root_selector);
    // The selector is tested first, so an unknown root never reaches the store.
    if (!selected || registry->open_key(*selected, key_path, create) != 0) {
        return false;
    }
    root = *selected;
    path = key_path;
    writable = for_writing;
    opened = true;
    return true;
}

bool RegistryKey::open(int root_selector, std::u16string_view key_path, bool for_writing, int) {
    // The view selector names a half of the registry that this store does not split.
    return attach(root_selector, key_path, false, for_writing);
}

bool RegistryKey::create(int root_selector, std::u16string_view key_path) {
    return attach(root_selector, key_path, true, true);
}

bool RegistryKey::create(const std::pair<int, std::u16string>& location) {
    return create(location.first, location.second);
}

bool RegistryKey::delete_value(std::u16string_view name) {
    if (!opened) {
        return false;
    }
    // A key opened for reading is refused before the store is asked.
    return writable && registry->delete_value(root, path, name) == 0;
}

bool RegistryKey::value_exists(std::u16string_view name) {
    platform::RegistryValue value;
    return opened && registry->query_value(root, path, name, value) == 0;
}

template <typename Value>
bool RegistryKey::read_number(std::u16string_view name, Value& value) {
    platform::RegistryValue stored;
    // The size test also keeps the shifts below within the width of Value: at most 8 * 3 = 24 for
    // four bytes and 8 * 7 = 56 for eight. On failure the caller's variable keeps its old content.
    if (!opened || registry->query_value(root, path, name, stored) != 0 ||
        stored.data.size() > sizeof(Value)) {
        return false;
    }
    // Little-endian bytes into the low end of the number, whatever the host's order.
    Value number = 0;
    // The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234. An empty value skips the loop and reads as
    // 0, with success.
    for (std::size_t i = 0; i < stored.data.size(); ++i) {
        number |= static_cast<Value>(stored.data[i]) << (8 * i);
    }
    value = number;
    return true;
}

bool RegistryKey::read_dword(std::u16string_view name, std::uint32_t& value) {
    return read_number(name, value);
}

bool RegistryKey::read_qword(std::u16string_view name, std::uint64_t& value) {
    return read_number(name, value);
}

bool RegistryKey::read_string(std::u16string_view name, std::u16string& value) {
    value.clear();
    platform::RegistryValue stored;
    if (!opened || registry->query_value(root, path, name, stored) != 0) {
        return false;
    }
    // An odd last byte is the low half of a unit.
    const std::size_t units = (stored.data.size() + 1) / 2;
    // Three bytes 41 00 42 make two units, U+0041 and U+0042, the second with a zero high byte.
    // Without a terminator the text ends where the data does.
    for (std::size_t i = 0; i < units; ++i) {
        const auto low = stored.data[2 * i];
        const auto high = 2 * i + 1 < stored.data.size() ? stored.data[2 * i + 1] : std::uint8_t{0};
        const auto unit = static_cast<char16_t>(low | (high << 8));
        if (unit == u'\0') {
            break;
        }
        value.push_back(unit);
    }
    return true;
}

int RegistryKey::write(std::u16string_view name, platform::RegistryType type, const void* data,
                       std::size_t size) {
    // Tests only the write flag, which can outlast a failed attach, so callers must check opened
    // first.
    if (!writable) {
        return EACCES; // opened for reading
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return registry->set_value(root, path, name, type, std::span<const std::uint8_t>(bytes, size));
}

namespace {

template <typename Value>
std::array<std::uint8_t, sizeof(Value)> little_endian(Value value) {
    // 0x01020304 becomes 04 03 02 01 on hosts of either byte order, which is the order read_number
    // expects.
    std::array<std::uint8_t, sizeof(Value)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}

} // namespace

bool RegistryKey::write_dword(std::u16string_view name, std::uint32_t value) {
    const auto bytes = little_endian(value);
    return opened && write(name, platform::RegistryType::dword, bytes.data(), bytes.size()) == 0;
}

bool RegistryKey::write_string(std::u16string_view name, std::u16string_view value) {
    if (!opened) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // Two bytes for each unit and two for the terminator: "A" is stored as 41 00 00 00, (1 + 1) *
    // 2 = 4 bytes.
    bytes.reserve((value.size() + 1) * 2);
    for (const char16_t unit : value) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    bytes.insert(bytes.end(), {0, 0});
    return write(name, platform::RegistryType::string, bytes.data(), bytes.size()) == 0;
}

template <typename Value>
void RegistryKey::set_number(std::u16string_view name, Value value, platform::RegistryType type,
                             const char* label) {
    if (!opened) {
        throw std::logic_error("Registry key is not opened");
    }
    const auto bytes = little_endian(value);
    // The number in the message is what write returned: EACCES for a key opened for reading,
    // otherwise the store's own error.
    if (const int error = write(name, type, bytes.data(), bytes.size()); error != 0) {
        throw std::runtime_error(
            (boost::format("Cannot set %1% '%2%' (error %3%)") % label % wstring_to_string(name) % error)
                .str());
    }
}

void RegistryKey::set_dword(std::u16string_view name, std::uint32_t value) {
    set_number(name, value, platform::RegistryType::dword, "DWORD");
}

void RegistryKey::set_qword(std::u16string_view name, std::uint64_t value) {
    set_number(name, value, platform::RegistryType::qword, "QWORD");
}

bool is_windows8_or_later() {
    // Versions of different systems compare as unordered, so this is false off Windows.
    return QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows8;
}

} // namespace quorvel
