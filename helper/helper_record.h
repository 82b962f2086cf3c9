#pragma once

#include "platform/posix_io.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

// What the capture helper changes on the machine beyond its program's own sockets, written to a
// record before each change is made: a file that only the helper's identity can write, in a folder
// of its own, locked by the helper for as long as it or its supervisor lives. Whatever ends the
// helper, the record outlives it, and its supervisor, or the next helper started in the same
// network namespace, undoes what it holds before serving anyone. A record that is not exactly one
// the helper writes (another owner, a wider mode, a link, a line that does not read) is never acted
// on; a last line cut short is an entry whose change was never made, and is left out.
namespace platform {

// The folder of the records of a helper started from anywhere but its installed place, beside its
// program.
inline constexpr const char* helper_record_folder_beside = "quorvel-helper-records";

// That folder for a helper given `user` (empty: root's own): each identity's records apart, as
// one may not read another's.
[[nodiscard]] std::filesystem::path helper_record_folder_beside_for(const std::filesystem::path& program,
                                                                    const std::string& user);

// A default route's metric, as it was before the helper's first change and as the helper last
// set it.
struct RecordedMetric {
    bool ipv6 = false;
    unsigned interface_index = 0;
    std::string gateway;
    std::uint32_t original = 0;
    std::uint32_t set = 0;
    // The ones it set before the last, since the first original: each line is written before its
    // change, which is a new route added before the old one goes, so a helper killed in the middle
    // of a change left the route at the one it set before, or at both.
    std::set<std::uint32_t> earlier;
    bool operator==(const RecordedMetric&) const = default;
};

// An nftables table of the capture: the user it captures for, the datagram queue its last run
// bound, whose mark that run's steered flows' entries carry (the runs before it forgot theirs as
// they ended), and the mark in the table's comment; no queue and no mark in a record of an older
// helper, which did not say.
struct RecordedTable {
    std::uint32_t user = 0;
    std::optional<std::uint16_t> datagram_queue;
    std::string mark;
    bool operator==(const RecordedTable&) const = default;
};

// Objects by name, each with the marks the helper gave what it made under that name (one per
// making; the empty mark in a record of an older helper, which gave none, and which no object
// carries).
using MarkedObjects = std::map<std::string, std::set<std::string>>;

// Everything one record holds, the latest entry of each thing winning (a metric keeps the first
// original it was recorded with).
struct RecordedChanges {
    std::map<std::tuple<bool, unsigned, std::string>, RecordedMetric> metrics;
    // Energy-Efficient Ethernet by interface: whether it was on before.
    std::map<std::string, bool> eee;
    // The devices the helper gave a root qdisc of its own, and an ingress qdisc, with the marks of
    // those qdiscs: an htb root's default class, an ingress qdisc's filter block.
    MarkedObjects root_qdiscs;
    MarkedObjects ingress_qdiscs;
    // The ifb devices it made, with their hardware addresses.
    MarkedObjects ifb_devices;
    // The nftables tables it made.
    std::map<std::string, RecordedTable> tables;
    bool operator==(const RecordedChanges&) const = default;
};

// The network namespace a record was written in: a change of one namespace is never undone in
// another. The kernel gives a freed namespace's inode number to the next one it makes, so a record
// also names the namespace's cookie, which no other namespace of the boot has, and the boot (a
// record of an older helper names neither, and is matched by its inode alone).
struct NamespaceId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // 0 and empty where unknown.
    std::uint64_t cookie = 0;
    std::string boot;
    bool operator==(const NamespaceId&) const = default;
    // Whether a record written in `this` namespace was written in `own` (nothing the older helper
    // did not write is compared).
    [[nodiscard]] bool written_in(const NamespaceId& own) const;
    // Whether it was written in an earlier boot, whose changes are gone with it.
    [[nodiscard]] bool of_another_boot(const NamespaceId& own) const {
        return !boot.empty() && !own.boot.empty() && boot != own.boot;
    }
};
[[nodiscard]] std::optional<NamespaceId> own_network_namespace();

// The text of one entry, and a record's whole text read back; nothing for a text that is not
// exactly what the helper writes.
[[nodiscard]] std::string recorded_metric_line(const RecordedMetric& metric);
struct ParsedRecord {
    NamespaceId network;
    // The user the helper acted for.
    std::uint32_t user = 0;
    RecordedChanges changes;
};
[[nodiscard]] std::optional<ParsedRecord> parse_helper_record(std::string_view text);

// The folder of this helper's records: /run/quorvel-helper for the installed helper (at
// `installed_helper`; the package makes the folder), else "quorvel-helper-records" beside the
// helper ("quorvel-helper-records-USER" for one given a user), made when missing. It must belong to
// the process's effective user, with no right for anyone else, in a folder only its owner or the
// superuser may write; otherwise why not.
[[nodiscard]] std::variant<std::filesystem::path, std::string>
helper_record_folder(const std::filesystem::path& installed_helper, const std::string& user = {});
// The same checks for a given folder, which is never made.
[[nodiscard]] std::string check_helper_record_folder(const std::filesystem::path& folder);

class HelperRecord {
public:
    // A new record in `folder` of a helper acting for `user`, locked until this and every copy of
    // its descriptor (a supervisor forked after it) are gone; or why it cannot be made.
    [[nodiscard]] static std::variant<HelperRecord, std::string> create(const std::filesystem::path& folder,
                                                                        std::uint32_t user);
    HelperRecord(HelperRecord&& other) noexcept;
    HelperRecord& operator=(HelperRecord&&) = delete;
    HelperRecord(const HelperRecord&) = delete;
    ~HelperRecord() = default;

    // Each writes its entry at once, before the change is made: empty when written, else why not
    // (the change must then not be made). Thread-safe.
    [[nodiscard]] std::string metric(const RecordedMetric& metric);
    [[nodiscard]] std::string eee(const std::string& interface, bool original);
    // Each takes an entry out again, written once the setting is back as it was and before it is
    // let go to other helpers.
    [[nodiscard]] std::string forget_metric(bool ipv6, unsigned interface_index, const std::string& gateway);
    [[nodiscard]] std::string forget_eee(const std::string& interface);
    // What is about to be made, with the mark it is made with.
    [[nodiscard]] std::string root_qdisc(const std::string& device, const std::string& mark);
    [[nodiscard]] std::string ingress_qdisc(const std::string& device, const std::string& mark);
    [[nodiscard]] std::string ifb_device(const std::string& device, const std::string& mark);
    // A root or ingress qdisc, or an ifb device, removed: `kind` is "root", "ingress" or "ifb".
    [[nodiscard]] std::string forget_device(const std::string& kind, const std::string& device);
    [[nodiscard]] std::string table(const std::string& table, std::uint32_t user,
                                    std::uint16_t datagram_queue, const std::string& mark);

    // Whether the file is still there (nothing has removed it).
    [[nodiscard]] bool exists() const noexcept;
    // What it holds now.
    [[nodiscard]] std::optional<RecordedChanges> read() const;
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return file_path; }
    // Deletes the file: nothing is left to undo.
    void remove() noexcept;

private:
    HelperRecord(platform::Descriptor file, std::filesystem::path path) noexcept
        : file(std::move(file))
        , file_path(std::move(path)) {}
    // `once`: the line says the same wherever it stands (a device made, how a setting was first),
    // so a copy of a line already written is left out. `taken_out`: the line takes an entry out
    // again, and is written past the limit of changes, up to what is read back: each follows a
    // change the record took, none is made past that limit, and one refused would leave its entry
    // to be undone over what another helper or the administrator set since.
    [[nodiscard]] std::string write(const std::string& line, bool once = false, bool taken_out = false);
    // Writes that `kind` (root, ingress, ifb) is about to be made on `device` with `mark`.
    [[nodiscard]] std::string marked_device(const char* kind, const std::string& device,
                                            const std::string& mark);
    // Writes `entry` taken back, and forgets that the lines `written` were written once.
    [[nodiscard]] std::string forget(const std::string& entry, std::initializer_list<std::string> written);

    platform::Descriptor file; // qualified: some files keep a Descriptor of their own
    std::filesystem::path file_path;
    std::mutex mutex;
    std::set<std::string> written_once;
};

// Undoes what a record holds, each change only where the machine still shows it as the helper
// left it and no live owner holds it. Returns what could not be undone, one line each.
using RecordUndo = std::function<std::vector<std::string>(const RecordedChanges&)>;

// How long a helper waits for the folder another helper holds before it gives up, with why: well
// within the time the program waits for its helper's first answer, so that the answer says it.
inline constexpr std::chrono::milliseconds record_folder_limit{10'000};

// What the ended helpers of this namespace left, undone while the folder is held; why not, when
// some of it could not be or the folder was not had within `folder_limit`. For a helper that runs
// on: one ended since it started, both its halves at once, left its settings changed and held by no
// one.
[[nodiscard]] std::string undo_ended_helpers(const std::filesystem::path& folder, const RecordUndo& undo,
                                             std::chrono::milliseconds folder_limit = record_folder_limit);

// How many helpers of this network namespace live now, by their records in `folder`: the
// connections of a service killed a moment ago may still be ending.
[[nodiscard]] int live_helpers_here(const std::filesystem::path& folder);

// A starting helper's record, made while it holds the folder (an flock on it): first what the
// ended helpers of this namespace left is undone, then its user's live helpers are counted. Held
// throughout, so that no other helper's look through the folder takes the new record's lock
// between its making and its holding, and no two look at once. Nothing, with why, when the undo
// fails, the folder is not had within `folder_limit` or the record cannot be made. (How many
// helpers one user runs at once is the service's to bound, as it accepts.)
[[nodiscard]] std::variant<HelperRecord, std::string>
start_helper_record(const std::filesystem::path& folder, std::uint32_t user, const RecordUndo& undo,
                    std::chrono::milliseconds folder_limit = record_folder_limit);

} // namespace platform
