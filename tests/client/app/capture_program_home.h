#pragma once

#include "testing/capture_network.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <fstream>

namespace client_test {

// Points the program's configuration home at `config_home` and names there, in
// "Quorvel/tun-pair.conf", the capture runs' TUN pair as its packet-filter backend, before the
// program looks for it.
inline void use_capture_tun_pair(const QString& config_home) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_home));
    const QDir home(config_home);
    home.mkpath(QStringLiteral("Quorvel"));
    std::ofstream(home.filePath(QStringLiteral("Quorvel/tun-pair.conf")).toStdString())
        << "stack_device = " << testing_support::capture_stack_device
        << "\nwire_device = " << testing_support::capture_wire_device << "\n";
}

} // namespace client_test
