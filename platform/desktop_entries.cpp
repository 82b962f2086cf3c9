#include "platform/desktop_entries.h"

#include "platform/file_io.h"
#include "platform/posix_io.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>

namespace platform {
namespace {

struct ParsedEntry {
    DesktopEntry entry;
    std::string exec;
    std::string try_exec;
    std::string type;
    bool hidden = false;
};

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Far above any real entry, whose lines are a name, an icon and a command in a few languages.
constexpr off_t largest_entry = 1 << 20;

// The text of a regular file of at most `largest_entry` bytes, followed through links as system
// entries often are. Not opened for long: the lookup runs on the window's thread, where a FIFO
// would block it and a link to a device would fill the memory.
std::optional<std::string> read_entry_file(const std::filesystem::path& file) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > largest_entry) {
        return std::nullopt;
    }
    // One that grew since it was measured is no entry to trust either.
    std::string text;
    if (read_open_file(fd.get(), text, static_cast<std::size_t>(largest_entry)) != 0) {
        return std::nullopt;
    }
    return text;
}

// Only the main group counts; actions and other groups describe other launches.
std::optional<ParsedEntry> parse(const std::filesystem::path& file) {
    auto contents = read_entry_file(file);
    if (!contents) {
        return std::nullopt;
    }
    std::istringstream in(std::move(*contents));
    ParsedEntry parsed;
    parsed.entry.file = file;
    bool in_main_group = false;
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = trimmed(line);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        if (text.front() == '[') {
            in_main_group = text == QUORVEL_UNSHOWN("[Desktop Entry]");
            continue;
        }
        const auto equals = text.find('=');
        if (!in_main_group || equals == std::string::npos) {
            continue;
        }
        const std::string key = trimmed(std::string_view(text).substr(0, equals));
        std::string value = trimmed(std::string_view(text).substr(equals + 1));
        if (key == "Name") {
            parsed.entry.name = std::move(value);
        } else if (key == "Icon") {
            parsed.entry.icon = std::move(value);
        } else if (key == "Exec") {
            parsed.exec = std::move(value);
        } else if (key == "TryExec") {
            parsed.try_exec = std::move(value);
        } else if (key == "Type") {
            parsed.type = std::move(value);
        } else if (key == "Hidden") {
            parsed.hidden = value == "true";
        }
    }
    return parsed;
}

// The program of an Exec line: its first word, which may be quoted with backslash escapes.
std::string exec_program(std::string_view exec) {
    if (exec.empty() || exec.front() != '"') {
        return std::string(exec.substr(0, exec.find_first_of(" \t")));
    }
    std::string program;
    for (std::size_t i = 1; i < exec.size(); ++i) {
        if (exec[i] == '"') {
            return program;
        }
        if (exec[i] == '\\' && i + 1 < exec.size()) {
            ++i;
        }
        program += exec[i];
    }
    return {}; // an unclosed quote names nothing
}

bool names(const std::string& program, const std::string& executable, const std::string& file_name) {
    if (program.empty()) {
        return false;
    }
    return program == executable || (program.find('/') == std::string::npos && program == file_name);
}

} // namespace

std::vector<std::filesystem::path> application_directories() {
    // The XDG rules make a relative value invalid, to be ignored: taken as it is, it would be
    // looked up from whatever folder the program was started in.
    const auto absolute = [](std::string_view value) { return !value.empty() && value.front() == '/'; };
    std::vector<std::filesystem::path> directories;
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && absolute(data_home)) {
        directories.emplace_back(data_home);
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        directories.emplace_back(std::filesystem::path(home) / ".local/share");
    }
    const auto given = directories.size();
    const char* data_dirs = std::getenv("XDG_DATA_DIRS");
    for (std::string_view list = data_dirs != nullptr ? data_dirs : ""; !list.empty();) {
        const auto colon = list.find(':');
        const auto directory = list.substr(0, colon);
        if (absolute(directory)) {
            directories.emplace_back(directory);
        }
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    // A list that names no valid folder is taken as unset: the system's programs keep their entries.
    if (directories.size() == given) {
        directories.emplace_back("/usr/local/share");
        directories.emplace_back("/usr/share");
    }
    for (auto& directory : directories) {
        directory /= "applications";
    }
    return directories;
}

std::optional<DesktopEntry> find_desktop_entry(const std::string& executable,
                                               const std::vector<std::filesystem::path>& directories) {
    const std::string file_name = std::filesystem::path(executable).filename().native();
    for (const auto& directory : directories) {
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        for (std::filesystem::recursive_directory_iterator it(directory, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->path().extension() == ".desktop") {
                files.push_back(it->path());
            }
        }
        // The directory's own order differs between file systems.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            auto parsed = parse(file);
            if (!parsed || parsed->hidden || (!parsed->type.empty() && parsed->type != "Application")) {
                continue;
            }
            if (names(exec_program(parsed->exec), executable, file_name) ||
                names(parsed->try_exec, executable, file_name)) {
                return std::move(parsed->entry);
            }
        }
    }
    return std::nullopt;
}

} // namespace platform
