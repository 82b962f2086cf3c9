#include "helper/helper_record.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <net/if.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view header = "quorvel-helper-record 1";
constexpr const char* installed_folder = "/run/quorvel-helper";
constexpr std::string_view file_prefix = "record-";
// A record holds a few lines per device and route; anything larger is no record of ours.
constexpr std::size_t record_limit = 1 << 20;
// Past this a change is refused, however many a caller asks for: the record must stay one that
// reads, or nothing in it would be undone.
constexpr std::size_t record_write_limit = record_limit / 2;

std::string record_error(const std::string& what, int error) {
    return what + ": " + platform::system_error_words(error);
}

bool valid_name(std::string_view name) {
    return !name.empty() && name.size() < IFNAMSIZ + 16 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

bool valid_gateway(std::string_view text) {
    return !text.empty() && text.size() <= 45 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' ||
               c == ':';
    });
}

// A mark as the helper writes one: hexadecimal digits, with the "0x" or the colons of the form
// the tool that shows the object prints it in, or a decimal number.
bool valid_mark(std::string_view text) {
    return !text.empty() && text.size() <= 32 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == 'x' || c == ':';
    });
}

template <typename Number>
bool number(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() &&
           (text.size() == 1 || text[0] != '0');
}

// A boot id as the kernel writes it: 36 characters of lower-case hexadecimal digits and dashes.
bool valid_boot(std::string_view text) {
    return text.size() == 36 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
           });
}

std::vector<std::string_view> record_words(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = line.find(' ', start);
        result.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) {
            return result;
        }
        start = space + 1;
    }
}

// One entry into `changes`; false for a line that is not exactly one.
bool parse_entry(const std::vector<std::string_view>& word, RecordedChanges& changes) {
    const std::string_view kind = word[0];
    // A setting put back and let go is taken out again: undoing it later would undo what another
    // helper or the administrator set since.
    if (kind == "metric" && word.size() == 5 && word[4] == "-") {
        unsigned index = 0;
        if ((word[1] != "4" && word[1] != "6") || !number(word[2], index) || !valid_gateway(word[3])) {
            return false;
        }
        changes.metrics.erase(std::tuple{word[1] == "6", index, std::string(word[3])});
        return true;
    }
    if (kind == "eee" && word.size() == 3 && valid_name(word[1]) && word[2] == "-") {
        changes.eee.erase(std::string(word[1]));
        return true;
    }
    if (kind == "metric" && word.size() == 6) {
        RecordedMetric metric;
        if ((word[1] != "4" && word[1] != "6") || !number(word[2], metric.interface_index) ||
            !valid_gateway(word[3]) || !number(word[4], metric.original) || !number(word[5], metric.set)) {
            return false;
        }
        metric.ipv6 = word[1] == "6";
        metric.gateway = std::string(word[3]);
        const auto key = std::tuple{metric.ipv6, metric.interface_index, metric.gateway};
        if (const auto known = changes.metrics.find(key); known != changes.metrics.end()) {
            metric.original = known->second.original;
            metric.earlier = std::move(known->second.earlier);
            metric.earlier.insert(known->second.set);
            metric.earlier.erase(metric.set);
        }
        changes.metrics[key] = std::move(metric);
        return true;
    }
    if (kind == "eee" && word.size() == 3 && valid_name(word[1]) && (word[2] == "0" || word[2] == "1")) {
        // The first entry of an interface says how it was before.
        changes.eee.try_emplace(std::string(word[1]), word[2] == "1");
        return true;
    }
    const bool device_kind = kind == "root" || kind == "ingress" || kind == "ifb";
    auto& devices = kind == "root"      ? changes.root_qdiscs
                    : kind == "ingress" ? changes.ingress_qdiscs
                                        : changes.ifb_devices;
    if (device_kind && word.size() == 3 && valid_name(word[1]) && word[2] == "-") {
        devices.erase(std::string(word[1]));
        return true;
    }
    // An older helper wrote no mark: its entry's mark is the empty one, which nothing carries.
    if (device_kind && (word.size() == 2 || (word.size() == 3 && valid_mark(word[2]))) &&
        valid_name(word[1])) {
        devices[std::string(word[1])].insert(word.size() == 3 ? std::string(word[2]) : std::string());
        return true;
    }
    std::uint32_t user = 0;
    if (kind == "table" && word.size() >= 3 && word.size() <= 5 && valid_name(word[1]) &&
        number(word[2], user)) {
        std::uint16_t queue = 0;
        if ((word.size() >= 4 && !number(word[3], queue)) || (word.size() == 5 && !valid_mark(word[4]))) {
            return false;
        }
        changes.tables[std::string(word[1])] =
            RecordedTable{user, word.size() >= 4 ? std::optional(queue) : std::nullopt,
                          word.size() == 5 ? std::string(word[4]) : std::string()};
        return true;
    }
    return false;
}

