#pragma once

#include <memory>

namespace platform {

// Frees an OpenSSL object with the function given, for a std::unique_ptr that owns it.
template <auto Free>
struct OpenSslFree {
    template <typename T>
    void operator()(T* object) const noexcept {
        Free(object);
    }
};

template <typename T, auto Free>
using OpenSslPtr = std::unique_ptr<T, OpenSslFree<Free>>;

} // namespace platform
