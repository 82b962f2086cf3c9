#include "helper/tc_output.h"

#include "platform/translatable.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace platform {

namespace {

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        const auto end = std::min(line.find_first_of(" \t\r", start), line.size());
        found.push_back(line.substr(start, end - start));
        at = end;
    }
    return found;
}

template <typename Number>
std::optional<Number> number(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The word after `key`, when there is one.
std::optional<std::string_view> after(const std::vector<std::string_view>& line, std::string_view key) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == key) {
            return line[i + 1];
        }
    }
    return std::nullopt;
}

template <typename Each>
void for_each_line(std::string_view text, Each each) {
    std::size_t number = 1;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        each(text.substr(0, end), number++);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

} // namespace

bool parse_tc_class_id(std::string_view text, TcClassId& id) noexcept {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 4 || text.size() - colon - 1 > 4) {
        return false;
    }
    const auto major = number<std::uint32_t>(text.substr(0, colon), 16);
    const auto minor_text = text.substr(colon + 1);
    const auto minor =
        minor_text.empty() ? std::optional<std::uint32_t>(0) : number<std::uint32_t>(minor_text, 16);
    if (!major || !minor) {
        return false;
    }
    id = (*major << 16) | *minor;
    return true;
}

std::string tc_class_id_text(TcClassId id) {
    char text[16];
    auto* end = std::to_chars(text, text + sizeof text, id >> 16, 16).ptr;
    *end++ = ':';
    end = std::to_chars(end, text + sizeof text, id & 0xffffU, 16).ptr;
    return {text, end};
}

std::variant<std::map<TcClassId, std::uint64_t>, std::string> parse_tc_class_bytes(std::string_view text) {
    std::map<TcClassId, std::uint64_t> bytes;
    std::optional<TcClassId> pending;
    std::size_t pending_line = 0;
    std::string error;
    for_each_line(text, [&](std::string_view line, std::size_t number_of_line) {
        if (!error.empty()) {
            return;
        }
        const auto where = std::to_string(number_of_line);
        const auto parts = words(line);
        if (parts.empty()) {
            return;
        }
        if (parts[0] == "class") {
            if (pending) {
                error = filled(QUORVEL_TRANSLATABLE("platform", "line %1: class without a byte count"),
                               {std::to_string(pending_line)});
                return;
            }
            TcClassId id = 0;
            if (parts.size() < 3 || !parse_tc_class_id(parts[2], id)) {
                error = filled(QUORVEL_TRANSLATABLE("platform", "line %1: unreadable class line"), {where});
                return;
            }
            pending = id;
            pending_line = number_of_line;
        } else if (parts[0] == "Sent") {
            const auto sent =
                parts.size() >= 3 && parts[2] == "bytes" ? number<std::uint64_t>(parts[1]) : std::nullopt;
            if (!sent) {
                error = filled(QUORVEL_TRANSLATABLE("platform", "line %1: unreadable byte count"), {where});
            } else if (!pending) {
                error =
                    filled(QUORVEL_TRANSLATABLE("platform", "line %1: byte count without a class"), {where});
            } else {
                bytes[*pending] = *sent;
                pending.reset();
            }
        }
    });
    if (error.empty() && pending) {
        error = filled(QUORVEL_TRANSLATABLE("platform", "line %1: class without a byte count"),
                       {std::to_string(pending_line)});
    }
    if (!error.empty()) {
        return error;
    }
    return bytes;
}

std::vector<TcFilterRule> parse_tc_filters(std::string_view text) {
    std::vector<TcFilterRule> rules;
    for_each_line(text, [&](std::string_view line, std::size_t) {
        const auto parts = words(line);
        if (parts.empty() || parts[0] != "filter") {
            return;
        }
        const auto protocol = after(parts, "protocol");
        const auto preference = after(parts, "pref");
        const auto handle = after(parts, "fh");
        // A rule's handle names a node ("800::800"); the filter's and its tables' ("800:") do not.
        if (!protocol || !preference || !handle || handle->ends_with(':') ||
            handle->find("::") == std::string_view::npos) {
            return;
        }
        TcFilterRule rule{std::string(*protocol), 0, 0};
        if (const auto value = number<std::uint32_t>(*preference); value && *value <= 0xffff) {
            rule.preference = *value;
        } else {
            return;
        }
        for (const auto key : {"flowid", "*flowid", "classid"}) {
            if (const auto flowid = after(parts, key); flowid && parse_tc_class_id(*flowid, rule.flowid)) {
                break;
            }
        }
        rules.push_back(std::move(rule));
    });
    return rules;
}

std::string tc_qdisc_option(std::string_view text, std::string_view qdisc, std::string_view option) {
    const auto head = words(qdisc);
    std::optional<std::string> found;
    for_each_line(text, [&](std::string_view text_line, std::size_t) {
        const auto line = words(text_line);
        if (!found && line.size() >= head.size() && std::equal(head.begin(), head.end(), line.begin())) {
            found = std::string(after(line, option).value_or(""));
        }
    });
    return found.value_or("");
}

std::string link_hardware_address(std::string_view text) {
    std::string found;
    for_each_line(text, [&](std::string_view line, std::size_t) {
        if (const auto address = after(words(line), "link/ether"); found.empty() && address) {
            found = std::string(*address);
        }
    });
    return found;
}

} // namespace platform
