#pragma once

#include <QObject>

namespace quorvel {

// The item model of community servers; its rows arrive with the apps registry.
class CommunityServersModel : public QObject {
    Q_OBJECT

public:
    explicit CommunityServersModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel
