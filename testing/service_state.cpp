/*
 * Loads a password and an RSA key from a folder, each by the same pattern: an absent file is
 * created from a new value, an existing one is read back and checked. The files are handled
 * independently, so deleting one renews that value and keeps the other.
 */
#include "testing/service_state.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* password_file = "password";
constexpr const char* key_file = "service-key.pem";

std::runtime_error file_error(const fs::path& path, const std::string& what) {
    return std::runtime_error("stand-in state " + path.string() + ": " + what);
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open also yields empty text, so the stream state is what tells it from an empty
    // file.
    if (!in.is_open() || in.bad()) {
        throw file_error(path, "cannot be read");
    }
    return text;
}

// Created new and owner-only: a file that appeared meanwhile is left alone.
void write_new_private_file(const fs::path& path, const std::string& text) {
    // O_EXCL fails if the name exists, and mode 0600 applies from creation, so other users never
    // get a moment to open the file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw file_error(path, std::string("cannot be created: ") + std::strerror(errno));
    }
    // One write may take only part of the text: if 1000 of 1700 bytes go, the next call starts at
    // 1000 with 700 left.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Saved first because close may change errno.
            const int error = errno;
            ::close(fd);
            throw file_error(path, std::string("cannot be written: ") + std::strerror(error));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        throw file_error(path, std::string("cannot be written: ") + std::strerror(errno));
    }
}

std::string load_password(const fs::path& path, const std::function<std::string()>& make_password) {
    if (!fs::exists(path)) {
        const std::string password = make_password();
        write_new_private_file(path, password + "\n");
        return password;
    }
    std::string text = read_text(path);
    // Drops a single newline: "abc\n" gives "abc", but "abc\r\n" keeps its carriage return and is
    // refused below.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    if (text.empty() || text.find_first_of(" \t\r\n") != std::string::npos) {
        throw file_error(path, "holds no password (one line without blanks)");
    }
    return text;
}

std::unique_ptr<ServiceRsaKey> load_key(const fs::path& path) {
    if (!fs::exists(path)) {
        auto key = std::make_unique<ServiceRsaKey>();
        write_new_private_file(path, key->private_key_pem());
        return key;
    }
    try {
        return std::make_unique<ServiceRsaKey>(read_text(path));
    } catch (const std::runtime_error& error) {
        throw file_error(path, error.what());
    }
}

} // namespace

ServiceState load_service_state(const fs::path& folder, const std::function<std::string()>& make_password) {
    std::error_code error;
    // True only when a folder was made, so an existing one keeps its permissions; a failed
    // creation surfaces in the directory check below.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    if (!fs::is_directory(folder)) {
        throw file_error(folder, "is not a folder");
    }
    ServiceState state;
    state.password = load_password(folder / password_file, make_password);
    state.key = load_key(folder / key_file);
    return state;
}

} // namespace testing_support
