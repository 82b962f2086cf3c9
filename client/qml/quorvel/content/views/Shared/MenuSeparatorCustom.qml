import QtQuick
import QtQuick.Controls

// The views' thin divider: one pixel across, its length always given by whoever places it.
Rectangle {
    implicitHeight: 1
    color: "#191D24"
}
