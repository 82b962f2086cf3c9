/*
 * Plays the publisher's side of a program update for a test: it answers update checks and serves a
 * package with its Ed25519 signature through a WebApiServer. An offer signs the package bytes,
 * puts package and signature on routes of the server and then changes the protobuf answer that
 * names the package's address. The helpers build a small Debian package in memory, as tar archives
 * inside an ar archive. One mutex guards the answer and the recorded targets, which the server's
 * thread and the test share.
 */
#include "testing/update_service.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

// Writes one protobuf string field: a tag, the length as a varint, then the text. The tag is a
// single byte, so the field number must stay below 16; field 1 gives 0x0A and field 2 gives 0x12.
void append_text_field(std::string& out, std::uint8_t field, std::string_view text) {
    if (text.empty()) {
        return;
    }
    out.push_back(static_cast<char>(field << 3 | 2)); // length-delimited
    // Seven bits go out per byte, lowest first, with the high bit set while more follow. A length
    // of 300 becomes 0xAC 0x02: its low seven bits are 0x2C, marked to 0xAC, and 300 >> 7 is 2.
    for (std::size_t length = text.size();; length >>= 7) {
        if (length < 0x80) {
            out.push_back(static_cast<char>(length));
            break;
        }
        out.push_back(static_cast<char>(0x80 | (length & 0x7f)));
    }
    out.append(text);
}

std::string read_package(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::runtime_error("The update package " + file.string() + " is no file");
    }
    // Read in one piece: a real package is tens of megabytes, and a byte at a time in an
    // instrumented build keeps the client waiting for its first byte past its transfer timeout.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // Opened at the end, the stream's position is the file size. An empty file gives 0 and an
    // empty string; -1 means it could not be opened or measured and leads to the exception below.
    const std::streamsize size = in.is_open() ? static_cast<std::streamsize>(in.tellg()) : -1;
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size < 0 || !in.seekg(0) || !in.read(bytes.data(), size) || in.gcount() != size) {
        throw std::runtime_error("Cannot read the update package " + file.string());
    }
    return bytes;
}

// One member of an uncompressed tar archive: a ustar header, then the bytes padded to blocks.
void append_tar_member(std::string& out, std::string_view name, std::string_view bytes, char type) {
    // The zero bytes end the names and numbers written shorter than their fields. A name may take
    // 100 bytes at most, since the mode starts at offset 100.
    std::string header(512, '\0');
    const auto field = [&header](std::size_t at, std::string_view text) {
        header.replace(at, text.size(), text);
    };
    const auto octal = [](std::size_t value, int width) {
        char text[32];
        std::snprintf(text, sizeof text, "%0*zo", width - 1, value);
        return std::string(text);
    };
    field(0, name);
    field(100, octal(type == '5' ? 0755 : 0644, 8));
    field(108, octal(0, 8));
    field(116, octal(0, 8));
    field(124, octal(bytes.size(), 12));
    field(136, octal(0, 12));
    // The checksum counts its own field as eight spaces, so they must be in place before the sum
    // is taken. The six digits written over them afterwards leave two spaces at the end.
    field(148, "        ");
    header[156] = type;
    // The literal is split so that \0 does not take in the two zeros as one octal escape, and its
    // length is given because it holds a NUL.
    field(257, std::string_view("ustar\0"
                                "00",
                                8));
    field(265, "root");
    field(297, "root");
    unsigned sum = 0;
    for (const char c : header) {
        sum += static_cast<unsigned char>(c);
    }
    field(148, octal(sum, 7));
    out += header;
    out += bytes;
    // The outer remainder avoids a needless extra block: 100 bytes get 412 more, while 512 or 0
    // get none.
    out.append((512 - bytes.size() % 512) % 512, '\0');
}

std::string tar_end(std::string archive) {
    archive.append(1024, '\0');
    return archive;
}

// The header is 60 bytes of blank-padded columns (16 + 12 + 6 + 6 + 8 + 10 and two closing
// characters); the buffer's last byte is for snprintf's NUL and is not copied. A name over 16
// characters is cut.
void append_ar_member(std::string& out, std::string_view name, std::string_view bytes) {
    char header[61];
    std::snprintf(header, sizeof header, "%-16.16s%-12s%-6s%-6s%-8s%-10zu`\n", std::string(name).c_str(), "0",
                  "0", "0", "100644", bytes.size());
    out.append(header, 60);
    out += bytes;
    // Members start at even offsets. The padding is not counted in the size column: 5 bytes are
    // announced as 5 and take 6.
    if (bytes.size() % 2 != 0) {
        out.push_back('\n');
    }
}

} // namespace

