#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The key that protects the user's data cannot be made or is not safe to use.
class DataProtectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps small secrets (a stored password, a session token) readable only by the user who stored
// them. A blob is bound to the user and to the purpose text it was protected for: it opens only
// under the same user's key and the same purpose, and any change to it is detected.
class DataProtector {
public:
    virtual ~DataProtector() = default;

    // Throws DataProtectionError when no key can be made or used.
    [[nodiscard]] virtual std::string protect(std::string_view bytes, std::string_view purpose) = 0;
    // Nothing when the blob was altered, cut short, made for another purpose or under another
    // key, or when no key exists yet. Throws DataProtectionError when the key is not safe to use.
    [[nodiscard]] virtual std::optional<std::string> unprotect(std::string_view blob,
                                                               std::string_view purpose) = 0;
};

// AES-256-GCM under a random 32-byte key kept in a file of the user's own: the folder must be
// the user's and closed to everyone else (0700), the file too (0600). A key that someone else
// could read or replace is refused rather than used, since it would no longer tie the data to
// the user. The key is made on the first protection and kept in memory afterwards.
class KeyFileDataProtector final : public DataProtector {
public:
    static constexpr std::string_view key_file_name = "data-protection.key";

    explicit KeyFileDataProtector(std::string key_directory);
    ~KeyFileDataProtector() override;
    KeyFileDataProtector(const KeyFileDataProtector&) = delete;
    KeyFileDataProtector& operator=(const KeyFileDataProtector&) = delete;

    [[nodiscard]] std::string protect(std::string_view bytes, std::string_view purpose) override;
    [[nodiscard]] std::optional<std::string> unprotect(std::string_view blob,
                                                       std::string_view purpose) override;

    [[nodiscard]] std::string key_path() const;

private:
    using Key = std::array<unsigned char, 32>;
    // Null when the key does not exist and `create` is false.
    const Key* load_key(bool create);

    std::string directory;
    std::uint32_t user;
    std::mutex lock;
    std::optional<Key> key;
};

} // namespace platform
