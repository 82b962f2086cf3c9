#include "platform/debian_package.h"

#include "platform/command_runner.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

namespace platform {

namespace {

constexpr const char* dpkg_deb = "/usr/bin/dpkg-deb";
constexpr std::chrono::seconds dpkg_deb_time_limit{60};

bool is_digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool is_alnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

struct VersionParts {
    unsigned long epoch = 0;
    std::string_view upstream;
    std::string_view revision;
};

std::optional<VersionParts> split_version(std::string_view text) {
    VersionParts parts;
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view epoch = text.substr(0, colon);
        // Nine digits at most: every such epoch fits, and no real one is longer.
        if (epoch.empty() || epoch.size() > 9 || !std::all_of(epoch.begin(), epoch.end(), is_digit)) {
            return std::nullopt;
        }
        parts.epoch = std::stoul(std::string(epoch));
        text.remove_prefix(colon + 1);
    }
    const auto hyphen = text.rfind('-');
    parts.upstream = text.substr(0, hyphen);
    if (hyphen != std::string_view::npos) {
        parts.revision = text.substr(hyphen + 1);
        if (parts.revision.empty()) {
            return std::nullopt;
        }
    }
    if (parts.upstream.empty() || !is_digit(parts.upstream.front())) {
        return std::nullopt;
    }
    const bool has_revision = hyphen != std::string_view::npos;
    const bool has_epoch = colon != std::string_view::npos;
    for (const char c : parts.upstream) {
        if (!(is_alnum(c) || c == '.' || c == '+' || c == '~' || (c == '-' && has_revision) ||
              (c == ':' && has_epoch))) {
            return std::nullopt;
        }
    }
    for (const char c : parts.revision) {
        if (!(is_alnum(c) || c == '.' || c == '+' || c == '~')) {
            return std::nullopt;
        }
    }
    return parts;
}

// A character's weight where no digits are: the end and digits 0, '~' before everything (even the
// end), letters before the other signs.
int weight(std::string_view text, std::size_t at) {
    if (at >= text.size() || is_digit(text[at])) {
        return 0;
    }
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '~') {
        return -1;
    }
    return std::isalpha(c) != 0 ? c : c + 256;
}

// dpkg's comparison of an upstream version or a revision: runs of non-digits by their weights, then
// runs of digits by their numbers, in turn.
int compare_part(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        while ((i < a.size() && !is_digit(a[i])) || (j < b.size() && !is_digit(b[j]))) {
            const int x = weight(a, i);
            const int y = weight(b, j);
            if (x != y) {
                return x - y;
            }
            ++i;
            ++j;
        }
        while (i < a.size() && a[i] == '0') {
            ++i;
        }
        while (j < b.size() && b[j] == '0') {
            ++j;
        }
        int first_difference = 0;
        while (i < a.size() && j < b.size() && is_digit(a[i]) && is_digit(b[j])) {
            if (first_difference == 0) {
                first_difference = a[i] - b[j];
            }
            ++i;
            ++j;
        }
        if (i < a.size() && is_digit(a[i])) {
            return 1;
        }
        if (j < b.size() && is_digit(b[j])) {
            return -1;
        }
        if (first_difference != 0) {
            return first_difference;
        }
    }
    return 0;
}

std::string trimmed_line(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace

bool is_debian_version(std::string_view version) {
    return split_version(version).has_value();
}

std::optional<int> compare_debian_versions(std::string_view left, std::string_view right) {
    const auto a = split_version(left);
    const auto b = split_version(right);
    if (!a || !b) {
        return std::nullopt;
    }
    if (a->epoch != b->epoch) {
        return a->epoch < b->epoch ? -1 : 1;
    }
    if (const int upstream = compare_part(a->upstream, b->upstream); upstream != 0) {
        return upstream < 0 ? -1 : 1;
    }
    const int revision = compare_part(a->revision, b->revision);
    return revision < 0 ? -1 : (revision > 0 ? 1 : 0);
}

std::optional<DebianControl> read_debian_control(const std::string& path, std::string* error) {
    // The two fields on lines of their own: a line end cannot be part of either.
    const CommandOutcome outcome = run_program(
        {dpkg_deb, "--show", "--showformat=${Package}\\n${Version}\\n", "--", path}, dpkg_deb_time_limit);
    if (!outcome.ok()) {
        if (error != nullptr) {
            // What dpkg-deb said names the fault; the command line only where it said nothing.
            const std::string said = trimmed_line(outcome.output);
            *error = said.empty() ? trimmed_line(outcome.failure) : said.substr(said.rfind('\n') + 1);
        }
        return std::nullopt;
    }
    // Warnings of dpkg-deb come first, on the same channel: the fields are the last two lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::string& output = outcome.output;
    while (start < output.size()) {
        const auto end = output.find('\n', start);
        lines.push_back(output.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? output.size() : end + 1;
    }
    if (lines.size() < 2) {
        if (error != nullptr) {
            *error = QUORVEL_TRANSLATABLE("platform", "dpkg-deb gave no Package and Version fields");
        }
        return std::nullopt;
    }
    return DebianControl{lines[lines.size() - 2], lines.back()};
}

} // namespace platform
