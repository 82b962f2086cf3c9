#pragma once

#include <QObject>

namespace quorvel {

// The item model of apps; its rows arrive with the apps registry.
class AppsModel : public QObject {
    Q_OBJECT

public:
    explicit AppsModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel
