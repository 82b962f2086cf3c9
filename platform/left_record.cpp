#include "platform/left_record.h"

#include "platform/file_io.h"
#include "platform/processes.h"

#include <cerrno>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace platform {

int write_left_record(const std::filesystem::path& path, std::string_view body) noexcept {
    if (path.empty()) {
        return 0;
    }
    try {
        return replace_file(path, std::to_string(::getpid()) + '\n' + std::string(body), 0600);
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

std::optional<std::string> read_left_record(const std::filesystem::path& path) {
    std::string text;
    if (path.empty() || read_whole_file(path, text) != 0) {
        return std::nullopt;
    }
    std::istringstream fields(std::move(text));
    long owner = 0;
    if (!(fields >> owner) || owner <= 0 || !process_has_ended(owner)) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(fields), {});
}

void remove_left_record(const std::filesystem::path& path) noexcept {
    std::error_code ignored;
    if (!path.empty()) {
        std::filesystem::remove(path, ignored);
    }
}

} // namespace platform
