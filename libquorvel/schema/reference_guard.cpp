#include "libquorvel/schema/reference_guard.h"

#include <stdexcept>

namespace libquorvel {

namespace {
constexpr const char* mutable_taken_text = "Mutable reference has been already taken.";
}

void ReferenceGuard::take_immutable() {
    // Counting first and checking after closes the window in which a writer could slip in
    // between a reader's check and its count.
    immutable_count.fetch_add(1);
    if (mutable_taken.load()) {
        immutable_count.fetch_sub(1);
        throw std::logic_error(mutable_taken_text);
    }
}

void ReferenceGuard::release_immutable() noexcept {
    immutable_count.fetch_sub(1);
}

void ReferenceGuard::take_mutable() {
    if (mutable_taken.exchange(true)) {
        throw std::logic_error(mutable_taken_text);
    }
    if (immutable_count.load() != 0) {
        mutable_taken.store(false);
        throw std::logic_error("Not allowed to take mutable reference when there is an immutable one.");
    }
}

void ReferenceGuard::release_mutable() noexcept {
    mutable_taken.store(false);
}

} // namespace libquorvel
