#include "platform/module_version.h"

#include "platform/machine_info.h"

#include <dlfcn.h>

namespace platform {

std::string module_file_version(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    // The loader names the library by its soname link; the file behind it carries the full version.
    const auto version = shared_library_version(info.dli_fname);
    if (!version) {
        return {};
    }
    const auto& v = *version;
    return std::to_string(v[0]) + '.' + std::to_string(v[1]) + '.' + std::to_string(v[2]) + '.' +
           std::to_string(v[3]);
}

} // namespace platform
