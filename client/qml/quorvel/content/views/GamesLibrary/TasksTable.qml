import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The game request controller's running processes as a table: a title row over one row per
// process, each with the check box that picks it for the request. The table keeps nothing of its
// own: rows and ticks are the controller's list, which its placer starts and stops.
Rectangle {
    id: taskTable
    objectName: "taskTable"

    // For the placer; the rows are narrowed through the controller's own filter.
    property string filter: ""
    readonly property int numCheckedItems: GameRequestController.numSelected
    readonly property real ratio: main.resizeAspectRatio

    radius: 4
    color: "#191D24"

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 8

        HorizontalHeaderView {
            id: control
            objectName: "tasksHeader"
            transform: ColumnsMirror {
                item: control
            }

            model: [qsTr("Process"), qsTr("Detected"), qsTr("Packets Sent"), qsTr("Packets Received")]
            // Sized by the body's rule rather than synced to the body: a header synced to a body
            // without rows loads no titles at all. Neither side scrolls sideways.
            columnWidthProvider: column => parent.width / 4
            onWidthChanged: forceLayout()
            pointerNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Layout.fillWidth: true
            // At least 1, so that the cells exist before the header has a height of its own.
            Layout.preferredHeight: Math.max(contentHeight, 1)

            delegate: Rectangle {
                id: headerCell
                objectName: "headerCell_" + index
                transform: ColumnsMirror {
                    item: headerCell
                }

                // The titles' place: a list shown across stands in the rows of the header's model.
                required property int index
                required property var modelData

                implicitHeight: 48 * taskTable.ratio
                color: "transparent"

                Rectangle {
                    objectName: "borderBottom"
                    width: parent.width
                    height: 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    color: "#555C68"
                }

                Label {
                    objectName: "headerTitle"
                    text: headerCell.modelData
                    color: "#555C68"
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: 14
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    // Past the rows' boxes, on the side the layout starts from.
                    leftPadding: headerCell.index === 0 && !LayoutMirroring.enabled ? 76 : 0
                    rightPadding: headerCell.index === 0 && LayoutMirroring.enabled ? 76 : 0
                }
            }
        }

        TableView {
            id: tableView
            objectName: "tasksBody"
            transform: ColumnsMirror {
                item: tableView
            }

            model: GameRequestController.model
            clip: true
            pointerNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            rowSpacing: 0
            columnSpacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A quarter of the table each, whatever the column: the header shows four titles over
            // a list of one column.
            columnWidthProvider: column => parent.width / 4
            onWidthChanged: forceLayout()

            ScrollBar.vertical: CustomScrollBar {
                objectName: "tasksScrollBar"
                policy: ScrollBar.AsNeeded
            }

            delegate: Item {
                id: cell
                objectName: "taskCell_" + row + "_" + column
                transform: ColumnsMirror {
                    item: cell
                }

                required property int row
                required property int column
                required property var model

                implicitHeight: 40 * taskTable.ratio

                Item {
                    id: spacingWidth
                    anchors.left: parent.left
                    width: cell.column === 0 ? 12 * taskTable.ratio : 0
                    height: parent.height
                }

                CheckBoxComponent {
                    objectName: "checkboxComponent"
                    visible: cell.column === 0
                    enabled: visible
                    checked: cell.model.checkState === true || cell.model.checkState === Qt.Checked
                    autoToggle: false
                    text: ""
                    anchors.left: spacingWidth.right
                    anchors.verticalCenter: parent.verticalCenter
                    // The list takes the tick and the box follows it, so it never shows a state
                    // of its own.
                    onClickedImpl: value => {
                                       const list = tableView.model
                                       list.setData(list.index(cell.row, 0), value, Qt.CheckStateRole)
                                   }
                }

                Text {
                    objectName: "textLabel"
                    text: cell.model.display === undefined ? "" : cell.model.display
                    color: "#C6C8CB"
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: 14
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    // From the side the layout starts from, past the box: a long name runs on
                    // over the columns the list leaves empty.
                    anchors.left: parent.left
                    leftPadding: cell.column === 0 && !LayoutMirroring.enabled ? 76 : 0
                    rightPadding: cell.column === 0 && LayoutMirroring.enabled ? 76 : 0
                }
            }
        }
    }
}
