/*
 * Seals small byte strings with AES-256-GCM and opens them again, using one 32-byte key read from
 * a file. Both directions build the same additional data from purpose and user, take the lock, and
 * get the key through load_key, which checks the folder, opens and checks the file, and then keeps
 * the key in memory. Sealing may create the folder and the key; opening never does. Trouble with
 * the key or its folder is thrown as DataProtectionError, while a blob that does not open gives an
 * empty optional.
 */
#include "platform/data_protector.h"

#include "platform/posix_io.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A blob is magic, version, nonce, cipher text and tag, in that order. GCM adds no padding, so 10
// bytes of data become 5 + 12 + 10 + 16 = 43, with the cipher text at offset 17 and the tag at 27.
// Blobs already stored depend on these sizes.
constexpr std::string_view magic = "QVDP";
constexpr unsigned char format_version = 1;
constexpr std::size_t nonce_size = 12;
constexpr std::size_t tag_size = 16;
constexpr std::size_t header_size = magic.size() + 1;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const noexcept { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

[[noreturn]] void fail(const std::string& what) {
    throw DataProtectionError(what);
}

// `what` names the path as %1 and the system's reason as %2.
std::string system_error_text(const char* what, const std::string& path) {
    return filled(what, {path, platform::system_error_words(errno)});
}

// Someone else who can read the key can open the user's data; someone who can write it or its
// folder can swap in a key of their own.
void check_private(const struct stat& info, std::uint32_t user, const std::string& path, bool folder) {
    if (info.st_uid != user) {
        fail(filled(folder ? QUORVEL_TRANSLATABLE("platform", "The key folder '%1' belongs to another user")
                           : QUORVEL_TRANSLATABLE("platform", "The key file '%1' belongs to another user"),
                    {path}));
    }
    // Any group or other bit is enough to refuse: 0640 leaves 0040 under the mask, while 0700 and
    // 0600 leave nothing.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        fail(filled(folder ? QUORVEL_TRANSLATABLE("platform", "The key folder '%1' is open to other users")
                           : QUORVEL_TRANSLATABLE("platform", "The key file '%1' is open to other users"),
                    {path}));
    }
}

// Without `create` a missing folder passes silently, and the caller then finds no key file in it.
// An existing folder is checked in both modes.
void check_directory(const std::string& directory, std::uint32_t user, bool create) {
    struct stat info {};
    // lstat looks at the name itself, so a symbolic link fails the S_ISDIR test below even when it
    // leads to a proper folder.
    if (::lstat(directory.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot inspect the key folder '%1': %2"),
                                   directory));
        }
        if (!create) {
            return;
        }
        // Only the parents are made here, and an error can be ignored because the mkdir after it
        // then fails and reports. The last level is left to mkdir so that it starts with mode
        // 0700.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(directory).parent_path(), ignored);
        if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
            fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot create the key folder '%1': %2"),
                                   directory));
        }
        // With EEXIST another process made the entry first, so whatever stands there now is
        // inspected like any folder found at the start.
        if (::lstat(directory.c_str(), &info) != 0) {
            fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot inspect the key folder '%1': %2"),
                                   directory));
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        fail(filled(QUORVEL_TRANSLATABLE("platform", "The key folder '%1' is not a folder"), {directory}));
    }
    check_private(info, user, directory, true);
}

// A read may return fewer bytes than asked, say 20 of 32, so the loop continues at the offset
// reached. End of file before `size` bytes counts as failure.
bool read_all(int fd, unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Writes a fresh key under a name of its own, then links it into place: a second process racing
// to make the key either wins or reads the complete key of the winner, never a half-written one.
void create_key_file(const std::string& path) {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        fail(QUORVEL_TRANSLATABLE("platform", "Cannot make a random key"));
    }
    // The process id keeps two processes from sharing a temporary name. A leftover under the same
    // name is removed first, since O_EXCL would refuse to open it.
    const std::string temporary = path + ".new." + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    {
        const Descriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            OPENSSL_cleanse(bytes.data(), bytes.size());
            fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot create the key file '%1': %2"),
                                   temporary));
        }
        const bool written =
            write_all(file.get(),
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) == 0 &&
            ::fsync(file.get()) == 0;
        OPENSSL_cleanse(bytes.data(), bytes.size());
        if (!written) {
            ::unlink(temporary.c_str());
            fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot write the key file '%1': %2"),
                                   temporary));
        }
    }
    // link fails with EEXIST where a rename would replace the file. A key already in place
    // therefore survives, and with it every blob sealed under it.
    const int linked = ::link(temporary.c_str(), path.c_str());
    // Saved because the unlink that follows may change errno.
    const int link_error = errno;
    ::unlink(temporary.c_str());
    // EEXIST is no failure here: another process's key is in place, and load_key opens the path
    // again and reads that one.
    if (linked != 0 && link_error != EEXIST) {
        errno = link_error;
        fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot put the key file in place '%1': %2"),
                               path));
    }
}

// The text that is authenticated but not stored in the blob; any change to its layout makes
// existing blobs unopenable. The zero byte separates purpose from user: without it purpose "a1"
// with user 2 and purpose "a" with user 12 would both end in "a12".
std::string additional_data(std::string_view purpose, std::uint32_t user) {
    std::string data(magic);
    data += static_cast<char>(format_version);
    data += purpose;
    data += '\0';
    data += std::to_string(user);
    return data;
}

} // namespace

