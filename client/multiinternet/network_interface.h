#pragma once

#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <cstdint>
#include <memory>

namespace quorvel {

// A QObject held by shared ownership whose last release leaves the deletion to the event loop, so
// that a holder may let it go from inside one of the object's own signals.
template <typename T>
[[nodiscard]] std::shared_ptr<T> make_shared_qobject() {
    return std::shared_ptr<T>(new T, [](T* object) { object->deleteLater(); });
}

// One local network interface that multi-internet may use. Interface discovery fills it in; the
// interface list switches it on and off for multi-internet. GUI thread.
class NetworkInterface : public QObject {
    Q_OBJECT

public:
    // The system's interface index at discovery; the same value names the interface to the
    // routing library.
    libquorvel::NetworkInterfaceID id;
    std::int32_t index = 0;
    // As the system reports it.
    QString name;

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

signals:
    void useInMultiInternetChanged(bool value);
    void hasInternetChanged(bool value);

private:
    bool use_in_multi_internet = false;
    bool has_internet = false;
};

} // namespace quorvel

Q_DECLARE_METATYPE(std::shared_ptr<quorvel::NetworkInterface>)
