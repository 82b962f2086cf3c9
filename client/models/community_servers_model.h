#pragma once

#include <QObject>

namespace quorvel {

class AppsRegistry;

// The item model of community servers; its rows arrive with the views' model.
class CommunityServersModel : public QObject {
    Q_OBJECT

public:
    explicit CommunityServersModel(QObject* parent = nullptr) : QObject(parent) {}

    // Rebuilds the rows from the registry's community servers; the rows are not kept yet.
    void loadServers(const AppsRegistry& /*registry*/) { ++loads; }

    // How often the model was rebuilt.
    [[nodiscard]] int loadCount() const noexcept { return loads; }

private:
    int loads = 0;
};

} // namespace quorvel