// The effective user is taken once, here. It is both the owner demanded of folder and file and a
// part of the additional data.
KeyFileDataProtector::KeyFileDataProtector(std::string key_directory)
    : directory(std::move(key_directory))
    , user(static_cast<std::uint32_t>(::geteuid())) {
}

KeyFileDataProtector::~KeyFileDataProtector() {
    if (key) {
        OPENSSL_cleanse(key->data(), key->size());
    }
}

std::string KeyFileDataProtector::key_path() const {
    return (std::filesystem::path(directory) / key_file_name).string();
}

// Call with `lock` held, since it reads and fills `key`. The pointer refers to that member and
// stays good for the object's life. Once loaded, the key is returned without looking at the disk
// again, so later changes to the file or its mode go unnoticed.
const KeyFileDataProtector::Key* KeyFileDataProtector::load_key(bool create) {
    if (key) {
        return &*key;
    }
    check_directory(directory, user, create);
    const std::string path = key_path();
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (!create) {
            return nullptr;
        }
        create_key_file(path);
        // A fresh key is read back through the same path and checks as an old one, so it does not
        // matter which process made it.
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    const Descriptor file(fd);
    if (file.get() < 0) {
        fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot open the key file '%1': %2"), path));
    }
    struct stat info {};
    // The checks use the open descriptor, not the path, so the file examined is the one read even
    // if the name is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0) {
        fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot inspect the key file '%1': %2"),
                               path));
    }
    if (!S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(sizeof(Key))) {
        fail(filled(QUORVEL_TRANSLATABLE("platform", "The key file '%1' is not a key"), {path}));
    }
    check_private(info, user, path, false);
    Key loaded{};
    if (!read_all(file.get(), loaded.data(), loaded.size())) {
        fail(system_error_text(QUORVEL_TRANSLATABLE("platform", "Cannot read the key file '%1': %2"), path));
    }
    key = loaded;
    OPENSSL_cleanse(loaded.data(), loaded.size());
    return &*key;
}

std::string KeyFileDataProtector::protect(std::string_view bytes, std::string_view purpose) {
    // Each call draws a new nonce, because GCM loses its protection when one repeats under the
    // same key. Equal inputs thus give different blobs.
    std::array<unsigned char, nonce_size> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        fail(QUORVEL_TRANSLATABLE("platform", "Cannot make a random nonce"));
    }
    const std::string aad = additional_data(purpose, user);
    std::string blob(header_size + nonce_size + bytes.size() + tag_size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(blob.data());
    std::memcpy(out, magic.data(), magic.size());
    out[magic.size()] = format_version;
    std::memcpy(out + header_size, nonce.data(), nonce.size());
    unsigned char* cipher_text = out + header_size + nonce_size;

    // Held until the cipher is done, as `used` points into the shared key.
    const std::lock_guard guard(lock);
    const Key* used = load_key(true);
    const CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int final_length = 0;
    // The order is fixed: key and nonce, additional data (a null output marks it as such), the
    // data, the final step, and only then the tag. The second update overwrites `length`, which
    // until then holds the size of the additional data.
    const bool sealed =
        context != nullptr &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, used->data(), nonce.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), cipher_text, &length,
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipher_text + length, &final_length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag_size),
                            cipher_text + bytes.size()) == 1;
    if (!sealed) {
        OPENSSL_cleanse(blob.data(), blob.size());
        fail(QUORVEL_TRANSLATABLE("platform", "Cannot encrypt the data"));
    }
    return blob;
}

std::optional<std::string> KeyFileDataProtector::unprotect(std::string_view blob, std::string_view purpose) {
    // The shortest blob let through is 5 + 12 + 16 = 33 bytes. The size test comes first, so that
    // reading the version byte stays in bounds and `cipher_size` cannot wrap below zero.
    if (blob.size() < header_size + nonce_size + tag_size || !blob.starts_with(magic) ||
        static_cast<unsigned char>(blob[magic.size()]) != format_version) {
        return std::nullopt;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(blob.data());
    const unsigned char* nonce = in + header_size;
    const unsigned char* cipher_text = nonce + nonce_size;
    const std::size_t cipher_size = blob.size() - header_size - nonce_size - tag_size;
    // Copied because the OpenSSL control call takes a pointer to non-const data.
    std::array<unsigned char, tag_size> tag{};
    std::memcpy(tag.data(), cipher_text + cipher_size, tag_size);
    const std::string aad = additional_data(purpose, user);

    const std::lock_guard guard(lock);
    const Key* used = load_key(false);
    if (used == nullptr) {
        return std::nullopt;
    }
    std::string plain(cipher_size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int final_length = 0;
    // The expected tag has to be set before the final step, which compares it. A wrong key,
    // purpose or user, or an altered byte, shows up only there.
    const bool opened =
        context != nullptr &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, used->data(), nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &length, cipher_text, static_cast<int>(cipher_size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag_size), tag.data()) ==
            1 &&
        EVP_DecryptFinal_ex(context.get(), out + length, &final_length) == 1;
    // The update has already written decrypted bytes before the tag is judged, so they are wiped
    // and never reach the caller.
    if (!opened) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

} // namespace platform