std::string check_entry_name(const std::string& name) {
    return valid_name(name)
               ? std::string()
               : filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is no name the capture helper records"),
                        {name});
}

// A file of the folder that is exactly a record this identity wrote: open, or why it is refused.
std::variant<Descriptor, std::string> open_record(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return record_error(path.string(), errno);
    }
    const auto acceptable = [](const struct stat& file) -> std::string {
        if (!S_ISREG(file.st_mode)) {
            return QUORVEL_TRANSLATABLE("platform", "not a plain file");
        }
        if (file.st_uid != ::geteuid()) {
            return filled(QUORVEL_TRANSLATABLE("platform", "owned by user %1, not the capture helper's %2"),
                          {std::to_string(file.st_uid), std::to_string(::geteuid())});
        }
        if ((file.st_mode & 07077) != 0) {
            return QUORVEL_TRANSLATABLE("platform", "others may read or write it");
        }
        if (file.st_nlink != 1) {
            return QUORVEL_TRANSLATABLE("platform", "it has other names");
        }
        return {};
    };
    if (auto why = acceptable(status); !why.empty()) {
        return path.string() + ": " + why;
    }
    Descriptor file(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) {
        return record_error(path.string(), errno);
    }
    if (opened.st_ino != status.st_ino || opened.st_dev != status.st_dev) {
        return filled(QUORVEL_TRANSLATABLE("platform", "%1: replaced while it was read"), {path.string()});
    }
    if (auto why = acceptable(opened); !why.empty()) {
        return path.string() + ": " + why;
    }
    return file;
}

std::optional<std::string> read_all(int file) {
    std::string text;
    std::array<char, 8192> buffer{};
    for (off_t at = 0;;) {
        const ssize_t length = ::pread(file, buffer.data(), buffer.size(), at);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length < 0) {
            return std::nullopt;
        }
        if (length == 0) {
            return text;
        }
        text.append(buffer.data(), std::size_t(length));
        at += length;
        if (text.size() > record_limit) {
            return std::nullopt;
        }
    }
}

} // namespace

bool NamespaceId::written_in(const NamespaceId& own) const {
    return device == own.device && inode == own.inode && !of_another_boot(own) &&
           (cookie == 0 || own.cookie == 0 || cookie == own.cookie);
}

std::optional<NamespaceId> own_network_namespace() {
    struct stat status {};
    if (::stat("/proc/self/ns/net", &status) != 0) {
        return std::nullopt;
    }
    NamespaceId own{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), 0, {}};
    // Both or neither: a cookie means nothing without its boot.
    const Descriptor socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    std::uint64_t cookie = 0;
    socklen_t length = sizeof cookie;
    std::ifstream boot_file("/proc/sys/kernel/random/boot_id");
    std::string boot;
    if (socket.get() >= 0 && ::getsockopt(socket.get(), SOL_SOCKET, SO_NETNS_COOKIE, &cookie, &length) == 0 &&
        cookie != 0 && std::getline(boot_file, boot) && valid_boot(boot)) {
        own.cookie = cookie;
        own.boot = boot;
    }
    return own;
}

