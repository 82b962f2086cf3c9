#pragma once

#include <QObject>

namespace quorvel {

// The guard of one pinger call: everything the call owns (sockets, timer) is its child, so that
// deleting it ends the call. Whoever decides the call's outcome sets deletePending first, which
// silences the call's later events while the deletion waits for the event loop.
class DeleteTracker : public QObject {
public:
    explicit DeleteTracker(QObject* parent) : QObject(parent) {}
    ~DeleteTracker() override = default;

    bool deletePending = false;
};

} // namespace quorvel
