#include "client/storage/high_dpi_switch.h"

#include "client/storage/disk_storage.h"

#include <QFileInfo>
#include <QString>

namespace quorvel {

bool read_high_dpi_switch(const QDir& folder, QStringList* findings) {
    // A first start has no database yet, and the switch is off: none is made before the start is
    // sure to go on.
    if (!QFileInfo::exists(folder.filePath(QLatin1String(DiskStorage::file_name)))) {
        return false;
    }
    // Closed again at the end of the call, so the program's own store can take the connection.
    DiskStorage storage;
    QString error;
    const bool opened = storage.open(folder, error);
    if (findings != nullptr) {
        *findings = storage.takePermissionFindings();
    }
    return opened && storage.general.enable_high_dpi.get().toBool();
}

} // namespace quorvel
