/*
 * Takes a lock for a name through flock on a file in the runtime directory and remembers whether
 * another holder was found. The constructor settles this once; the destructor releases the lock by
 * closing the descriptor, and an `fd` of -1 means nothing is held.
 */
#include "platform/instance_guard.h"

#include "platform/runtime_directory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

std::string file_name_for(const std::string& name) {
    std::string file;
    for (const char c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '{' || c == '}';
        file.push_back(kept ? c : '_');
    }
    // An empty name becomes "_.lock" and ".x" becomes "_.x.lock".
    if (file.empty() || file.front() == '.') {
        file.insert(file.begin(), '_');
    }
    return file + ".lock";
}

} // namespace

InstanceGuard::InstanceGuard(const std::string& name) noexcept {
    try {
        const auto directory = runtime_directory();
        if (!directory) {
            return;
        }
        path = *directory + "/" + file_name_for(name);
    } catch (...) {
        return;
    }
    // Without O_CLOEXEC a program started from this process could inherit the descriptor and keep
    // the lock after this process ends.
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return;
    }
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno must be read before close, which may overwrite it.
        newly_created = errno != EWOULDBLOCK;
        ::close(fd);
        fd = -1;
    }
}

InstanceGuard::~InstanceGuard() {
    // Closing drops the lock. The file stays: removing it could let two starts lock two files.
    if (fd >= 0) {
        ::close(fd);
    }
}

} // namespace platform
