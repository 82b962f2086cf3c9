#include "platform/loaded_symbols.h"

#include <dlfcn.h>

namespace platform {

void* find_loaded_symbol(const char* module, const char* symbol) noexcept {
    void* handle = ::dlopen(module, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) {
        return nullptr;
    }
    void* address = ::dlsym(handle, symbol);
    // The module stays loaded: this only drops the reference that the look-up took.
    ::dlclose(handle);
    return address;
}

} // namespace platform
