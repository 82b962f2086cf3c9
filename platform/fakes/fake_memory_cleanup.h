#pragma once

#include "platform/memory_cleanup.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Records what the cleanup asked for and changes nothing; a hook may act in the middle of a
// process pass (on the pass's thread).
class FakeMemoryCleanup final : public MemoryCleanup {
public:
    bool page_out_supported = true;
    std::function<int(std::uint32_t pid)> on_page_out;

    [[nodiscard]] bool can_page_out() const override { return page_out_supported; }
    int page_out(std::uint32_t pid) override {
        record("page out " + std::to_string(pid));
        return on_page_out ? on_page_out(pid) : 0;
    }
    int drop_caches(int what) override {
        record("drop caches " + std::to_string(what));
        return 0;
    }
    void sync() override { record("sync"); }
    int compact_memory() override {
        record("compact");
        return 0;
    }

    [[nodiscard]] std::vector<std::string> calls() const {
        const std::lock_guard lock(mutex);
        return recorded;
    }

private:
    void record(std::string call) {
        const std::lock_guard lock(mutex);
        recorded.push_back(std::move(call));
    }

    mutable std::mutex mutex;
    std::vector<std::string> recorded;
};

} // namespace platform
