#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace testing_support {

// What a path does to the packets that cross it, decided packet by packet from a seeded
// generator, so that a run with the same seed and the same traffic sees the same faults.
struct ImpairmentSettings {
    // Probabilities from 0 to 1.
    double drop = 0;
    double duplicate = 0;
    double reorder = 0;
    // Every packet waits `delay` plus a uniform share of `jitter`.
    std::chrono::milliseconds delay{0};
    std::chrono::milliseconds jitter{0};
    // A reordered packet waits for the next packet to overtake it, or at most this long.
    std::chrono::milliseconds reorder_hold{200};
    // On a byte stream a lost segment shows up as this much extra wait for it and everything
    // behind it, as a retransmission would cause.
    std::chrono::milliseconds loss_stall{200};
    std::uint64_t seed = 1;

    [[nodiscard]] bool active() const noexcept {
        return drop > 0 || duplicate > 0 || reorder > 0 || delay.count() > 0 || jitter.count() > 0;
    }
};

// The fate of one packet.
struct ImpairmentVerdict {
    bool drop = false;
    bool duplicate = false;
    bool reorder = false;
    std::chrono::milliseconds delay{0};
};

// The seeded sequence of verdicts. Uses only the generator's raw output (whose sequence the
// standard fixes), not the library's distributions, so schedules repeat across toolchains.
class ImpairmentSchedule {
public:
    explicit ImpairmentSchedule(const ImpairmentSettings& settings);
    [[nodiscard]] ImpairmentVerdict next();

private:
    [[nodiscard]] double uniform();

    ImpairmentSettings settings;
    std::mt19937_64 generator;
};

// Carries packets through a schedule on an I/O context: each packet is a delivery function, run
// once (twice when duplicated, never when dropped) when its time comes. Datagrams may overtake
// each other (jitter, reordering); a stream keeps its order and turns losses into stalls.
class ImpairedPath {
public:
    enum class Kind : std::uint8_t { datagrams, stream };

    ImpairedPath(boost::asio::any_io_executor executor, Kind kind);
    ~ImpairedPath();
    ImpairedPath(const ImpairedPath&) = delete;
    ImpairedPath& operator=(const ImpairedPath&) = delete;

    // Restarts the schedule from its seed. Packets already on their way keep their times.
    void configure(const ImpairmentSettings& settings);
    // False when the schedule drops the packet outright (a datagram path's loss).
    bool push(std::function<void()> deliver);

private:
    struct Pending {
        std::function<void()> deliver;
        bool reordered = false;
    };
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, std::uint64_t>;

    void enqueue(Clock::time_point at, std::function<void()> deliver, bool reordered);
    void arm();
    void release_due();

    Kind kind;
    ImpairmentSettings settings;
    std::unique_ptr<ImpairmentSchedule> schedule;
    std::map<Key, Pending> queue;
    std::uint64_t sequence = 0;
    Clock::time_point last_release{};
    boost::asio::steady_timer timer;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace testing_support