namespace {

// A default route's entry up to its values: what names it in the record.
std::string metric_entry(bool ipv6, unsigned interface_index, const std::string& gateway) {
    return "metric " + std::string(ipv6 ? "6" : "4") + " " + std::to_string(interface_index) + " " + gateway;
}

} // namespace

std::string recorded_metric_line(const RecordedMetric& metric) {
    return metric_entry(metric.ipv6, metric.interface_index, metric.gateway) + " " +
           std::to_string(metric.original) + " " + std::to_string(metric.set);
}

std::optional<ParsedRecord> parse_helper_record(std::string_view text) {
    // A line without its end is one the helper was ended, or refused, in the middle of writing: its
    // change was never made, and the lines before it stand.
    const std::size_t whole = text.rfind('\n');
    if (whole == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(0, whole);
    ParsedRecord record;
    std::size_t line_number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line_number == 0) {
            if (line != header) {
                return std::nullopt;
            }
        } else if (line_number == 1) {
            const auto word = record_words(line);
            if ((word.size() != 3 && word.size() != 5) || word[0] != "netns" ||
                !number(word[1], record.network.device) || !number(word[2], record.network.inode) ||
                (word.size() == 5 && (!number(word[3], record.network.cookie) || record.network.cookie == 0 ||
                                      !valid_boot(word[4])))) {
                return std::nullopt;
            }
            if (word.size() == 5) {
                record.network.boot = std::string(word[4]);
            }
        } else if (line_number == 2) {
            const auto word = record_words(line);
            if (word.size() != 2 || word[0] != "user" || !number(word[1], record.user)) {
                return std::nullopt;
            }
        } else if (!parse_entry(record_words(line), record.changes)) {
            return std::nullopt;
        }
        ++line_number;
    }
    if (line_number < 3) {
        return std::nullopt;
    }
    return record;
}

std::string check_helper_record_folder(const fs::path& folder) {
    const auto refused = [&](const std::string& why) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper's record folder %1 %2"),
                      {folder.string(), why});
    };
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        return refused(filled(QUORVEL_TRANSLATABLE("platform", "cannot be read: %1"),
                              {platform::system_error_words(errno)}));
    }
    if (!S_ISDIR(status.st_mode)) {
        return refused(QUORVEL_TRANSLATABLE("platform", "is no folder"));
    }
    if (status.st_uid != ::geteuid()) {
        return refused(
            filled(QUORVEL_TRANSLATABLE("platform", "belongs to user %1, not to the capture helper's %2"),
                   {std::to_string(status.st_uid), std::to_string(::geteuid())}));
    }
    if ((status.st_mode & 07077) != 0) {
        return refused(
            QUORVEL_TRANSLATABLE("platform", "is open to others than its owner (it must be mode 0700)"));
    }
    struct stat parent {};
    if (::stat(folder.parent_path().c_str(), &parent) != 0 ||
        (parent.st_uid != 0 && parent.st_uid != ::geteuid()) || (parent.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return refused(QUORVEL_TRANSLATABLE("platform", "is in a folder others may write to"));
    }
    return {};
}

fs::path helper_record_folder_beside_for(const fs::path& program, const std::string& user) {
    return program.parent_path() / (user.empty() ? std::string(helper_record_folder_beside)
                                                 : helper_record_folder_beside + ("-" + user));
}

std::variant<fs::path, std::string> helper_record_folder(const fs::path& installed_helper,
                                                         const std::string& user) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot find its own program: %1"),
                      {platform::system_error_words(error)});
    }
    fs::path folder = installed_folder;
    if (self != installed_helper) {
        folder = helper_record_folder_beside_for(self, user);
        // Made here when missing; its checks decide whether it will do.
        (void)::mkdir(folder.c_str(), 0700);
    }
    if (auto why = check_helper_record_folder(folder); !why.empty()) {
        return why;
    }
    return folder;
}

