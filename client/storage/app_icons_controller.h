#pragma once

#include "client/storage/app_icon_image_provider.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// After the Qt headers: moc cannot parse <compare>, which the library's types include first.
#include "libquorvel/api/types.h"

#include <cstdint>
#include <vector>

namespace quorvel {

// Sets an Image item's app-icon source only once the icon cache has the file, asking the cache
// once per app however many items wait. GUI thread only.
class AppIconsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char* prefix = "image://appicon/";

    AppIconsController();
    explicit AppIconsController(IconCacheSource icon_cache, QObject* parent = nullptr);
    ~AppIconsController() override;

    Q_INVOKABLE void load(QString source, QObject* icon);

    void on_icon_result(libquorvel::AppID app_id, bool success);
    static void set_source(const QString& source, QObject* item);

private:
    struct Item {
        QString source;
        QPointer<QObject> item;
    };

    // A cache that goes (logout) never answers its requests: what waited on it is forgotten.
    void watch(IconCache* cache);
    void forget_waiting();

    IconCacheSource icon_cache;
    QHash<QObject*, Item> items;
    QHash<std::uint32_t, std::vector<QObject*>> waiting;
    QPointer<IconCache> watched;
    QMetaObject::Connection watched_cache;
};

} // namespace quorvel
