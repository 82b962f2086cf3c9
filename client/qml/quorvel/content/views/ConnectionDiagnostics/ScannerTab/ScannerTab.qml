import QtQuick
import QtQuick.Layouts
import quorvel

// Stands where the connection scanner will be, with the members the analyzer page uses.
ColumnLayout {
    id: scannerTab
    objectName: "scannerTabItem"

    property int selectedHistoryIndex: 0

    signal viewHistoryClicked

    function handleHistoryItemSelected(index) {
        diagnosticsPage.scannerTabState = "resultsPage"
    }
    function openSaveDialog() {
    }

    TabPlaceholderText {
        text: qsTr("The connection scanner is not available yet.")
    }
}
