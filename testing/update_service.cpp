#include "testing/update_service.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace testing_support {

namespace {

void append_text_field(std::string& out, std::uint8_t field, std::string_view text) {
    if (text.empty()) {
        return;
    }
    out.push_back(static_cast<char>(field << 3 | 2)); // length-delimited
    for (std::size_t length = text.size();; length >>= 7) {
        if (length < 0x80) {
            out.push_back(static_cast<char>(length));
            break;
        }
        out.push_back(static_cast<char>(0x80 | (length & 0x7f)));
    }
    out.append(text);
}

} // namespace

std::string UpdateService::answer(std::string_view version, std::string_view url) {
    std::string out;
    append_text_field(out, 1, version);
    append_text_field(out, 2, url);
    return out;
}

std::string UpdateService::sha256_hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("Cannot compute a SHA-256 digest");
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 0xf]);
    }
    return text;
}

void UpdateService::install(WebApiServer& server) {
    server.set_handler(std::string(path), [this](const RecordedRequest& request) {
        const std::lock_guard lock(mutex);
        targets.push_back(request.target);
        return Reply::text(body);
    });
}

void UpdateService::set_answer(std::string answer_body) {
    const std::lock_guard lock(mutex);
    body = std::move(answer_body);
}

std::string UpdateService::offer(WebApiServer& server, const std::string& base, const std::string& version,
                                 const std::string& package) {
    const std::string name = "quorvel-" + version + ".deb";
    const std::string target = std::string(package_folder) + name;
    server.set_reply(target, Reply::text(package));
    // As sha256sum writes it.
    server.set_reply(target + ".sha256", Reply::text(sha256_hex(package) + "  " + name + "\n"));
    const std::string url = base + target;
    set_answer(answer(version, url));
    return url;
}

std::vector<std::string> UpdateService::checks() const {
    const std::lock_guard lock(mutex);
    return targets;
}

} // namespace testing_support
