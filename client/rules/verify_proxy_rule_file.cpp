#include "client/rules/verify_proxy_rule_file.h"

#include "client/rules/parse_proxy_rules.h"

#include <QString>

#include <array>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>

namespace quorvel {

namespace {

// Far above any rule file the service hands out; what is larger (or endless, as a device) is
// refused after this much rather than read into memory.
constexpr std::size_t largest_rule_file = 16U << 20;

struct FileContent {
    std::string bytes;
    bool too_large = false;
};

std::optional<FileContent> read_file(const std::string& path) {
    try {
        std::ifstream file;
        file.exceptions(std::ios::badbit);
        file.open(path, std::ios::binary);
        if (!file.is_open()) {
            return std::nullopt;
        }
        // A read error (a directory, an I/O fault) throws from the stream buffer.
        FileContent content;
        std::array<char, 64 * 1024> chunk{};
        while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
            content.bytes.append(chunk.data(), std::size_t(file.gcount()));
            if (content.bytes.size() > largest_rule_file) {
                content.too_large = true;
                content.bytes.clear();
                break;
            }
        }
        return content;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string report_of(const ProxyRules& rules) {
    std::string report;
    bool default_settings_seen = false;
    bool semi_auto_fs_seen = false;
    for (const std::shared_ptr<ProxyRule>& rule : rules) {
        if (rule->type == ProxyRule::Type::default_rule && rule->settings) {
            if (default_settings_seen) {
                report += "Allow only one default rule\r\n";
            }
            default_settings_seen = true;
            if (rule->settings->semi_auto_fs) {
                if (semi_auto_fs_seen) {
                    report += "Multiple definitions of value: semi automatic FS\r\n";
                }
                semi_auto_fs_seen = true;
            }
        }
        if (rule->problems) {
            for (const std::string& problem : *rule->problems) {
                report += "Rule was not parsed or parsed incompletely: " + problem + "\r\n";
            }
        }
    }
    return report;
}

} // namespace

std::string verify_proxy_rule_file(const std::string& path) {
    const std::optional<FileContent> read = read_file(path);
    if (!read) {
        return "Exception opening/reading file";
    }
    if (read->too_large) {
        return "Error:\r\nThe file is larger than " + std::to_string(largest_rule_file >> 20) +
               " MiB: not a rule file\r\n";
    }
    const std::string& content = read->bytes;
    std::string report;
    // A text that fails to parse is a finding too: the author sees why in the message box, and
    // the program is not ended by the exception.
    try {
        const auto rules =
            parse_proxy_rules(QString::fromUtf8(content.data(), qsizetype(content.size())),
                              std::make_shared<const Datacenters>(), std::make_shared<const IpGroups>());
        report = report_of(*rules);
    } catch (const std::exception& error) {
        report = std::string(error.what()) + "\r\n";
    }
    return report.empty() ? "Success" : "Error:\r\n" + report;
}

} // namespace quorvel
