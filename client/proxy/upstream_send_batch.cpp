#include "client/proxy/upstream_send_batch.h"

#include "client/app/log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace quorvel {

void UpstreamSendBatch::hold(const std::shared_ptr<RelayPool>& pool) {
    if (!open || !pool || std::find(held.begin(), held.end(), pool) != held.end()) {
        return;
    }
    held.push_back(pool);
    pool->hold_sends();
}

void UpstreamSendBatch::release_all() noexcept {
    // Closed first: nothing a release sets off is held any more. The list keeps its room for
    // the next turn.
    open = false;
    for (const auto& pool : held) {
        try {
            pool->release_sends();
        } catch (const std::exception& failure) {
            if (logging_enabled()) {
                log_error(std::string("[Proxy] Cannot send upstream data: ") + failure.what());
            }
        }
    }
    held.clear();
}

} // namespace quorvel
