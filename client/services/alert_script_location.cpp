#include "client/services/alert_script_location.h"

#include "client/services/alert_script.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {

QString alert_script_program_path(const QString& program_folder) {
    const QDir folder(program_folder);
    // Relative to the program's own folder, so that an unpacked or moved installation finds its
    // own copy and never another installation's.
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral(QUORVEL_ALERT_SCRIPT_FOLDER)) +
                                              QLatin1Char('/') + QLatin1String(alert_script_program));
    if (QFileInfo(installed).isExecutable()) {
        return installed;
    }
    return folder.filePath(QLatin1String(alert_script_program));
}

} // namespace quorvel
