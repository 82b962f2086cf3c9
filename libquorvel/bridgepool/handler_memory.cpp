#include "libquorvel/bridgepool/handler_memory.h"

#include <new>

namespace libquorvel {

void* HandlerMemory::allocate(std::size_t size, std::size_t alignment) {
    if (!taken && size <= storage.size() && alignment <= alignof(std::max_align_t)) {
        taken = true;
        return storage.data();
    }
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        return ::operator new(size, std::align_val_t(alignment));
    }
    return ::operator new(size);
}

void HandlerMemory::deallocate(void* pointer, std::size_t alignment) noexcept {
    if (pointer == storage.data()) {
        taken = false;
    } else if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        ::operator delete(pointer, std::align_val_t(alignment));
    } else {
        ::operator delete(pointer);
    }
}

} // namespace libquorvel
