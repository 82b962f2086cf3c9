#pragma once

#include "libquorvel/api/export.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace libquorvel {

// Detects overlapping use of a shared value: any number of readers, or one writer, at a time.
// It never waits: a conflicting access throws std::logic_error instead, so misuse shows up as a
// clear failure rather than as a torn read.
struct QUORVEL_API ReferenceGuard {
    // How many readers hold the value now.
    std::atomic<std::uint64_t> immutable_count{0};
    // Whether a writer holds the value.
    std::atomic<bool> mutable_taken{false};

    // Throws "Mutable reference has been already taken." while a writer holds the value.
    void take_immutable();
    void release_immutable() noexcept;
    // Throws "Mutable reference has been already taken." while another writer holds the value,
    // and "Not allowed to take mutable reference when there is an immutable one." while a
    // reader does; either way the guard is left as it was.
    void take_mutable();
    void release_mutable() noexcept;
};

// A value behind a ReferenceGuard, reached only through the scoped references below.
template <typename T>
class Guarded {
public:
    template <typename Value, void (ReferenceGuard::*release)() noexcept>
    class Reference {
    public:
        Reference(ReferenceGuard& guard, Value& value) noexcept : guard(&guard), value(&value) {}
        Reference(Reference&& other) noexcept
            : guard(std::exchange(other.guard, nullptr))
            , value(other.value) {}
        Reference(const Reference&) = delete;
        Reference& operator=(const Reference&) = delete;
        Reference& operator=(Reference&&) = delete;
        ~Reference() {
            if (guard != nullptr) {
                (guard->*release)();
            }
        }

        Value& operator*() const noexcept { return *value; }
        Value* operator->() const noexcept { return value; }

    private:
        ReferenceGuard* guard;
        Value* value;
    };
    using ImmutableReference = Reference<const T, &ReferenceGuard::release_immutable>;
    using MutableReference = Reference<T, &ReferenceGuard::release_mutable>;

    Guarded() = default;
    explicit Guarded(T initial) : value(std::move(initial)) {}

    [[nodiscard]] ImmutableReference read() const {
        guard.take_immutable();
        return ImmutableReference(guard, value);
    }
    [[nodiscard]] MutableReference write() {
        guard.take_mutable();
        return MutableReference(guard, value);
    }
    [[nodiscard]] const ReferenceGuard& get_guard() const noexcept { return guard; }

private:
    mutable ReferenceGuard guard;
    T value{};
};

} // namespace libquorvel