std::variant<HelperRecord, std::string> HelperRecord::create(const fs::path& folder, std::uint32_t user) {
    const auto network = own_network_namespace();
    if (!network) {
        return filled(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot tell its network namespace: %1"),
            {platform::system_error_words(errno)});
    }
    std::string name = (folder / file_prefix).string() + "XXXXXX";
    Descriptor file(::mkostemp(name.data(), O_CLOEXEC | O_APPEND));
    if (file.get() < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot make its record in %1: %2"),
                      {folder.string(), platform::system_error_words(errno)});
    }
    HelperRecord record(std::move(file), fs::path(name));
    if (::fchmod(record.file.get(), 0600) != 0 || ::flock(record.file.get(), LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        record.remove();
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot hold its record %1: %2"),
                      {name, platform::system_error_words(cause)});
    }
    const std::string known =
        network->cookie != 0 ? " " + std::to_string(network->cookie) + " " + network->boot : "";
    if (auto why = record.write(std::string(header) + "\nnetns " + std::to_string(network->device) + " " +
                                std::to_string(network->inode) + known + "\nuser " + std::to_string(user));
        !why.empty()) {
        record.remove();
        return why;
    }
    return record;
}

HelperRecord::HelperRecord(HelperRecord&& other) noexcept
    : file(std::move(other.file))
    , file_path(std::move(other.file_path))
    , written_once(std::move(other.written_once)) {
}

std::string HelperRecord::write(const std::string& line, bool once, bool taken_out) {
    const std::lock_guard lock(mutex);
    if (file.get() < 0) {
        return QUORVEL_TRANSLATABLE("platform", "the capture helper's record is closed");
    }
    if (once && written_once.contains(line)) {
        return {};
    }
    // One write per entry: a helper that dies midway leaves a line without its end, never half of
    // one that reads.
    struct stat before {};
    if (::fstat(file.get(), &before) != 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot read its record %1: %2"),
                      {file_path.string(), platform::system_error_words(errno)});
    }
    if (std::size_t(before.st_size) + line.size() + 1 > (taken_out ? record_limit : record_write_limit)) {
        return filled(
            QUORVEL_TRANSLATABLE("platform",
                                 "the capture helper's record of its changes has reached its limit of %1 "
                                 "bytes: it makes no more changes until it is started again"),
            {std::to_string(record_write_limit)});
    }
    if (const int failed = write_all(file.get(), line + "\n"); failed != 0) {
        // A full disk or a size limit may have taken part of the line: without it, the entries
        // written after this one still read.
        (void)::ftruncate(file.get(), before.st_size);
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot write its record %1: %2"),
                      {file_path.string(), platform::system_error_words(failed)});
    }
    if (once) {
        written_once.insert(line);
    }
    return {};
}

std::string HelperRecord::metric(const RecordedMetric& metric) {
    if (!valid_gateway(metric.gateway)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is no gateway the capture helper records"),
                      {metric.gateway});
    }
    return write(recorded_metric_line(metric));
}

std::string HelperRecord::eee(const std::string& interface, bool original) {
    if (auto why = check_entry_name(interface); !why.empty()) {
        return why;
    }
    return write("eee " + interface + (original ? " 1" : " 0"), true);
}

std::string HelperRecord::forget(const std::string& entry, std::initializer_list<std::string> written) {
    if (auto why = write(entry + " -", false, true); !why.empty()) {
        return why;
    }
    // Made or changed again, it is written again.
    const std::lock_guard lock(mutex);
    for (const auto& line : written) {
        written_once.erase(line);
    }
    return {};
}

std::string HelperRecord::forget_metric(bool ipv6, unsigned interface_index, const std::string& gateway) {
    if (!valid_gateway(gateway)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is no gateway the capture helper records"),
                      {gateway});
    }
    return forget(metric_entry(ipv6, interface_index, gateway), {});
}

std::string HelperRecord::forget_eee(const std::string& interface) {
    if (auto why = check_entry_name(interface); !why.empty()) {
        return why;
    }
    const std::string entry = "eee " + interface;
    return forget(entry, {entry + " 0", entry + " 1"});
}

