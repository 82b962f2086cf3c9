#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// This platform has no system registry. The program's registry keys live in a small typed store
// of our own: the same roots, key paths, value names and value types, kept in files.

enum class RegistryRoot : std::uint8_t { local_machine, current_user };

// Value types, numbered as the registry numbers them.
enum class RegistryType : std::uint32_t {
    none = 0,
    string = 1,
    expand_string = 2,
    binary = 3,
    dword = 4,
    multi_string = 7,
    qword = 11,
};

struct RegistryValue {
    RegistryType type = RegistryType::none;
    std::vector<std::uint8_t> data;
    bool operator==(const RegistryValue&) const = default;
};

// Every operation returns 0 or an error number: ENOENT for a missing key or value, EINVAL for a
// malformed key path, EBADMSG for a damaged store (which is then never written over), or what the
// file system reported. Key paths are separated by backslashes, key paths and value names compare
// without regard to ASCII case, and the empty path is the root itself.
class Registry {
public:
    virtual ~Registry() = default;

    // Tests that the key exists; with `create`, creates it and its missing parents first.
    virtual int open_key(RegistryRoot root, std::u16string_view path, bool create) const = 0;
    virtual int query_value(RegistryRoot root, std::u16string_view path, std::u16string_view name,
                            RegistryValue& value) const = 0;
    virtual int set_value(RegistryRoot root, std::u16string_view path, std::u16string_view name,
                          RegistryType type, std::span<const std::uint8_t> data) const = 0;
    virtual int delete_value(RegistryRoot root, std::u16string_view path, std::u16string_view name) const = 0;
};

// The store in a directory: one file per root, read and written whole under a lock file, so any
// number of objects, threads and processes may share the directory. Writes replace the file in
// one step, so a crash never leaves half a store.
class FileRegistry final : public Registry {
public:
    explicit FileRegistry(std::filesystem::path directory);

    int open_key(RegistryRoot root, std::u16string_view path, bool create) const override;
    int query_value(RegistryRoot root, std::u16string_view path, std::u16string_view name,
                    RegistryValue& value) const override;
    int set_value(RegistryRoot root, std::u16string_view path, std::u16string_view name, RegistryType type,
                  std::span<const std::uint8_t> data) const override;
    int delete_value(RegistryRoot root, std::u16string_view path, std::u16string_view name) const override;

    [[nodiscard]] const std::filesystem::path& directory() const noexcept { return dir; }

private:
    std::filesystem::path dir;
};

} // namespace platform
