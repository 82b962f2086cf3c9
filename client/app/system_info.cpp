#include "client/app/system_info.h"

#include "client/app/wmi_client.h"
#include "platform/machine_info.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvel {
namespace {

std::string lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

QString security_product(const char* query, const platform::wmi::Connector& connector) {
    WmiClient client(u"ROOT\\SecurityCenter2", connector);
    return QString::fromStdU16String(client.query_string_ascii(query, u"displayName"));
}

} // namespace

std::string file_version(std::u16string_view path) {
    const auto version =
        platform::shared_library_version(QString::fromStdU16String(std::u16string(path)).toStdString());
    if (!version) {
        return {};
    }
    return (boost::format("%1%.%2%.%3%.%4%") % (*version)[0] % (*version)[1] % (*version)[2] % (*version)[3])
        .str();
}

QString file_product_name(std::u16string_view) {
    return {};
}

char16_t system_drive_letter() {
    return 0;
}

QString antivirus_product_name(const platform::wmi::Connector& connector) {
    return security_product("SELECT displayName FROM AntiVirusProduct", connector);
}

QString firewall_product_name(const platform::wmi::Connector& connector) {
    return security_product("SELECT displayName FROM FirewallProduct", connector);
}

QString antivirus_product_name() {
    return antivirus_product_name(platform::wmi::connect);
}

QString firewall_product_name() {
    return firewall_product_name(platform::wmi::connect);
}

bool is_64bit_os() {
    return true;
}

std::uint32_t virtual_machine_test(std::string_view hypervisor_vendor, std::string_view model,
                                   std::string_view manufacturer) {
    constexpr std::array<std::string_view, 3> signatures{"Microsoft Hv", "VMwareVMware", "XenVMMXenVMM"};
    if (std::find(signatures.begin(), signatures.end(), hypervisor_vendor) != signatures.end()) {
        return vm_hypervisor_signature;
    }
    const auto model_text = lower(model);
    if (model_text.find("virtualbox") != std::string::npos) {
        return vm_virtualbox_model;
    }
    const auto maker = lower(manufacturer);
    if (maker.find("microsoft") != std::string::npos && model_text.find("virtual") != std::string::npos) {
        return vm_vendor;
    }
    return maker.find("vmware") != std::string::npos ? vm_vendor : vm_none;
}

std::uint32_t is_virtual_machine() {
    const auto identity = platform::machine_identity();
    return virtual_machine_test(platform::hypervisor_vendor(), identity.model, identity.manufacturer);
}

} // namespace quorvel