std::string HelperRecord::forget_device(const std::string& kind, const std::string& device) {
    if (kind != "root" && kind != "ingress" && kind != "ifb") {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is nothing the capture helper records"),
                      {kind});
    }
    if (auto why = check_entry_name(device); !why.empty()) {
        return why;
    }
    const std::string entry = kind + " " + device;
    if (auto why = forget(entry, {}); !why.empty()) {
        return why;
    }
    // Made again, with the same mark or another, it is written again.
    const std::lock_guard lock(mutex);
    std::erase_if(written_once, [&](const std::string& line) { return line.starts_with(entry + " "); });
    return {};
}

std::string HelperRecord::marked_device(const char* kind, const std::string& device,
                                        const std::string& mark) {
    if (auto why = check_entry_name(device); !why.empty()) {
        return why;
    }
    if (!valid_mark(mark)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is no mark the capture helper gives"), {mark});
    }
    return write(std::string(kind) + " " + device + " " + mark, true);
}

std::string HelperRecord::root_qdisc(const std::string& device, const std::string& mark) {
    return marked_device("root", device, mark);
}

std::string HelperRecord::ingress_qdisc(const std::string& device, const std::string& mark) {
    return marked_device("ingress", device, mark);
}

std::string HelperRecord::ifb_device(const std::string& device, const std::string& mark) {
    return marked_device("ifb", device, mark);
}

std::string HelperRecord::table(const std::string& table, std::uint32_t user, std::uint16_t datagram_queue,
                                const std::string& mark) {
    if (auto why = check_entry_name(table); !why.empty()) {
        return why;
    }
    if (!valid_mark(mark)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is no mark the capture helper gives"), {mark});
    }
    return write("table " + table + " " + std::to_string(user) + " " + std::to_string(datagram_queue) + " " +
                 mark);
}

bool HelperRecord::exists() const noexcept {
    struct stat status {};
    return file.get() >= 0 && ::fstat(file.get(), &status) == 0 && status.st_nlink > 0;
}

std::optional<RecordedChanges> HelperRecord::read() const {
    const auto text = file.get() >= 0 ? read_all(file.get()) : std::nullopt;
    auto parsed = text ? parse_helper_record(*text) : std::nullopt;
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(parsed->changes);
}

void HelperRecord::remove() noexcept {
    const std::lock_guard lock(mutex);
    if (!file_path.empty()) {
        (void)::unlink(file_path.c_str());
    }
    file.close();
}

namespace {

// How many live helpers' records in `folder` are `counted`.
int live_helpers_where(const fs::path& folder, const std::function<bool(const ParsedRecord&)>& counted) {
    int live = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        auto opened = open_record(entry.path());
        const auto* file = std::get_if<Descriptor>(&opened);
        if (file == nullptr || ::flock(file->get(), LOCK_SH | LOCK_NB) == 0) {
            continue; // not a record, or its helper has ended
        }
        // Only the first lines count: a live helper may be writing the rest.
        const auto text = read_all(file->get());
        const std::size_t third = text ? text->find('\n', text->find('\n', text->find('\n') + 1) + 1) : 0;
        const auto parsed = text && third != std::string::npos
                                ? parse_helper_record(std::string_view(*text).substr(0, third + 1))
                                : std::nullopt;
        live += parsed && counted(*parsed) ? 1 : 0;
    }
    return live;
}

std::string duration_text(std::chrono::milliseconds span) {
    return span.count() % 1000 == 0 ? std::to_string(span.count() / 1000) + " s"
                                    : std::to_string(span.count()) + " ms";
}

// The folder, held by one helper at a time while it looks through it or makes its own record;
// nothing when it cannot be held within `limit`, with why. Every helper of every user and
// namespace takes it, and a member may freeze a helper of theirs while it holds it (a control
// group delegated to the user): a wait without end would keep every other user's helper waiting
// with it, each one's program long gone, and none of them ours to end.
std::variant<Descriptor, std::string> hold_record_folder(const fs::path& folder,
                                                         std::chrono::milliseconds limit) {
    Descriptor held(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (held.get() < 0) {
        return filled(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot open its record folder %1: %2"),
            {folder.string(), platform::system_error_words(errno)});
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(held.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return filled(
                QUORVEL_TRANSLATABLE("platform", "the capture helper cannot hold its record folder %1: %2"),
                {folder.string(), platform::system_error_words(errno)});
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return filled(
                QUORVEL_TRANSLATABLE("platform",
                                     "another capture helper has held the record folder %1 for over %2: a "
                                     "helper that is stopped or frozen (as its user's control group "
                                     "may be) keeps it until it goes on; start Quorvel again later"),
                {folder.string(), duration_text(limit)});
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return held;
}

// Undoes and deletes, while the folder is held, the records that helpers of this network namespace
// left when they ended without doing so themselves (a record whose lock nobody holds any more).
// Files that are not such records are left as they are. What could not be undone, the first of
// it, keeps its record for the next look; empty when everything was.
std::string undo_ended_while_held(const fs::path& folder, const RecordUndo& undo) {
    std::vector<std::string> failures;
    const auto network = own_network_namespace();
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error || !network) {
        return filled(
            QUORVEL_TRANSLATABLE("platform",
                                 "what an earlier capture helper changed could not be undone: the capture "
                                 "helper cannot read its record folder %1: %2"),
            {folder.string(), error ? platform::system_error_words(error)
                                    : std::string(QUORVEL_TRANSLATABLE("platform", "no network namespace"))});
    }
    for (const auto& entry : entries) {
        const fs::path path = entry.path();
        auto opened = open_record(path);
        if (std::holds_alternative<std::string>(opened)) {
            continue; // not exactly a record of this identity
        }
        const Descriptor file = std::move(std::get<Descriptor>(opened));
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            // A live helper's, or its supervisor's.
            continue;
        }
        // A supervisor removes its record before it lets go of it: one opened before that and
        // locked after was undone by its own helper's end, and another undo would put back what
        // was set since.
        struct stat held {};
        if (::fstat(file.get(), &held) != 0 || held.st_nlink == 0) {
            continue;
        }
        const auto text = read_all(file.get());
        const auto parsed = text ? parse_helper_record(*text) : std::nullopt;
        if (!parsed || !path.filename().string().starts_with(file_prefix)) {
            continue; // not a record the capture helper writes
        }
        if (parsed->network.of_another_boot(*network)) {
            // What it holds ended with that boot; left, it would never be anyone's to undo.
            (void)::unlink(path.c_str());
            continue;
        }
        if (!parsed->network.written_in(*network)) {
            continue; // another namespace's: undone only there
        }
        auto failed = undo(parsed->changes);
        if (failed.empty()) {
            (void)::unlink(path.c_str());
        }
        failures.insert(failures.end(), failed.begin(), failed.end());
    }
    return failures.empty()
               ? std::string()
               : filled(QUORVEL_TRANSLATABLE(
                            "platform", "what an earlier capture helper changed could not be undone: %1"),
                        {failures.front()});
}

} // namespace

std::string undo_ended_helpers(const fs::path& folder, const RecordUndo& undo,
                               std::chrono::milliseconds folder_limit) {
    const auto held = hold_record_folder(folder, folder_limit);
    if (const auto* why = std::get_if<std::string>(&held)) {
        return *why;
    }
    return undo_ended_while_held(folder, undo);
}

int live_helpers_here(const fs::path& folder) {
    const auto network = own_network_namespace();
    if (!network) {
        return 0;
    }
    return live_helpers_where(
        folder, [&network](const ParsedRecord& record) { return record.network.written_in(*network); });
}

std::variant<HelperRecord, std::string> start_helper_record(const fs::path& folder, std::uint32_t user,
                                                            const RecordUndo& undo,
                                                            std::chrono::milliseconds folder_limit) {
    const auto held = hold_record_folder(folder, folder_limit);
    if (const auto* why = std::get_if<std::string>(&held)) {
        return *why;
    }
    if (auto why = undo_ended_while_held(folder, undo); !why.empty()) {
        return why;
    }
    return HelperRecord::create(folder, user);
}

} // namespace platform
