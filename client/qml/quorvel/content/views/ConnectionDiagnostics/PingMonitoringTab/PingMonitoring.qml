import QtQuick
import QtQuick.Layouts
import quorvel

// Stands where the game ping results will be, with the signal the analyzer page handles.
ColumnLayout {
    objectName: "pingMonitoringTabItem"

    signal viewHistoryClicked

    TabPlaceholderText {
        text: qsTr("Ping for games is not available yet.")
    }
}
