/*
 * Turns a process id into a picture by opening the process, reading its executable's path and
 * matching that path against the installed desktop entries. A malformed id gives a null pixmap,
 * whereas a failure in a later step gives the bundled default picture. That picture is loaded when
 * first needed and then reused.
 */
#include "client/models/process_icon_image_provider.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/processes.h"
#include "client/app/win_api_error.h"
#include "platform/desktop_entries.h"
#include "platform/processes.h"

#include <QIcon>

#include <cerrno>
#include <optional>
#include <system_error>

namespace quorvel {

namespace {

const QString default_process_picture =
    QStringLiteral(":/qt/qml/quorvel/content/assets/images/default_process.png");

// Limited query access: enough to read the executable's path.
constexpr std::uint32_t query_limited_information = 0x1000;

// An absolute path is opened as a file, and any other text is looked up by name in the icon theme.
// The icon is null when no entry matches, the entry has no icon or the theme lacks the name.
QIcon entry_icon(const std::string& executable) {
    const auto entry = platform::find_desktop_entry(executable, platform::application_directories());
    if (!entry || entry->icon.empty()) {
        return {};
    }
    const QString icon = QString::fromStdString(entry->icon);
    return icon.startsWith(QLatin1Char('/')) ? QIcon(icon) : QIcon::fromTheme(icon);
}

} // namespace

ProcessIconImageProvider::ProcessIconImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Pixmap) {
}

ProcessIconImageProvider::~ProcessIconImageProvider() = default;

QPixmap ProcessIconImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requested_size) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Catches both a missing slash (-1) and an empty process part (0); "812/a" gives 3.
    if (slash <= 0) {
        log_error_fmt(log_format("[ProcessIcon] Invalid id: %1%") % id.toStdString());
        return {};
    }
    bool number = false;
    const std::uint32_t pid = id.left(slash).toUInt(&number, 10);
    if (!number) {
        return {};
    }
    // Each side falls back on its own, so a request of 32 by 0 becomes 32 by 64.
    const int width = requested_size.width() < 1 ? default_size : requested_size.width();
    const int height = requested_size.height() < 1 ? default_size : requested_size.height();

    // Held while the executable is looked up, so that the id cannot come to name another process.
    std::optional<ProcessHandle> process;
    // The optional lets the handle be made inside the try block and still live until the function
    // returns.
    try {
        process.emplace(pid, query_limited_information);
    } catch (const WinApiError& error) {
        log_error_fmt(log_format("[ProcessIcon] Cannot open process %1%: error %2%") % pid % error.code());
        return default_icon();
    }
    std::error_code error;
    const std::string executable = platform::ProcessTable().executable_path(pid, &error);
    if (executable.empty()) {
        // An empty path without an error code is logged as ENOENT.
        log_error_fmt(log_format("[ProcessIcon] Cannot get full name of process %1%: error %2%") % pid %
                      (error ? error.value() : ENOENT));
        return default_icon();
    }
    const QIcon icon = entry_icon(executable);
    // A non-null icon can still give a null pixmap, for instance when its file is missing, so both
    // are tested.
    QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(QSize(width, height));
    if (pixmap.isNull()) {
        return default_icon();
    }
    // A theme may offer only other sizes; the caller was promised the one it asked for.
    if (pixmap.size() != QSize(width, height)) {
        pixmap = pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (size != nullptr) {
        *size = QSize(width, height);
    }
    return pixmap;
}

QPixmap ProcessIconImageProvider::default_icon() {
    if (default_picture.isNull()) {
        default_picture.load(default_process_picture);
        if (default_picture.isNull()) {
            log_error("[ProcessIcon] Could not load default process icon");
        }
    }
    return default_picture;
}

} // namespace quorvel
