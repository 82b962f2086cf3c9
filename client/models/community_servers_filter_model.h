#pragma once

#include <QObject>

namespace quorvel {

// The community servers of a game as the views filter them. Stands in until its subsystem lands, so that the
// views load and can name it.
class CommunityServersFilterModel : public QObject {
    Q_OBJECT

public:
    explicit CommunityServersFilterModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel
