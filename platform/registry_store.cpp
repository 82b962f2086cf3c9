#include "platform/registry_store.h"

#include "platform/file_io.h"
#include "platform/registry_hive.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

const char* hive_file_name(RegistryRoot root) noexcept {
    return root == RegistryRoot::local_machine ? "local_machine.hive" : "current_user.hive";
}

// Holds the directory's lock file locked, shared for readers and exclusive for writers.
class StoreLock {
public:
    StoreLock(const std::filesystem::path& directory, bool exclusive) noexcept {
        fd = ::open((directory / "registry.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = errno;
            return;
        }
        while (::flock(fd, exclusive ? LOCK_EX : LOCK_SH) != 0) {
            if (errno != EINTR) {
                error = errno;
                return;
            }
        }
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock() {
        if (fd >= 0) {
            ::close(fd); // releases the lock
        }
    }
    int error = 0;

private:
    int fd = -1;
};

int load(const std::filesystem::path& file, RegistryHive& hive) {
    std::string bytes;
    const int error = read_whole_file(file, bytes);
    if (error == ENOENT) {
        hive = {};
        return 0;
    }
    if (error != 0) {
        return error;
    }
    auto decoded = RegistryHive::decode(bytes);
    if (!decoded) {
        return EBADMSG;
    }
    hive = std::move(*decoded);
    return 0;
}

// Runs `body` on the hive of one root. A reader of a store that was never written sees an empty
// hive without creating anything; a writer's hive is saved when `body` reports a change.
template <typename Body>
int with_hive(const std::filesystem::path& directory, RegistryRoot root, bool write, Body&& body) noexcept {
    try {
        if (write) {
            if (const int error = create_directories(directory, 0700); error != 0) {
                return error;
            }
        } else if (std::error_code ec; !std::filesystem::exists(directory, ec)) {
            RegistryHive empty;
            bool changed = false;
            return body(empty, changed);
        }
        const StoreLock lock(directory, write);
        if (lock.error != 0) {
            return lock.error;
        }
        const auto file = directory / hive_file_name(root);
        RegistryHive hive;
        if (const int error = load(file, hive); error != 0) {
            return error;
        }
        bool changed = false;
        if (const int error = body(hive, changed); error != 0 || !changed) {
            return error;
        }
        return replace_file(file, hive.encode(), 0600);
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

RegistryHive::Key* find_key(RegistryHive& hive, const std::u16string& folded_path) {
    const auto it = hive.keys.find(folded_path);
    return it == hive.keys.end() ? nullptr : &it->second;
}

std::vector<RegistryHive::Value>::iterator find_value(RegistryHive::Key& key, std::u16string_view name) {
    const auto folded = fold_registry_case(name);
    return std::find_if(key.values.begin(), key.values.end(), [&](const RegistryHive::Value& value) {
        return fold_registry_case(value.name) == folded;
    });
}

// Runs `body` on the key of a value operation, which must exist; the root is listed on first use.
template <typename Body>
int with_key(const std::filesystem::path& directory, RegistryRoot root, std::u16string_view path, bool write,
             Body&& body) noexcept {
    return with_hive(directory, root, write, [&](RegistryHive& hive, bool& changed) {
        const auto normalized = normalize_registry_path(path);
        if (!normalized) {
            return EINVAL;
        }
        const auto folded = fold_registry_case(*normalized);
        RegistryHive::Key* key = find_key(hive, folded);
        if (key == nullptr && folded.empty()) {
            key = &hive.keys[folded];
        }
        return key == nullptr ? ENOENT : body(*key, changed);
    });
}

} // namespace

FileRegistry::FileRegistry(std::filesystem::path directory) : dir(std::move(directory)) {
}

int FileRegistry::open_key(RegistryRoot root, std::u16string_view path, bool create) const {
    const auto normalized = normalize_registry_path(path);
    if (!normalized) {
        return EINVAL;
    }
    if (normalized->empty()) {
        return 0;
    }
    return with_hive(dir, root, create, [&](RegistryHive& hive, bool& changed) {
        if (!create) {
            return find_key(hive, fold_registry_case(*normalized)) != nullptr ? 0 : ENOENT;
        }
        // Every missing parent is created too, each keeping the spelling it is created with.
        std::size_t end = 0;
        while (end != std::u16string::npos) {
            end = normalized->find(u'\\', end + 1);
            const auto prefix = normalized->substr(0, end);
            auto [it, added] = hive.keys.try_emplace(fold_registry_case(prefix));
            if (added) {
                it->second.path = prefix;
                changed = true;
            }
        }
        return 0;
    });
}

int FileRegistry::query_value(RegistryRoot root, std::u16string_view path, std::u16string_view name,
                              RegistryValue& value) const {
    return with_key(dir, root, path, false, [&](RegistryHive::Key& key, bool&) {
        const auto found = find_value(key, name);
        if (found == key.values.end()) {
            return ENOENT;
        }
        value.type = found->type;
        value.data = found->data;
        return 0;
    });
}

int FileRegistry::set_value(RegistryRoot root, std::u16string_view path, std::u16string_view name,
                            RegistryType type, std::span<const std::uint8_t> data) const {
    return with_key(dir, root, path, true, [&](RegistryHive::Key& key, bool& changed) {
        auto found = find_value(key, name);
        if (found == key.values.end()) {
            found = key.values.insert(found, RegistryHive::Value{std::u16string(name), type, {}});
        }
        found->type = type;
        found->data.assign(data.begin(), data.end());
        changed = true;
        return 0;
    });
}

int FileRegistry::delete_value(RegistryRoot root, std::u16string_view path, std::u16string_view name) const {
    return with_key(dir, root, path, true, [&](RegistryHive::Key& key, bool& changed) {
        const auto found = find_value(key, name);
        if (found == key.values.end()) {
            return ENOENT;
        }
        key.values.erase(found);
        changed = true;
        return 0;
    });
}

} // namespace platform
