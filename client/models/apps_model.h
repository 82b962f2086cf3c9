#pragma once

#include <QObject>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/storage/apps_registry.h"

#include <cstdint>
#include <vector>

namespace quorvel {

// The item model of apps. Until the views' model lands it keeps only which apps it was given.
class AppsModel : public QObject {
    Q_OBJECT

public:
    explicit AppsModel(QObject* parent = nullptr) : QObject(parent) {}

    // Rebuilds the rows from the registry's apps.
    void loadApps(const AppsRegistry& registry) {
        app_keys.clear();
        for (const auto& entry : registry.apps()) {
            app_keys.push_back(entry.first);
        }
    }

    // The registry keys of the rows, in no particular order.
    [[nodiscard]] const std::vector<std::int32_t>& appKeys() const noexcept { return app_keys; }

private:
    std::vector<std::int32_t> app_keys;
};

} // namespace quorvel
