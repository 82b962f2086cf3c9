#pragma once

#include <QObject>

namespace quorvel {

// The game list as the views filter and sort it. Stands in until its subsystem lands, so that the views load
// and can name it.
class AppsFilterModel : public QObject {
    Q_OBJECT

public:
    explicit AppsFilterModel(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel
