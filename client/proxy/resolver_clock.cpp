#include "client/proxy/resolver_clock.h"

namespace quorvel {

namespace {

class SystemResolverClock final : public ResolverClock {
public:
    Time now() override {
        return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    void wait(Event& event, std::optional<Time> deadline) override {
        if (!deadline) {
            event.wait();
            return;
        }
        const std::chrono::system_clock::time_point until(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(*deadline)));
        (void)event.wait_until(until);
    }
};

} // namespace

std::shared_ptr<ResolverClock> system_resolver_clock() {
    return std::make_shared<SystemResolverClock>();
}

} // namespace quorvel
