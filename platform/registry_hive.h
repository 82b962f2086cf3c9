#pragma once

#include "platform/registry_store.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The contents of one root of the file-backed registry and its file form: a magic text, then
// every key with its values, all counts and UTF-16 units little-endian.
struct RegistryHive {
    struct Value {
        std::u16string name;
        RegistryType type = RegistryType::none;
        std::vector<std::uint8_t> data;
    };
    struct Key {
        std::u16string path; // as first created
        std::vector<Value> values;
    };

    // By case-folded path; the root (empty path) exists whether listed or not.
    std::map<std::u16string, Key> keys;

    // Nothing when the bytes are not a whole, well-formed hive.
    [[nodiscard]] static std::optional<RegistryHive> decode(std::string_view bytes);
    [[nodiscard]] std::string encode() const;
};

// ASCII letters in lower case, everything else unchanged: how key paths and names compare.
[[nodiscard]] std::u16string fold_registry_case(std::u16string_view text);

// The path with its components checked (none empty); nothing when malformed.
[[nodiscard]] std::optional<std::u16string> normalize_registry_path(std::u16string_view path);

} // namespace platform