std::string UpdateService::debian_package(std::string_view name, std::string_view version,
                                          std::string_view note) {
    const std::string control = "Package: " + std::string(name) + "\nVersion: " + std::string(version) +
                                "\nArchitecture: amd64\nMaintainer: Quorvel <packages@quorvel.test>\n"
                                "Description: " +
                                std::string(note) + "\n";
    std::string control_tar;
    append_tar_member(control_tar, "./", {}, '5');
    append_tar_member(control_tar, "./control", control, '0');
    std::string data_tar;
    append_tar_member(data_tar, "./", {}, '5');
    std::string package = "!<arch>\n";
    append_ar_member(package, "debian-binary", "2.0\n");
    append_ar_member(package, "control.tar", tar_end(std::move(control_tar)));
    append_ar_member(package, "data.tar", tar_end(std::move(data_tar)));
    return package;
}

TestSigningKey::TestSigningKey() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
    if (!key) {
        throw std::runtime_error("Cannot make an Ed25519 key");
    }
}

std::string TestSigningKey::public_key_pem() const {
    const Bio out(BIO_new(BIO_s_mem()));
    if (!out || PEM_write_bio_PUBKEY(out.get(), key.get()) != 1) {
        throw std::runtime_error("Cannot write the public key");
    }
    // The pointer leads into the BIO's own memory, so the text is copied into the result before
    // the BIO is freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

// Ed25519 hashes inside the algorithm, so no digest is named and the message goes in whole with
// one call. size enters as the room available and comes back as the length written.
std::string TestSigningKey::sign(std::string_view bytes) const {
    const platform::OpenSslPtr<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    std::string signature(64, '\0');
    std::size_t size = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1) {
        throw std::runtime_error("Cannot sign");
    }
    signature.resize(size);
    return signature;
}

std::string TestSigningKey::signature_file(std::string_view bytes) const {
    const std::string signature = sign(bytes);
    // Base64 makes 4 characters of each 3 bytes or rest of them: 64 bytes give 22 groups, so 88
    // characters. EVP_EncodeBlock also writes a NUL behind them, which falls on the string's own
    // terminator.
    std::string text(4 * ((signature.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(signature.data()),
                    static_cast<int>(signature.size()));
    return text + "\n";
}

std::string UpdateService::answer(std::string_view version, std::string_view url) {
    std::string out;
    append_text_field(out, 1, version);
    append_text_field(out, 2, url);
    return out;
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

std::string UpdateService::package_name(std::string_view version) {
    return "quorvel_" + std::string(version) + "_amd64.deb";
}

std::string UpdateService::offer(WebApiServer& server, const std::string& base, const std::string& version,
                                 const std::string& package) {
    const std::string target = std::string(package_folder) + package_name(version);
    server.set_reply(target, Reply::text(package));
    server.set_reply(target + std::string(signature_suffix), Reply::text(key.signature_file(package)));
    const std::string url = base + target;
    // The answer changes last, so a client told of the version finds package and signature already
    // in place.
    set_answer(answer(version, url));
    return url;
}

std::string UpdateService::offer_file(WebApiServer& server, const std::string& base,
                                      const std::string& version, const std::filesystem::path& file) {
    const std::string target = std::string(package_folder) + package_name(version);
    // Read and signed before a route is touched, so an unreadable file throws with the previous
    // offer still standing.
    const std::string signature = key.signature_file(read_package(file));
    // A file that went meanwhile is the handler's exception: a 500 naming it.
    server.set_handler(target, [file](const RecordedRequest&) { return Reply::text(read_package(file)); });
    server.set_reply(target + std::string(signature_suffix), Reply::text(signature));
    const std::string url = base + target;
    set_answer(answer(version, url));
    return url;
}

std::vector<std::string> UpdateService::checks() const {
    const std::lock_guard lock(mutex);
    return targets;
}

} // namespace testing_support
