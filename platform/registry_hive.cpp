#include "platform/registry_hive.h"

#include <set>

namespace platform {
namespace {

constexpr std::string_view hive_magic{"QVREGHV1"};

class Writer {
public:
    void u32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    void text(std::u16string_view units) {
        u32(static_cast<std::uint32_t>(units.size()));
        for (const char16_t unit : units) {
            out.push_back(static_cast<char>(unit & 0xFF));
            out.push_back(static_cast<char>(unit >> 8));
        }
    }
    void bytes(const std::vector<std::uint8_t>& data) {
        u32(static_cast<std::uint32_t>(data.size()));
        out.append(reinterpret_cast<const char*>(data.data()), data.size());
    }
    std::string out;
};

class Reader {
public:
    explicit Reader(std::string_view input) : rest(input) {}

    bool u32(std::uint32_t& value) {
        if (rest.size() < 4) {
            return false;
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
        }
        rest.remove_prefix(4);
        return true;
    }
    bool text(std::u16string& units) {
        std::uint32_t count = 0;
        if (!u32(count) || rest.size() / 2 < count) {
            return false;
        }
        units.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(rest[2 * i]) |
                                             (static_cast<unsigned char>(rest[2 * i + 1]) << 8));
        }
        rest.remove_prefix(2 * std::size_t{count});
        return true;
    }
    bool bytes(std::vector<std::uint8_t>& data) {
        std::uint32_t count = 0;
        if (!u32(count) || rest.size() < count) {
            return false;
        }
        data.assign(rest.begin(), rest.begin() + count);
        rest.remove_prefix(count);
        return true;
    }
    bool prefix(std::string_view expected) {
        if (rest.substr(0, expected.size()) != expected) {
            return false;
        }
        rest.remove_prefix(expected.size());
        return true;
    }
    [[nodiscard]] bool done() const { return rest.empty(); }
    [[nodiscard]] std::size_t left() const { return rest.size(); }

private:
    std::string_view rest;
};

} // namespace

std::u16string fold_registry_case(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& unit : folded) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    return folded;
}

std::optional<std::u16string> normalize_registry_path(std::u16string_view path) {
    if (path.empty()) {
        return std::u16string{};
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(u'\\', start);
        const std::size_t length = (end == std::u16string_view::npos ? path.size() : end) - start;
        if (length == 0) {
            return std::nullopt;
        }
        if (end == std::u16string_view::npos) {
            return std::u16string(path);
        }
        start = end + 1;
    }
}

std::optional<RegistryHive> RegistryHive::decode(std::string_view bytes) {
    Reader in(bytes);
    std::uint32_t key_count = 0;
    if (!in.prefix(hive_magic) || !in.u32(key_count)) {
        return std::nullopt;
    }
    RegistryHive hive;
    for (std::uint32_t k = 0; k < key_count; ++k) {
        Key key;
        std::uint32_t value_count = 0;
        if (!in.text(key.path) || !in.u32(value_count)) {
            return std::nullopt;
        }
        const auto normalized = normalize_registry_path(key.path);
        if (!normalized || *normalized != key.path) {
            return std::nullopt;
        }
        // Each value takes at least 12 bytes: a bound on what a damaged count may reserve.
        if (value_count > in.left() / 12) {
            return std::nullopt;
        }
        key.values.reserve(value_count);
        std::set<std::u16string> names;
        for (std::uint32_t v = 0; v < value_count; ++v) {
            Value value;
            std::uint32_t type = 0;
            if (!in.text(value.name) || !in.u32(type) || !in.bytes(value.data) ||
                !names.insert(fold_registry_case(value.name)).second) {
                return std::nullopt;
            }
            value.type = static_cast<RegistryType>(type);
            key.values.push_back(std::move(value));
        }
        auto folded = fold_registry_case(key.path);
        if (!hive.keys.emplace(std::move(folded), std::move(key)).second) {
            return std::nullopt;
        }
    }
    if (!in.done()) {
        return std::nullopt;
    }
    return hive;
}

std::string RegistryHive::encode() const {
    Writer out;
    out.out.append(hive_magic);
    out.u32(static_cast<std::uint32_t>(keys.size()));
    for (const auto& [folded, key] : keys) {
        out.text(key.path);
        out.u32(static_cast<std::uint32_t>(key.values.size()));
        for (const auto& value : key.values) {
            out.text(value.name);
            out.u32(static_cast<std::uint32_t>(value.type));
            out.bytes(value.data);
        }
    }
    return std::move(out.out);
}

} // namespace platform
