import QtQuick
import quorvel

// What the connections page shows while an app is switched on and none of its connections has
// come yet.
ConnectionsState {
    iconName: "arrowUpArrowDown"
    stateName: "waitingState"
}
