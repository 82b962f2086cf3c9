import QtQuick
import quorvel

// What the connections page shows while no app is switched on.
ConnectionsState {
    iconName: "signalStream"
    blockHeight: 100
    stateName: "emptyState"
}
