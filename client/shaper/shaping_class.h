#pragma once

#include "client/shaper/shaping_types.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvel {

class App;

// One application as the shaper shapes it, always held by shared pointer. Its classid and owner
// never change; its flows change only under the shaper's class lock; the rest is read and
// written without it, from the driver's callback threads too.
class ShapingClass {
public:
    // A rule read and written whole. It is wider than a lock-free atomic, so a short lock stands
    // in for one.
    class AtomicRule {
    public:
        [[nodiscard]] ShapingRule load() const {
            const std::lock_guard lock(mutex);
            return value;
        }
        void store(const ShapingRule& rule) {
            const std::lock_guard lock(mutex);
            value = rule;
        }

    private:
        mutable std::mutex mutex;
        ShapingRule value;
    };

    ShapingClass(QString classid, std::int32_t ownerPid) : classid(std::move(classid)), ownerPid(ownerPid) {}
    ShapingClass(const ShapingClass&) = delete;
    ShapingClass& operator=(const ShapingClass&) = delete;

    [[nodiscard]] ShapingPolicy policy() const { return rule.load().policy; }

    // An executable's full path, or "@winapp".
    const QString classid;
    // The process whose path gave the classid.
    const std::int32_t ownerPid;
    AtomicRule rule;
    // The shaping activity the limits of ruleHandle were last computed for.
    std::atomic<bool> appliedActive{false};
    // The class's game is being optimised: its flows are counted, never limited.
    std::atomic<bool> optimized{false};
    std::atomic<std::uint32_t> ruleHandle{0};
    // Unlimited; only counts.
    std::atomic<std::uint32_t> monitorHandle{0};
    std::atomic<std::int32_t> proxiedFlows{0};
    // The game of the proxied flows; null until one is seen.
    std::atomic<App*> app{nullptr};
    std::vector<FlowKey> flows;

    // Serialises the creation, replacement and deletion of the two handles, which the driver's
    // threads may race for on a new class; taken after the shaper's class lock, never before.
    std::mutex handlesMutex;
    // Set, under handlesMutex, once the class has left the shaper: no handle is created for it
    // any more, as nothing would delete it.
    bool retired = false;
};

} // namespace quorvel
