import QtQuick
import QtQuick.Layouts
import quorvel

// The traffic shaper page's working content while the shaper shapes on a measured line: the
// bandwidth and health cards, then the process list, each reaching the page's values and
// functions through `page`.
ColumnLayout {
    id: content
    objectName: "trafficShaperContent"

    required property var page

    width: parent ? parent.width : 0
    spacing: 24

    // The bandwidth and health cards go here.
    Item {
        objectName: "cardsRowSlot"
        Layout.fillWidth: true
    }

    // The process list (tabs, search, sort, rows and its empty states) goes here.
    Item {
        objectName: "processListSlot"
        Layout.fillWidth: true
    }
}
