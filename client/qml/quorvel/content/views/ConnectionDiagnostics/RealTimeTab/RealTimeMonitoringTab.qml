import QtQuick
import QtQuick.Layouts
import quorvel

// Stands where the real-time server monitoring will be.
ColumnLayout {
    objectName: "realTimeTabItem"

    TabPlaceholderText {
        text: qsTr("Real-time monitoring is not available yet.")
    }
}
