#pragma once

#include "client/proxy/relay_pool.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

// The relay pools one turn of the game's datagrams went to. Each is held from its first datagram
// of the turn until the turn ends, so that what the turn read in one batch leaves each pool's
// sockets together (a datagram route's run of one size crossing the stack joined, the rest in one
// `sendmmsg`) instead of a system call a datagram. Only a turn of several datagrams holds: a lone
// datagram, a game's usual tick, leaves as it is served. Used on the I/O thread alone.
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

    // A turn for what one read took: none for a single datagram.
    [[nodiscard]] std::optional<Turn> turn_for(std::size_t datagrams) noexcept {
        if (datagrams > 1) {
            return std::optional<Turn>(std::in_place, *this);
        }
        return std::nullopt;
    }

    // Holds the pool's sends until the turn ends, once a pool; outside a turn nothing is held.
    void hold(const std::shared_ptr<RelayPool>& pool);

private:
    void release_all() noexcept;

    bool open = false;
    std::vector<std::shared_ptr<RelayPool>> held;
};

} // namespace quorvel
