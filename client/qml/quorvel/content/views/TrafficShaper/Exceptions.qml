import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Qt.labs.qmlmodels
import quorvel

// The programs that bypass the shaper's limits: a header with the Clear and Add buttons, then the
// table of the controller's exceptions or, while there is none, an empty state. The panel keeps
// no list of its own: it hands every addition and removal to the controller and shows what the
// controller reports back.
Rectangle {
    id: root
    objectName: "exceptionsPanel"

    // For a placer that wants it; the table reads the controller.
    property var exceptionsModel
    readonly property real ratio: main.resizeAspectRatio
    readonly property alias fileDialog: fileDialog
    readonly property alias clearDialog: clearDialog
    readonly property int rowCount: tableModel.rowCount
    // The header's texts shrink with the window, as the page's other titles do.
    readonly property real headerFontSize: Math.max(16 * ratio, 13)

    // The text after the last "/", unchanged: "" for a text that ends with one.
    function getFileName(path) {
        const text = String(path)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    color: "#111317"
    radius: 6
    implicitHeight: 390 * ratio

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        RowLayout {
            id: header
            objectName: "exceptionsHeader"
            spacing: 0
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * root.ratio
            Layout.maximumHeight: 44

            Label {
                objectName: "exceptionsTitle"
                text: qsTr("Add exception")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: root.headerFontSize
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter
            }

            Rectangle {
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter
            }

            Label {
                id: subtitle
                objectName: "exceptionsSubtitle"
                text: qsTr("Choose apps to bypass speed limits")
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: root.headerFontSize
                font.weight: 600
                elide: Label.ElideRight
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: labelHoverHandler
                    objectName: "labelHoverHandler"
                    enabled: subtitle.truncated
                    cursorShape: Qt.PointingHandCursor
                }

                QuorvelToolTip {
                    objectName: "subtitleToolTip"
                    title: subtitle.text
                    visible: labelHoverHandler.hovered && subtitle.truncated
                }
            }

            Button {
                id: buttonClearConfigs
                objectName: "buttonClearConfigs"
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.preferredWidth: contentItem.implicitWidth + 28
                onClicked: clearDialog.open()

                contentItem: Text {
                    text: qsTr("Clear")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: root.headerFontSize
                    font.weight: 600
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    objectName: "rectangleClearConfigs"
                    radius: 4
                    border.width: 1
                    border.color: "#212630"
                    color: buttonClearConfigsMouseArea.hovered ? "#191D24" : "transparent"
                }
                HoverHandler {
                    id: buttonClearConfigsMouseArea
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: addExceptionButton
                objectName: "addExceptionButton"
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: addIcon.width + addText.width + 40
                onClicked: fileDialog.open()

                contentItem: Item {
                    RowLayout {
                        anchors.centerIn: parent
                        spacing: 8
                        IconGlyph {
                            id: addIcon
                            objectName: "addIcon"
                            name: "plus"
                            pixelSize: 18 * root.ratio
                            color: "#EBECED"
                            Layout.alignment: Qt.AlignVCenter
                        }
                        Text {
                            id: addText
                            objectName: "addText"
                            text: qsTr("Add app")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: root.headerFontSize
                            font.weight: 600
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }
                }
                background: Rectangle {
                    objectName: "addExceptionBackground"
                    radius: 4
                    color: addExceptionButtonMouseArea.hovered ? "#212630" : "#191D24"
                }
                HoverHandler {
                    id: addExceptionButtonMouseArea
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The platform's own dialog, as the program's other file choices: the Quick one needs
            // modules the program does not ship.
            Platform.FileDialog {
                id: fileDialog
                objectName: "fileDialog"
                fileMode: Platform.FileDialog.OpenFile
                // Programs here carry no extension of their own: every file is offered, and the
                // controller takes only an existing regular one.
                nameFilters: [qsTr("Programs (*)")]
                // Once, at creation: the desktop when there is one, else the dialog's own folder.
                Component.onCompleted: {
                    const desktops = Platform.StandardPaths.standardLocations(Platform.StandardPaths.DesktopLocation)
                    if (desktops.length > 0)
                        folder = desktops[0]
                }
                onAccepted: {
                    AppController.track("ts_exe_file_added")
                    const path = String(file)
                    TrafficShaperController.addException({
                                                             "name": root.getFileName(path),
                                                             "type": "Application",
                                                             "path": path
                                                         })
                }
            }

            Rectangle {
                id: exceptionsRectangle
                objectName: "exceptionsRectangle"
                color: "#111317"
                radius: 4
                Layout.fillWidth: true
                Layout.preferredHeight: 250 * root.ratio

                EmptyStateComponent {
                    objectName: "exceptionsEmptyState"
                    visible: tableModel.rowCount === 0
                    width: exceptionsRectangle.width
                    height: exceptionsRectangle.height * 0.6
                    y: exceptionsRectangle.height / 5 * root.ratio
                    iconSource: "exclamationPlain"
                    noResultText: qsTr("No exceptions added")
                    textNotFound: qsTr("Add apps to bypass speed restrictions. Data will appear.")
                    auxTextNotFound: qsTr("Unrestricted downloads? <a href=\"#\"> Add App </a>")
                    onLinkActivatedAction: fileDialog.open()
                }

                ColumnLayout {
                    id: tableColumn
                    objectName: "exceptionsTableColumn"
                    visible: tableModel.rowCount > 0
                    anchors.fill: parent
                    anchors.topMargin: 20
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    anchors.bottomMargin: 0

                    HorizontalHeaderView {
                        id: control
                        objectName: "exceptionsHeaderView"
                        transform: ColumnsMirror {
                            item: control
                        }
                        syncView: tableView
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        visible: tableModel.rowCount > 0
                        model: [qsTr("Application"), qsTr("Type"), qsTr("Local"), ""]
                        Layout.preferredHeight: 30
                        Layout.fillWidth: tableView.width > 0

                        delegate: Rectangle {
                            id: headerCell
                            objectName: "exceptionsHeaderCell_" + index
                            transform: ColumnsMirror {
                                item: headerCell
                            }

                            required property int index
                            required property var modelData
                            readonly property real cellPadding: 8

                            color: "transparent"
                            implicitHeight: Math.max(control.height, headerLabel.implicitHeight + 2 * cellPadding)

                            Rectangle {
                                objectName: "borderBottom"
                                width: parent.width
                                height: 1
                                anchors.bottom: parent.bottom
                                color: "#242933"
                            }
                            Label {
                                id: headerLabel
                                objectName: "headerText"
                                text: headerCell.modelData
                                color: "#555C68"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.bold: true
                                wrapMode: Text.WordWrap
                                verticalAlignment: Text.AlignVCenter
                                anchors.fill: parent
                                anchors.leftMargin: 13
                            }
                        }
                    }

                    TableView {
                        id: tableView
                        objectName: "exceptionsTable"
                        transform: ColumnsMirror {
                            item: tableView
                        }
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        pointerNavigationEnabled: false
                        Layout.fillHeight: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: tableColumn.width
                        columnWidthProvider: column => column === 3 ? 48 : (tableColumn.width - 48 - tableColumn.spacing) / 3
                        onWidthChanged: forceLayout()

                        ScrollBar.vertical: CustomScrollBar {
                            id: verticalScrollBar
                            objectName: "verticalScrollBar"
                            policy: tableView.contentHeight > tableView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                        }

                        model: TableModel {
                            id: tableModel
                            // A script array: the model takes no list of the controller's.
                            rows: Array.prototype.slice.call(TrafficShaperController.exceptions || [])
                            TableModelColumn {
                                display: "name"
                            }
                            TableModelColumn {
                                display: "type"
                            }
                            TableModelColumn {
                                display: "path"
                            }
                            TableModelColumn {
                                display: "dummy"
                            }
                        }

                        delegate: DelegateChooser {
                            DelegateChoice {
                                column: 3
                                delegate: Rectangle {
                                    id: chooser
                                    objectName: "deleteCell_" + row
                                    transform: ColumnsMirror {
                                        item: chooser
                                    }

                                    required property int row

                                    color: "transparent"
                                    implicitHeight: trash.y + trash.height + 10

                                    IconGlyph {
                                        id: trash
                                        objectName: "trashIcon"
                                        name: "trash"
                                        pixelSize: 20 * root.ratio
                                        color: "#EBECED"
                                        y: 10
                                        x: 0

                                        MouseArea {
                                            objectName: "trashMouseArea"
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: TrafficShaperController.removeException(chooser.row)
                                        }
                                    }
                                }
                            }
                            DelegateChoice {
                                delegate: ItemDelegate {
                                    id: itemDelegateTableView
                                    objectName: "exceptionCell_" + row + "_" + column
                                    transform: ColumnsMirror {
                                        item: itemDelegateTableView
                                    }

                                    required property int row
                                    required property int column
                                    required property var model

                                    enabled: false
                                    background: null
                                    contentItem: Text {
                                        objectName: "cellText"
                                        text: itemDelegateTableView.model.display === undefined ? "" : itemDelegateTableView.model.display
                                        color: "#C6C8CB"
                                        font.family: main.textFont
                                        font.pixelSize: 12
                                        elide: Text.ElideRight
                                        textFormat: Text.PlainText
                                        verticalAlignment: Text.AlignVCenter
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: clearDialog
        objectName: "clearDialog"
        headerText: qsTr("Clear Exceptions")
        bodyText: qsTr("Are you sure you want to clear all exceptions?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        // Takes the keys while open, so Escape closes it.
        focus: true
        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: close()
        // Over the list as it was read: each removal changes the controller's list.
        onRightButtonClicked: {
            const records = Array.prototype.slice.call(TrafficShaperController.exceptions || [])
            for (const record of records)
                TrafficShaperController.removeException(record)
            close()
        }
    }
}
