#include "platform/module_version.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

std::string module_file_version(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    // The loader names the library by its soname link; the file behind it carries the full version.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(info.dli_fname, nullptr),
                                                               &std::free);
    const std::string_view path =
        resolved ? std::string_view(resolved.get()) : std::string_view(info.dli_fname);
    const std::size_t so = path.rfind(".so.");
    if (so == std::string_view::npos) {
        return {};
    }
    std::vector<std::string_view> numbers;
    std::string_view rest = path.substr(so + 4);
    while (!rest.empty() && numbers.size() < 4) {
        const std::size_t dot = rest.find('.');
        const std::string_view number = rest.substr(0, dot);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
            return {};
        }
        numbers.push_back(number);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    std::string version;
    for (std::size_t i = 0; i < 4; ++i) {
        version += i < numbers.size() ? std::string(numbers[i]) : std::string("0");
        if (i < 3) {
            version += '.';
        }
    }
    return version;
}

} // namespace platform
