#include "platform/autostart.h"

#include "platform/file_io.h"
#include "platform/translatable.h"

#include <cerrno>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view group_header = QUORVEL_UNSHOWN("[Desktop Entry]");

// An identifier names a file directly in the directory, never one elsewhere.
bool valid_id(std::string_view id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}

// Escapes of the entry format's string values.
std::string escape_value(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    // A leading blank would be taken for layout.
    if (!out.empty() && out.front() == ' ') {
        out.replace(0, 1, "\\s");
    }
    return out;
}

std::optional<std::string> unescape_value(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// An argument of the Exec key: quoted when it holds anything the key's rules reserve, and its
// per-cent signs doubled, as they would otherwise start a field code.
std::string exec_argument(std::string_view argument) {
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    const bool quote = argument.empty() || argument.find_first_of(reserved) != std::string_view::npos;
    if (quote) {
        out += '"';
    }
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            out += '\\';
        }
        out += c;
        if (c == '%') {
            out += '%';
        }
    }
    if (quote) {
        out += '"';
    }
    return out;
}

} // namespace

std::string desktop_exec_value(const std::string& program, const std::vector<std::string>& arguments) {
    std::string value = exec_argument(program);
    for (const auto& argument : arguments) {
        value += ' ';
        value += exec_argument(argument);
    }
    return value;
}

std::optional<std::vector<std::string>> parse_desktop_exec_value(std::string_view value) {
    std::vector<std::string> arguments;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\') {
                if (++i == value.size()) {
                    return std::nullopt;
                }
                current += value[i];
            } else if (c == '%') {
                if (++i == value.size() || value[i] != '%') {
                    return std::nullopt; // no field codes in our entries
                }
                current += '%';
            } else {
                current += c;
            }
        } else if (c == ' ') {
            if (in_argument) {
                arguments.push_back(std::move(current));
                current.clear();
                in_argument = false;
            }
        } else if (c == '"') {
            quoted = true;
            in_argument = true;
        } else if (c == '%') {
            if (++i == value.size() || value[i] != '%') {
                return std::nullopt;
            }
            current += '%';
            in_argument = true;
        } else {
            current += c;
            in_argument = true;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (in_argument) {
        arguments.push_back(std::move(current));
    }
    if (arguments.empty()) {
        return std::nullopt;
    }
    return arguments;
}

AutostartDirectory::AutostartDirectory(const std::filesystem::path& config_home)
    : dir(config_home / "autostart") {
}

int AutostartDirectory::write(std::string_view id, const AutostartEntry& entry) const {
    if (!valid_id(id) || entry.program.empty()) {
        return EINVAL;
    }
    std::string text{group_header};
    text += "\nType=Application\nVersion=1.0\nName=" + escape_value(entry.name) +
            "\nExec=" + escape_value(desktop_exec_value(entry.program, entry.arguments)) + "\n";
    if (!entry.working_directory.empty()) {
        text += "Path=" + escape_value(entry.working_directory) + "\n";
    }
    text += "Terminal=false\nX-GNOME-Autostart-enabled=true\n";
    if (const int error = create_directories(dir, 0700); error != 0) {
        return error;
    }
    return replace_file(dir / (std::string(id) + ".desktop"), text, 0644);
}

int AutostartDirectory::read(std::string_view id, AutostartEntry& entry) const {
    if (!valid_id(id)) {
        return EINVAL;
    }
    std::string text;
    if (const int error = read_whole_file(dir / (std::string(id) + ".desktop"), text); error != 0) {
        return error;
    }
    AutostartEntry read_entry;
    bool in_group = false;
    bool has_exec = false;
    std::string_view rest(text);
    while (!rest.empty()) {
        const auto end = std::min(rest.find('\n'), rest.size());
        const auto line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            in_group = line == group_header;
            continue;
        }
        const auto equals = line.find('=');
        if (!in_group || equals == std::string_view::npos) {
            continue;
        }
        const auto key = line.substr(0, equals);
        const auto value = unescape_value(line.substr(equals + 1));
        if (!value) {
            return EBADMSG;
        }
        if (key == "Name") {
            read_entry.name = *value;
        } else if (key == "Path") {
            read_entry.working_directory = *value;
        } else if (key == "Exec") {
            auto arguments = parse_desktop_exec_value(*value);
            if (!arguments) {
                return EBADMSG;
            }
            read_entry.program = std::move(arguments->front());
            read_entry.arguments.assign(std::make_move_iterator(arguments->begin() + 1),
                                        std::make_move_iterator(arguments->end()));
            has_exec = true;
        }
    }
    if (!has_exec) {
        return EBADMSG;
    }
    entry = std::move(read_entry);
    return 0;
}

bool AutostartDirectory::exists(std::string_view id) const {
    std::error_code ec;
    return valid_id(id) && std::filesystem::is_regular_file(dir / (std::string(id) + ".desktop"), ec);
}

int AutostartDirectory::remove(std::string_view id) const {
    if (!valid_id(id)) {
        return EINVAL;
    }
    if (::unlink((dir / (std::string(id) + ".desktop")).c_str()) != 0 && errno != ENOENT) {
        return errno;
    }
    return 0;
}

} // namespace platform
