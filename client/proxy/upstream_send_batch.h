#pragma once

#include "client/proxy/relay_pool.h"

#include <memory>
#include <utility>
#include <vector>

namespace quorvel {

// The relay pools one turn of the game's datagrams went to. Each is held from its first datagram
// of the turn until the turn ends, so that what the turn read in one batch leaves each pool's
// sockets together (a datagram route's queue in one `sendmmsg`) instead of a system call a
// datagram. Used on the I/O thread alone.
class UpstreamSendBatch {
public:
    // Releases what is held when the turn ends. A turn inside a turn is part of it.
    class Turn {
    public:
        explicit Turn(UpstreamSendBatch& batch) noexcept
            : batch(batch)
            , outermost(!std::exchange(batch.open, true)) {}
        ~Turn() {
            if (outermost) {
                batch.release_all();
            }
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        UpstreamSendBatch& batch;
        const bool outermost;
    };

    // Holds the pool's sends until the turn ends, once a pool; outside a turn nothing is held.
    void hold(const std::shared_ptr<RelayPool>& pool);

private:
    void release_all() noexcept;

    bool open = false;
    std::vector<std::shared_ptr<RelayPool>> held;
};

} // namespace quorvel
