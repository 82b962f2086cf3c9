#pragma once

#include <QObject>

namespace quorvel {

class AppsRegistry;

// The most recently used apps; the list itself arrives with the views' model.
class RecentApps : public QObject {
    Q_OBJECT

public:
    explicit RecentApps(QObject* parent = nullptr) : QObject(parent) {}

    // Reads the stored list against the registry's apps; nothing is stored yet.
    void load(const AppsRegistry& /*registry*/) { ++loads; }

    // How often the list was read.
    [[nodiscard]] int loadCount() const noexcept { return loads; }

private:
    int loads = 0;
};

} // namespace quorvel
