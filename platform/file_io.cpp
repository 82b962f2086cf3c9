#include "platform/file_io.h"

#include "platform/posix_io.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {} // namespace

int read_open_file(int descriptor, std::string& contents, std::size_t limit) noexcept {
    try {
        contents.clear();
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            if (got == 0) {
                return 0;
            }
            contents.append(buffer, static_cast<std::size_t>(got));
            if (contents.size() > limit) {
                return EFBIG;
            }
        }
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

int read_whole_file(const std::filesystem::path& path, std::string& contents) noexcept {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        return errno;
    }
    return read_open_file(file.get(), contents);
}

int replace_file(const std::filesystem::path& path, std::string_view contents, mode_t mode) noexcept {
    // Several threads and processes may replace the same file: each writes its own temporary.
    static std::atomic<unsigned> counter{0};
    try {
        std::filesystem::path temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        Descriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file.get() < 0) {
            return errno;
        }
        int error = write_all(file.get(), contents);
        if (error == 0 && ::fsync(file.get()) != 0) {
            error = errno;
        }
        if (const int closed = file.close(); error == 0) {
            error = closed;
        }
        if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
            error = errno;
        }
        if (error != 0) {
            ::unlink(temporary.c_str());
        }
        return error;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

int create_directories(const std::filesystem::path& path, mode_t mode) noexcept {
    try {
        std::filesystem::path partial;
        for (const auto& component : path) {
            partial /= component;
            if (::mkdir(partial.c_str(), mode) != 0 && errno != EEXIST) {
                return errno;
            }
        }
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            return errno;
        }
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

int make_directory_private(const std::filesystem::path& path, mode_t& found_mode) noexcept {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        return errno;
    }
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0) {
        return errno;
    }
    found_mode = status.st_mode & 07777;
    if ((found_mode & 077) == 0) {
        return 0;
    }
    return ::fchmod(folder.get(), found_mode & ~mode_t{077}) == 0 ? 0 : errno;
}

int prepare_private_file(const std::filesystem::path& path, mode_t mode, mode_t& found_mode) noexcept {
    // Non-blocking, so that a FIFO in its place cannot hold the open.
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    if (file.get() < 0) {
        return errno;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EINVAL;
    }
    found_mode = status.st_mode & 07777;
    if ((found_mode & 077) == 0) {
        return 0;
    }
    return ::fchmod(file.get(), found_mode & ~mode_t{077}) == 0 ? 0 : errno;
}

} // namespace platform
