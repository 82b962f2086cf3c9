// Feeds arbitrary UDP payloads from port 53 to the DNS answer sniffer the way the capture threads
// do: the answer checks, the record walk with its owner names, the question's labels and the
// template lookup, and the address sets of the matching templates. Each record the walk accepts
// must lie inside the payload, and a skipped name must end inside it, after its start. The DNS
// pinger's count of address records reads the same answers: it never exceeds the answer count.
#include "client/ping/dns_reply.h"
#include "client/proxy/dns_answer.h"
#include "client/proxy/domain_name_records.h"
#include "client/proxy/domain_template_tree.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using domain_name_server::SniffedRecord;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A tree of its own per input: the sets would otherwise collect every address ever fuzzed.
DomainTemplateTree<SniffedRecord> make_templates() {
    DomainTemplateTree<SniffedRecord> tree;
    for (const char* name : {"game.example", "*.example", "*.cdn.example", "a", "", "a..b", "x.*.y"}) {
        (void)tree.insert(name);
    }
    return tree;
}

void walk_records(std::span<const std::uint8_t> message) {
    std::optional<std::size_t> offset = dns_answer_section(message);
    if (!offset) {
        return;
    }
    for (std::uint16_t left = dns_answer_count(message); left > 0; --left) {
        const std::optional<DnsRecord> record = dns_read_record(message, *offset);
        if (!record) {
            return;
        }
        check(record->offset == *offset && record->data_offset > record->offset);
        check(record->end() <= message.size());
        const auto address = dns_record_address(message, *record);
        check(!address || record->data_length == (address->is_v4() ? 4 : 16));
        offset = record->end();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A buffer of exactly the payload's size, so any read past it is caught.
    const std::vector<std::uint8_t> payload(data, data + size);
    const std::span<const std::uint8_t> message(payload);

    const DomainTemplateTree<SniffedRecord> templates = make_templates();
    std::vector<std::shared_ptr<SniffedRecord>> records;
    std::size_t credited = 0;
    sniff_dns_answer(
        message,
        [&](const std::vector<std::string>& question) {
            records = templates.find(question);
            return !records.empty();
        },
        [&](const std::vector<std::string>& question, const boost::asio::ip::address& address) {
            for (const std::string& label : question) {
                check(!label.empty());
            }
            for (const auto& record : records) {
                record->add(address);
                check(record->contains(address));
            }
            ++credited;
        });
    check(credited <= dns_answer_count(message));

    walk_records(message);
    check(dns_address_record_count(message) <= dns_answer_count(message));
    // Names start anywhere in a rewritten answer; the first offsets stand for all of them.
    for (std::size_t offset = 0; offset <= std::min<std::size_t>(message.size(), 64); ++offset) {
        const auto end = dns_skip_name(message, offset);
        check(!end || (*end > offset && *end <= message.size()));
    }
    return 0;
}
