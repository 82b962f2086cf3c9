#include "platform/package_signature.h"

#include "platform/openssl_ptr.h"
#include "platform/posix_io.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Bio = OpenSslPtr<BIO, BIO_free>;
using Key = OpenSslPtr<EVP_PKEY, EVP_PKEY_free>;
using DigestContext = OpenSslPtr<EVP_MD_CTX, EVP_MD_CTX_free>;

// A whole file mapped for reading; Ed25519 signs the message in one piece, and a package may be
// far larger than it is wise to copy into memory.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
            error = platform::system_error_words(errno);
            return;
        }
        if (!S_ISREG(status.st_mode)) {
            error = QUORVEL_TRANSLATABLE("platform", "not a regular file");
            return;
        }
        size = static_cast<std::size_t>(status.st_size);
        if (size == 0) {
            return;
        }
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (mapped == MAP_FAILED) {
            error = platform::system_error_words(errno);
            size = 0;
            return;
        }
        data = static_cast<const unsigned char*>(mapped);
    }
    ~MappedFile() {
        if (data != nullptr) {
            ::munmap(const_cast<unsigned char*>(data), size);
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string error;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

std::string_view trimmed_view(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string decode_package_signature(std::string_view file_text) {
    if (file_text.size() == package_signature_size) {
        return std::string(file_text);
    }
    const std::string_view text = trimmed_view(file_text);
    // Base64 of 64 bytes is 88 characters, the last two padding.
    constexpr std::size_t encoded_size = 4 * ((package_signature_size + 2) / 3);
    if (text.size() != encoded_size) {
        return {};
    }
    std::string decoded(3 * (encoded_size / 4), '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (written != static_cast<int>(decoded.size()) || text.substr(encoded_size - 2) != "==") {
        return {};
    }
    decoded.resize(package_signature_size);
    return decoded;
}

std::string verify_package_signature(const std::string& path, std::span<const unsigned char> signature,
                                     std::string_view public_key_pem) {
    if (signature.size() != package_signature_size) {
        return QUORVEL_TRANSLATABLE("platform", "the signature is not an Ed25519 signature");
    }
    const Bio pem(BIO_new_mem_buf(public_key_pem.data(), static_cast<int>(public_key_pem.size())));
    const Key key(pem ? PEM_read_bio_PUBKEY(pem.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key) {
        return QUORVEL_TRANSLATABLE("platform", "the publisher's key is not a PEM public key");
    }
    if (EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        return QUORVEL_TRANSLATABLE("platform", "the publisher's key is not an Ed25519 key");
    }
    const MappedFile file(path);
    if (!file.error.empty()) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the package cannot be read: %1"), {file.error});
    }
    static constexpr unsigned char nothing = 0;
    const DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return QUORVEL_TRANSLATABLE("platform", "the signature cannot be checked");
    }
    if (EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                         file.data != nullptr ? file.data : &nothing, file.size) != 1) {
        return QUORVEL_TRANSLATABLE("platform", "the signature does not match the publisher's key");
    }
    return {};
}

} // namespace platform
