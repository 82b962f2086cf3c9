#pragma once

#include <QObject>

namespace quorvel {

// Statistics of the last game session; filled once sessions are recorded.
class LastSessionData : public QObject {
    Q_OBJECT

public:
    explicit LastSessionData(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel
