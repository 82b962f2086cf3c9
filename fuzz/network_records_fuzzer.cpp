// Feeds arbitrary bytes to every record the library builds from the service's initial data and
// remote pings: the records must either build or refuse with an exception, and what builds must
// hold its invariants (address membership as a plain scan says, ping tables clamped).
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/schema/remote_pings.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using namespace libquorvel;
namespace pb = Quorvel_WebService_Protocol_L2;

// Addresses to ask about: every range's first and last address and their neighbours, and
// words taken from the input.
std::vector<std::uint32_t> probes_for(const std::vector<QUORVEL_IP_RANGE>& ranges, const std::uint8_t* data,
                                      std::size_t size) {
    std::vector<std::uint32_t> probes;
    for (const QUORVEL_IP_RANGE& range : ranges) {
        // The subnet may have host bits set, so both edges are derived with the mask: 0x0A000005
        // with mask 0xFFFFFF00 gives 0x0A000000 and 0x0A0000FF. Neighbours wrap around, so the one
        // below 0 is 0xFFFFFFFF.
        for (const std::uint32_t edge : {range.subnet & range.mask, range.subnet | ~range.mask}) {
            probes.insert(probes.end(), {edge - 1, edge, edge + 1});
        }
    }
    // The cap of 256 holds back only words from the input; the six probes of each range are all
    // kept, however many ranges there are.
    for (std::size_t at = 0; at + 4 <= size && probes.size() < 256; at += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, data + at, 4);
        probes.push_back(word);
    }
    return probes;
}

// The plain reference answer that the group's lookup is compared with. A zero mask matches every
// address, and an empty list matches none.
bool scan(const std::vector<QUORVEL_IP_RANGE>& ranges, std::uint32_t address) {
    for (const QUORVEL_IP_RANGE& range : ranges) {
        if ((address & range.mask) == (range.subnet & range.mask)) {
            return true;
        }
    }
    return false;
}

void check_ip_group(const std::uint8_t* data, std::size_t size) {
    std::vector<QUORVEL_IP_RANGE> scratch;
    try {
        // The constructor also receives scratch, and the ranges found there afterwards serve both
        // as the source of probes and as the reference. Only a std::runtime_error counts as a
        // refusal; another exception ends the run.
        const IpGroup group(pb::IpGroup(), data, size, scratch);
        for (const std::uint32_t address : probes_for(scratch, data, size)) {
            if (group.owns_ipv4(address) != scan(scratch, address)) {
                __builtin_trap();
            }
        }
    } catch (const std::runtime_error&) {
    }
}

void check_datacenter(const std::uint8_t* data, std::size_t size) {
    // The parse result is ignored on purpose of coverage: the constructor also has to cope with a
    // message that was filled only in part.
    pb::DataCenter message;
    (void)message.ParseFromArray(data, static_cast<int>(size));
    std::vector<QUORVEL_IP_RANGE> scratch;
    try {
        const Datacenter datacenter(message, data, size, scratch);
        if (datacenter.id.value <= 0 || datacenter.city_id <= 0) {
            __builtin_trap();
        }
    } catch (const std::runtime_error&) {
    }
}

void check_remote_pings(const std::uint8_t* data, std::size_t size) {
    pb::RemotePings3 message;
    if (!message.ParseFromArray(data, static_cast<int>(size))) {
        return;
    }
    const RemotePings pings(message);
    const auto bridges = pings.bridge_to_bridge.read();
    for (const auto& [source, targets] : *bridges) {
        for (const auto& [target, ping] : targets) {
            // A ping of 2147483647 still passes, while 2147483648 would trap.
            if (source.value < 0 || target.value < 0 || ping > std::numeric_limits<std::int32_t>::max()) {
                __builtin_trap();
            }
        }
    }
}

void check_servers(const std::uint8_t* data, std::size_t size) {
    const auto length = static_cast<std::uint32_t>(size);
    // Each record has its own try block, so a refusal by one does not keep the next from being
    // built.
    try {
        (void)FinalServer(data, length);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)BridgeServer(data, length, 0x4C4E).describe_address();
    } catch (const std::runtime_error&) {
    }
    // Built with empty maps, so no server or datacenter the message names can be found in them. No
    // try block surrounds this, so an exception here ends the run.
    pb::App app;
    if (app.ParseFromArray(data, static_cast<int>(size))) {
        (void)App(&app, FinalServerMap{}, DatacenterMap{});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The limit of 1,048,576 bytes also keeps the casts of size to int and to 32 bits lossless in
    // the checks below.
    if (size > 1 << 20) {
        return 0;
    }
    check_ip_group(data, size);
    check_datacenter(data, size);
    check_remote_pings(data, size);
    check_servers(data, size);
    return 0;
}
