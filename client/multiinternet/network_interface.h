#pragma once

#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace libquorvel {
struct NetworkInterface;
}

namespace platform {
struct ListedInterface;
}

namespace quorvel {

// A QObject held by shared ownership whose last release leaves the deletion to the event loop, so
// that a holder may let it go from inside one of the object's own signals.
template <typename T>
[[nodiscard]] std::shared_ptr<T> make_shared_qobject() {
    return std::shared_ptr<T>(new T, [](T* object) { object->deleteLater(); });
}

// IPv6 fe80::/10 or IPv4 169.254.0.0/16: never a way out of the local link.
[[nodiscard]] inline bool is_link_local_address(const boost::asio::ip::address& address) noexcept {
    if (address.is_v6()) {
        return address.to_v6().is_link_local();
    }
    return (address.to_v4().to_uint() & 0xFFFF0000U) == 0xA9FE0000U;
}

// Whether a link may be a connection to the Internet: never loopback, whatever addresses it
// holds, nor the device the shaper makes for a shaped link's download direction.
[[nodiscard]] bool is_internet_candidate(const platform::ListedInterface& listed) noexcept;

// One local address that discovery accepted for an interface.
struct InterfaceAddress {
    boost::asio::ip::address address;
    // A connection bound to it reached its server during discovery; never cleared once set.
    bool reachable = false;
};

// One local network interface that multi-internet may use. Interface discovery fills it in; the
// interface list switches it on and off for multi-internet. GUI thread.
class NetworkInterface : public QObject {
    Q_OBJECT

public:
    // The system's interface index at discovery; the same value names the interface to the
    // routing library.
    libquorvel::NetworkInterfaceID id{0};
    std::int32_t index = 0;
    // As the system reports it.
    QString name;
    // The adapter's product name; empty for a virtual link or when it could not be read.
    QString device;
    // The key the interface is selected, stored and addressed by.
    QString hardwareAddress;
    // What the public-IP service saw, by the family the lookup went out over.
    QString publicIPv4;
    QString publicIPv6;
    QString isp;
    // A route ping was requested since this record was accepted.
    bool routesPinged = false;
    // In the system's order; never loopback, link-local or temporary IPv6.
    std::vector<InterfaceAddress> addresses;

    [[nodiscard]] bool useInMultiInternet() const noexcept { return use_in_multi_internet; }
    void setUseInMultiInternet(bool value) {
        if (value != use_in_multi_internet) {
            use_in_multi_internet = value;
            emit useInMultiInternetChanged(value);
        }
    }
    [[nodiscard]] bool hasInternet() const noexcept { return has_internet; }
    void setHasInternet(bool value) {
        if (value != has_internet) {
            has_internet = value;
            emit hasInternetChanged(value);
        }
    }

    // The routing library's record: the last reachable address of each family; null when no
    // address is reachable.
    [[nodiscard]] std::shared_ptr<libquorvel::NetworkInterface> toLibraryInterface() const;

signals:
    void useInMultiInternetChanged(bool value);
    void hasInternetChanged(bool value);

private:
    bool use_in_multi_internet = false;
    bool has_internet = false;
};

} // namespace quorvel

Q_DECLARE_METATYPE(std::shared_ptr<quorvel::NetworkInterface>)
