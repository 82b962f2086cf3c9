#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct mnl_socket;

// One netfilter user-space queue of this network namespace, read by one thread: the packets the
// ruleset hands to it wait in the kernel until that thread gives each its verdict.
namespace platform {

class NetfilterQueue {
public:
    struct Settings {
        std::uint16_t number = 0;
        // How much of each packet is copied to us.
        std::uint32_t copied_bytes = 0;
        // A full queue lets packets pass rather than dropping them.
        bool fail_open = false;
        // How many packets may wait at most; 0 keeps the kernel's default.
        std::uint32_t max_length = 0;
        // The socket's receive buffer in bytes; 0 keeps the system's default.
        int receive_buffer = 0;
        // Verdicts given by the reading thread go to the kernel together once every packet read
        // in one turn has its answer (or at flush_verdicts()), in the order given: one system
        // call for a burst rather than one per packet. Off where a verdict must have run the
        // packet through the kernel before verdict() returns.
        bool batched_verdicts = false;
    };

    // One queued packet, starting at its IP header, to be answered with verdict(); `hook` is
    // where it was taken (NF_INET_LOCAL_OUT or NF_INET_LOCAL_IN), `mark` its packet mark.
    using Take = std::function<void(std::uint32_t packet_id, unsigned hook,
                                    std::span<const std::uint8_t> packet, std::uint32_t mark)>;

    NetfilterQueue() = default;
    ~NetfilterQueue();
    NetfilterQueue(const NetfilterQueue&) = delete;
    NetfilterQueue& operator=(const NetfilterQueue&) = delete;

    // Binds the queue; empty when done, otherwise why not (nothing stays open then). `taken`, when
    // given, is set when another socket has the queue's number bound already.
    std::string open(const Settings& settings, bool* taken = nullptr);
    void close() noexcept;

    // A descriptor run() watches besides the queue, and what runs when it is readable.
    struct Watch {
        int fd = -1;
        std::function<void()> ready;
    };
    // What run() asks of its caller besides `take`; each may be empty.
    struct Turns {
        std::span<const Watch> watched;
        // Whether more packets may be read now: while not, they wait in the kernel (and beyond
        // the queue's length they pass, as on a full queue).
        std::function<bool()> may_read;
        // After the packets of one turn were taken, before their batched verdicts go.
        std::function<void()> turn_end;
    };

    // Hands every queued packet to `take` until stop(), then those still queued, and returns.
    void run(const Take& take, const Turns& turns = {});
    // Makes run() return once the queue is empty; safe from any thread.
    void stop() noexcept;

    // NF_ACCEPT or NF_DROP for a packet run() handed out, with a new packet mark when not 0.
    // False when it could not be sent; a batched one is sent later, and a failure to send the
    // batch is not seen here (the packets then wait for the kernel's own time-out, as they would
    // after a lost answer).
    bool verdict(std::uint32_t packet_id, std::uint32_t verdict, std::uint32_t mark = 0) noexcept;
    // Sends the batched verdicts given so far on the reading thread; elsewhere it does nothing.
    // For a packet written past the queue that must not overtake the ones already answered.
    void flush_verdicts() noexcept;

private:
    bool send_verdicts() noexcept;
    [[nodiscard]] bool batching_here() const noexcept;

    mnl_socket* socket = nullptr;
    unsigned port_id = 0;
    int stop_fd = -1;
    std::uint16_t number = 0;
    std::uint32_t copied_bytes = 0;
    bool batched_verdicts = false;
    // The verdict messages waiting to go, back to back; the reading thread's own.
    std::vector<char> pending;
};

} // namespace platform
