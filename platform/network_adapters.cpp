#include "platform/network_adapters.h"

#include "platform/file_io.h"
#include "platform/network_interface_list.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

std::string without_trailing_space(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.pop_back();
    }
    return text;
}

// The device manager's database names the product in "E:KEY=value" lines.
std::string database_property(const std::string& record, std::string_view key) {
    std::string_view rest(record);
    while (!rest.empty()) {
        const auto end = std::min(rest.find('\n'), rest.size());
        const auto line = rest.substr(0, end);
        if (line.size() > key.size() + 3 && line.starts_with("E:") && line.substr(2, key.size()) == key &&
            line[2 + key.size()] == '=') {
            return std::string(line.substr(3 + key.size()));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return {};
}

std::string hardware_address(std::string text) {
    text = without_trailing_space(std::move(text));
    if (text.find_first_not_of("0:") == std::string::npos) {
        return {}; // no address, or an all-zero one
    }
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::vector<NamespaceLink> own_namespace_links() {
    std::vector<NamespaceLink> links;
    for (const auto& listed : system_network_interface_list()->interfaces()) {
        links.push_back({listed.index, listed.name, listed.hardware_address});
    }
    return links;
}

AdapterDirectory::AdapterDirectory(std::filesystem::path net_class_dir, std::filesystem::path database_dir,
                                   NamespaceLinks namespace_links)
    : net_class(std::move(net_class_dir))
    , device_database(std::move(database_dir))
    , links(std::move(namespace_links)) {
}

bool AdapterDirectory::shows(const NamespaceLink& link) const {
    std::string index;
    return read_whole_file(net_class / link.name / "ifindex", index) == 0 &&
           without_trailing_space(index) == std::to_string(link.index);
}

std::optional<std::vector<std::string>> AdapterDirectory::physical_names(std::string& error) const {
    std::error_code ec;
    if (!std::filesystem::is_directory(net_class, ec)) {
        error = net_class.string() + ": " +
                (ec ? platform::system_error_words(ec) : std::string(platform::system_error_words(ENOTDIR)));
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& link : links ? links() : std::vector<NamespaceLink>()) {
        // Only an interface with a device behind it has this link.
        if (shows(link) && std::filesystem::exists(net_class / link.name / "device", ec)) {
            names.push_back(link.name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<PhysicalAdapter> AdapterDirectory::read(const std::string& name, std::string& error) const {
    const auto listed = links ? links() : std::vector<NamespaceLink>();
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const NamespaceLink& link) { return link.name == name; });
    if (found == listed.end()) {
        error = filled(QUORVEL_TRANSLATABLE("platform", "%1: no network device of this network namespace"),
                       {name});
        return std::nullopt;
    }
    return read(*found, error);
}

std::optional<PhysicalAdapter> AdapterDirectory::read(const NamespaceLink& link, std::string& error) const {
    const auto dir = net_class / link.name;
    std::string index;
    if (const int failure = read_whole_file(dir / "ifindex", index); failure != 0) {
        error = link.name + ": ifindex: " + platform::system_error_words(failure);
        return std::nullopt;
    }
    if (without_trailing_space(index) != std::to_string(link.index)) {
        error = filled(
            QUORVEL_TRANSLATABLE("platform", "%1: %2 shows another network namespace's device of that name"),
            {link.name, net_class.string()});
        return std::nullopt;
    }
    PhysicalAdapter adapter{link.name, {}, hardware_address(link.hardware_address)};
    std::string record;
    if (read_whole_file(device_database / ("n" + std::to_string(link.index)), record) == 0) {
        adapter.product = database_property(record, "ID_MODEL_FROM_DATABASE");
        if (adapter.product.empty()) {
            adapter.product = database_property(record, "ID_MODEL");
        }
    }
    if (adapter.product.empty()) {
        std::error_code ec;
        adapter.product = std::filesystem::read_symlink(dir / "device" / "driver", ec).filename().native();
    }
    return adapter;
}

int set_interface_up(const std::string& name, bool up) noexcept {
    ifreq request{};
    if (name.empty() || name.size() >= sizeof request.ifr_name) {
        return ENODEV;
    }
    std::memcpy(request.ifr_name, name.data(), name.size());
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (::ioctl(fd, SIOCGIFFLAGS, &request) != 0) {
        error = errno;
    } else {
        request.ifr_flags =
            static_cast<short>(up ? (request.ifr_flags | IFF_UP) : (request.ifr_flags & ~IFF_UP));
        if (::ioctl(fd, SIOCSIFFLAGS, &request) != 0) {
            error = errno;
        }
    }
    ::close(fd);
    return error;
}

} // namespace platform
