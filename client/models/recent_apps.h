#pragma once

#include <QObject>

namespace quorvel {

// The most recently used apps; filled once apps exist.
class RecentApps : public QObject {
    Q_OBJECT

public:
    explicit RecentApps(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel
