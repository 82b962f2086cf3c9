#include "platform/network_adapters.h"

#include "platform/file_io.h"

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

AdapterDirectory::AdapterDirectory(std::filesystem::path net_class_dir, std::filesystem::path database_dir)
    : net_class(std::move(net_class_dir))
    , device_database(std::move(database_dir)) {
}

std::optional<std::vector<std::string>> AdapterDirectory::physical_names(std::string& error) const {
    std::error_code ec;
    std::filesystem::directory_iterator entries(net_class, ec);
    if (ec) {
        error = net_class.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        // Only an interface with a device behind it has this link.
        if (std::filesystem::exists(entry.path() / "device", ec)) {
            names.push_back(entry.path().filename().native());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<PhysicalAdapter> AdapterDirectory::read(const std::string& name, std::string& error) const {
    const auto dir = net_class / name;
    std::string address;
    std::string index;
    if (const int failure = read_whole_file(dir / "address", address); failure != 0) {
        error = name + ": address: " + std::strerror(failure);
        return std::nullopt;
    }
    if (const int failure = read_whole_file(dir / "ifindex", index); failure != 0) {
        error = name + ": ifindex: " + std::strerror(failure);
        return std::nullopt;
    }
    PhysicalAdapter adapter{name, {}, hardware_address(std::move(address))};
    std::string record;
    if (read_whole_file(device_database / ("n" + without_trailing_space(index)), record) == 0) {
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
