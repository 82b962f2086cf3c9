#include "bench/libquorvel/allocation_count.h"
#include "bench/libquorvel/counting_operator_new.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts the allocations made while a benchmark iteration's body runs (between the framework's
// own bookkeeping), so that a benchmark can show how many its code under test made. Replacing
// the global operators is the one way to see allocations made deep inside that code.
namespace {
using bench_allocations::allocation_count;
using bench_allocations::counting_allocations;

// Counts from construction to destruction; put one at the top of an iteration's body.
struct CountAllocations {
    CountAllocations() noexcept { counting_allocations = true; }
    ~CountAllocations() { counting_allocations = false; }
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
};
} // namespace

namespace libquorvel::proxy_protocol {
namespace {

// Rate counters inverted per item: the benchmark prints seconds per item ("4.1n" = 4.1 ns).
benchmark::Counter per_item(double items_per_iteration) {
    return benchmark::Counter(items_per_iteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Allocations counted since `before`, per iteration.
benchmark::Counter allocations_since(std::size_t before) {
    return benchmark::Counter(static_cast<double>(allocation_count.load() - before),
                              benchmark::Counter::kAvgIterations);
}

// The UDP probe request in its inline area: two integer fields, no allocation.
void BM_AppendUintField(benchmark::State& state) {
    std::array<std::uint8_t, 24> area{};
    Buffer buffer(area);
    std::uint32_t number = 0;
    for (auto _ : state) {
        buffer.resize(0);
        append_uint_field(buffer, field::message_id, message::ping_request);
        append_uint_field(buffer, field::probe_number, ++number);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.counters["time/field"] = per_item(2);
}
BENCHMARK(BM_AppendUintField);

// One data message (message 9) into storage reserved once, as the tunnel writes each packet.
void write_data_message(Buffer& buffer, std::uint64_t number, const std::vector<std::uint8_t>& payload) {
    static constexpr std::array<std::uint8_t, 16> session{1, 2,  3,  4,  5,  6,  7,  8,
                                                          9, 10, 11, 12, 13, 14, 15, 16};
    buffer.resize(0);
    append_uint_field(buffer, field::message_id, message::data);
    append_uint8_field(buffer, field::head_constant, head_constant_value);
    append_bytes_field(buffer, field::session_id, session.data(), session.size());
    append_uint64_field(buffer, field::packet_number, number);
    append_bytes_field(buffer, field::payload, payload.data(), payload.size());
    append_uint8_field(buffer, field::confirmation_requested, 1);
}

// What the dispatcher and the data path read of a data message, the last field at its far end.
constexpr int fields_read = 4;
void read_data_message(BufferView packet) {
    benchmark::DoNotOptimize(read_uint<std::uint32_t>(find_field(packet, field::message_id)));
    benchmark::DoNotOptimize(read_uint<std::uint64_t>(find_field(packet, field::packet_number)));
    benchmark::DoNotOptimize(find_field(packet, field::payload));
    benchmark::DoNotOptimize(read_uint<std::uint8_t>(find_field(packet, field::confirmation_requested)));
}

void BM_AppendDataMessage(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(static_cast<std::size_t>(state.range(0)), 0x5A);
    Buffer buffer;
    buffer.reserve(payload.size() + 64);
    std::uint64_t number = 0;
    const auto allocations_before = allocation_count.load();
    for (auto _ : state) {
        const CountAllocations counted;
        write_data_message(buffer, ++number, payload);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["time/field"] = per_item(6);
    state.counters["allocs/packet"] = allocations_since(allocations_before);
}
BENCHMARK(BM_AppendDataMessage)->Arg(64)->Arg(1200);

void BM_FindField(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(static_cast<std::size_t>(state.range(0)), 0x5A);
    Buffer buffer;
    write_data_message(buffer, 300, payload);
    const auto packet = buffer.view();
    const auto allocations_before = allocation_count.load();
    for (auto _ : state) {
        const CountAllocations counted;
        read_data_message(packet);
    }
    state.counters["time/find"] = per_item(fields_read);
    state.counters["allocs/packet"] = allocations_since(allocations_before);
}
BENCHMARK(BM_FindField)->Arg(64)->Arg(1200);

// A data packet end to end: written, cut out of a receive buffer, read.
void BM_DataPacketRoundTrip(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(1200, 0x5A);
    Buffer packet;
    packet.reserve(payload.size() + 64);
    std::uint64_t number = 0;
    const auto allocations_before = allocation_count.load();
    for (auto _ : state) {
        const CountAllocations counted;
        write_data_message(packet, ++number, payload);
        const auto detection = PacketBuffer::find_complete_packet(packet.view());
        const BufferView whole(packet.data(), detection.packet.size);
        read_data_message(whole);
        PacketBuffer::consume_packet(packet, detection);
    }
    state.counters["allocs/packet"] = allocations_since(allocations_before);
}
BENCHMARK(BM_DataPacketRoundTrip);

} // namespace
} // namespace libquorvel::proxy_protocol
