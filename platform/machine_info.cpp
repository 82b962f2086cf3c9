#include "platform/machine_info.h"

#include "platform/file_io.h"

#include <charconv>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace platform {
namespace {

std::string first_line(const std::filesystem::path& file) {
    std::string text;
    if (read_whole_file(file, text) != 0) {
        return {};
    }
    text.resize(std::min(text.find('\n'), text.size()));
    return text;
}

} // namespace

std::string hypervisor_vendor() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    // Leaf 1 says whether a hypervisor is present (ECX bit 31); its own leaf names it, in the
    // register order EBX, ECX, EDX.
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 || (ecx & (1U << 31)) == 0) {
        return {};
    }
    __cpuid(0x40000000, eax, ebx, ecx, edx);
    char vendor[13] = {};
    std::memcpy(vendor, &ebx, 4);
    std::memcpy(vendor + 4, &ecx, 4);
    std::memcpy(vendor + 8, &edx, 4);
    return std::string(vendor, 12);
#else
    return {};
#endif
}

MachineIdentity machine_identity(const std::filesystem::path& dmi_root) {
    return {first_line(dmi_root / "product_name"), first_line(dmi_root / "sys_vendor")};
}

std::optional<std::array<unsigned, 4>> shared_library_version(const std::filesystem::path& file) {
    std::error_code ec;
    const auto real = std::filesystem::canonical(file, ec);
    if (ec) {
        return std::nullopt;
    }
    const std::string name = real.filename().native();
    const auto marker = name.find(".so.");
    if (marker == std::string::npos) {
        return std::nullopt;
    }
    std::array<unsigned, 4> version{};
    std::string_view rest = std::string_view(name).substr(marker + 4);
    for (std::size_t part = 0; part < version.size(); ++part) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), version[part]);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (rest.empty()) {
            return version;
        }
        if (rest.front() != '.') {
            return std::nullopt;
        }
        rest.remove_prefix(1);
    }
    return std::nullopt; // more than four parts
}

} // namespace platform
