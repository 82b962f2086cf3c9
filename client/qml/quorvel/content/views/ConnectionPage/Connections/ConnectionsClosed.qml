import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../../Scripts.js" as Scripts

// The optimised connections grouped by app: one row per app showing its busiest connection, with
// the app's other connections as rows below it that the chevron unfolds. A click opens the details
// of a connection, or on an app with several unfolds it; the eye always opens the details of the
// row's connection. Every text of a cell comes from the service or the game, so none is markup.
Rectangle {
    id: root

    readonly property string multiInternetStatus: main.hasOneInterfaceEnabled ? "inactive" : "active"
    readonly property bool isLarge: main.resizeAspectRatio >= 1
    readonly property var columnWidthsLarge: [211, 211, 211, 120, 140, 140, 120, 68, 24]
    // The small window's table is 902 wide: the game server's place and address need the most.
    readonly property var columnWidthsSmall: [140, 124, 180, 70, 104, 104, 68, 69, 24]
    readonly property var columnComponents: [col0Component, col1Component, iconTextComponent, iconTextComponent,
        dataComponent, dataComponent, iconTextComponent, col7Component, col8Component]
    readonly property var iconNames: ({
                                          "2": "server",
                                          "3": "networkWired",
                                          "6": "chartLine"
                                      })
    readonly property string iconsFolder: "qrc:/qt/qml/quorvel/content/assets/images/icons/"

    function rowColor(cellData) {
        return cellData && cellData.isRoot ? "#F5F5F6" : "#555C68"
    }
    function iconText(cellData) {
        if (!cellData || cellData.display === undefined)
            return ""
        if (cellData.col === 6)
            return cellData.display === "?" ? "?" : qsTr("%1 ms").arg(cellData.display)
        return String(cellData.display)
    }
    function amounts(cellData) {
        const display = cellData ? cellData.display : undefined
        if (!display || display.length === undefined || display.length < 2)
            return ""
        return Scripts.formatBytesWithSpeed(display[0], display[1], false)
    }
    function directionIcon(cellData) {
        if (!cellData || (cellData.col !== 4 && cellData.col !== 5))
            return ""
        const direction = cellData.col === 4 ? "up" : "down"
        return iconsFolder + (cellData.multiInternet ? "solid-globe-circle-arrow-" + direction + "-"
                                                       + multiInternetStatus + ".svg" : "arrow-" + direction + ".svg")
    }
    // Once the click that asked for them is delivered whole: the tree's own tap handler still
    // holds the press, and a page gone from the window under it would leave the handler without
    // a window to let go of.
    function openDetails(connectionId, gameName, gameIcon) {
        Qt.callLater(showDetails, connectionId, gameName, gameIcon)
    }
    function showDetails(connectionId, gameName, gameIcon) {
        pagesLoader.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
                             "ConnectionDetails", {
                                 "connectionId": connectionId,
                                 "gameName": gameName,
                                 "gameIcon": gameIcon
                             })
    }

    color: "#111317"
    radius: 4
    implicitHeight: columnLayout.implicitHeight + 50

    ColumnLayout {
        id: columnLayout

        spacing: 0
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 31
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        implicitHeight: horizontalHeader.height + borderBottom.implicitHeight + treeView.implicitHeight

        HorizontalHeaderView {
            id: horizontalHeader
            objectName: "horizontalHeader"
            transform: ColumnsMirror {
                item: horizontalHeader
            }
            syncView: treeView
            visible: treeView.visible
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: [qsTr("Application"), qsTr("Quorvel Server"), qsTr("Game Server"), qsTr("Protocol"), qsTr(
                    "Sent"), qsTr("Received"), qsTr("Ping"), qsTr("Details"), ""]
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight

            delegate: Text {
                id: text
                transform: ColumnsMirror {
                    item: text
                }
                text: modelData
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
            }
        }

        Rectangle {
            id: borderBottom
            objectName: "borderBottom"
            color: "#212630"
            implicitHeight: 1
            Layout.topMargin: 12
            Layout.preferredWidth: columnLayout.width
        }

        TreeView {
            id: treeView
            objectName: "treeView"
            transform: ColumnsMirror {
                item: treeView
            }

            property int hoveredRow: -1

            model: connectionsModel
            visible: true
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            implicitHeight: Math.min(contentHeight, 400)
            // A new function on every change of the layout or the width, which makes the view lay
            // out anew. What the tree has beyond the columns, short of its scroll bar, goes to the
            // application's, so that a name is cut only once its column is full. A tree narrower
            // than the columns (the tutorial's reminder beside the page takes its strip) has each
            // of the others give up its share, so that none runs past the tree's edge.
            columnWidthProvider: {
                const widths = root.isLarge ? root.columnWidthsLarge : root.columnWidthsSmall
                const room = Math.floor(width - verticalScrollBar.width)
                const others = widths.reduce((sum, each) => sum + each, 0) - widths[0]
                const first = Math.max(widths[0], room - others)
                const scale = Math.min(1, Math.max(0, room - first) / others)
                return column => column === 0 ? first : Math.floor(widths[column] * scale)
            }
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            Layout.alignment: Qt.AlignTop

            ScrollBar.vertical: CustomScrollBar {
                id: verticalScrollBar
                objectName: "verticalScrollBar"
                policy: treeView.contentHeight > treeView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            HoverHandler {
                onHoveredChanged: {
                    if (!hovered)
                        treeView.hoveredRow = -1
                }
            }

            delegate: TreeViewDelegate {
                id: treeViewDelegate

                // `row` and `model` come with the style's delegate.
                required property int column

                // Set while the pointer is on this cell's eye glyph.
                property bool details: false
                readonly property var cellContext: ({
                                                        "col": column,
                                                        "isRoot": depth === 0,
                                                        "isLarge": root.isLarge,
                                                        "display": model.display,
                                                        "appIcon": model.appIcon,
                                                        "countryCode": model.countryCode,
                                                        "connections": model.connections || 0,
                                                        "multiInternet": model.usesMultiInternet === true,
                                                        "hasChildren": hasChildren,
                                                        "expanded": expanded,
                                                        "setDetails": val => treeViewDelegate.details = val
                                                    })

                objectName: "cell_" + row + "_" + column
                transform: ColumnsMirror {
                    item: treeViewDelegate
                }
                implicitHeight: 78
                hoverEnabled: true
                indicator: null
                contentItem: null
                padding: 0

                // A reused cell would keep the flag of the eye that was hovered in its last place,
                // and a plain click would then open that connection's details.
                TableView.onReused: details = false
                onRowChanged: details = false
                onHoveredChanged: {
                    if (hovered)
                        treeView.hoveredRow = row
                }
                onClicked: {
                    if (!hasChildren || details)
                        root.openDetails(model.id, model.gameName, model.appIcon)
                    else
                        treeView.toggleExpanded(row)
                }

                background: Rectangle {
                    color: treeViewDelegate.row === treeView.hoveredRow ? "#212630"
                                                                        : treeViewDelegate.depth > 0 ? "#0B0C0F" : "#111317"

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    Loader {
                        property var cellData: treeViewDelegate.cellContext

                        anchors.fill: parent
                        anchors.rightMargin: 12
                        sourceComponent: root.columnComponents[treeViewDelegate.column]
                    }
                }
            }
        }
    }

    Component {
        id: col0Component

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            anchors.fill: parent
            spacing: 8

            // The provider has only the icons already in the cache: the icon component waits for
            // the others and shows the default game icon meanwhile.
            AppIcon {
                objectName: "appIcon"
                iconSource: cellData && cellData.appIcon ? cellData.appIcon : ""
                visible: cellData !== null && cellData.isRoot
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                cache: true
                asynchronous: true
                smooth: true
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Layout.leftMargin: 12
            }
            Text {
                id: appName
                objectName: "appName"
                text: cellData && cellData.display ? cellData.display : ""
                textFormat: Text.PlainText
                color: root.rowColor(cellData)
                font.family: main.textFont
                font.pixelSize: 14
                // The row is tall enough for two lines: a name of ordinary length goes on to the
                // second before it is cut.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                // Set rather than left to the text's own direction, so that a right-to-left layout
                // mirrors it and each text of the table keeps beside its icon.
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.leftMargin: cellData && cellData.hasChildren ? 0 : 12

                HoverHandler {
                    id: hoverLabel
                    cursorShape: Qt.PointingHandCursor
                }
                QuorvelToolTip {
                    objectName: "appNameToolTip"
                    title: appName.text
                    textFormat: Text.PlainText
                    visible: hoverLabel.hovered && appName.truncated
                }
            }
            Rectangle {
                objectName: "badge"
                visible: cellData !== null && cellData.isRoot && cellData.connections > 0
                width: cellData && cellData.connections > 99 ? 26 : 22
                height: 22
                radius: 6
                color: "#111317"
                border.width: 1
                border.color: "#232832"
                Layout.preferredWidth: width
                Layout.preferredHeight: height
                Layout.rightMargin: 12

                Text {
                    objectName: "badgeText"
                    anchors.centerIn: parent
                    text: cellData ? cellData.connections : ""
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
            }
        }
    }

    Component {
        id: col1Component

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            anchors.fill: parent
            spacing: 8

            Image {
                objectName: "flag"
                source: cellData ? "qrc:/qt/qml/quorvel/content/assets/images/flags/" + (cellData.countryCode || "") + ".png"
                                 : ""
                visible: cellData !== null && cellData.isRoot && cellData.isLarge
                cache: true
                asynchronous: true
                smooth: true
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
            }
            Text {
                objectName: "serverName"
                text: cellData && cellData.display ? cellData.display : ""
                textFormat: Text.PlainText
                color: root.rowColor(cellData)
                font.family: main.textFont
                font.pixelSize: 14
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: iconTextComponent

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            anchors.fill: parent
            spacing: 8

            IconGlyph {
                objectName: "cellIcon"
                name: cellData ? root.iconNames[cellData.col] || "" : ""
                visible: cellData !== null && cellData.isLarge
                color: "#555C68"
                pixelSize: 16
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
            }
            Text {
                objectName: "cellText"
                text: root.iconText(cellData)
                textFormat: Text.PlainText
                color: root.rowColor(cellData)
                font.family: main.textFont
                font.pixelSize: 14
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: dataComponent

        RowLayout {
            property var cellData: parent ? parent.cellData : null

            anchors.fill: parent
            spacing: 8

            Image {
                objectName: "directionIcon"
                source: root.directionIcon(cellData)
                sourceSize: Qt.size(20, 20)
                cache: true
                asynchronous: true
                smooth: true
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20

                HoverHandler {
                    id: dataHover
                    cursorShape: Qt.PointingHandCursor
                    enabled: cellData !== null && cellData.multiInternet
                }
                QuorvelToolTip {
                    objectName: "multiInternetToolTip"
                    visible: dataHover.hovered && cellData !== null && cellData.multiInternet
                    title: main.hasOneInterfaceEnabled ? qsTr("Multi internet inactive") : qsTr("Multi internet enabled")
                    description: main.hasOneInterfaceEnabled
                                 ? qsTr("Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.")
                                 : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                }
            }
            Text {
                objectName: "amounts"
                text: root.amounts(cellData)
                textFormat: Text.PlainText
                color: root.rowColor(cellData)
                font.family: main.textFont
                font.pixelSize: 14
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: col7Component

        Item {
            property var cellData: parent ? parent.cellData : null

            anchors.fill: parent

            Text {
                objectName: "detailsButton"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph("eye")
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: detailsMouseArea.containsMouse ? "#ED585B" : "#EBECED"

                // Hover only: the click goes on to the cell, which reads the flag this sets.
                MouseArea {
                    id: detailsMouseArea
                    objectName: "detailsMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onContainsMouseChanged: {
                        if (cellData)
                            cellData.setDetails(containsMouse)
                    }
                }
                QuorvelToolTip {
                    objectName: "detailsToolTip"
                    title: qsTr("Connection details")
                    visible: detailsMouseArea.containsMouse
                }
            }
        }
    }

    Component {
        id: col8Component

        Item {
            property var cellData: parent ? parent.cellData : null

            anchors.fill: parent

            Text {
                objectName: "chevron"
                anchors.centerIn: parent
                text: Icons.glyph("chevronDown")
                font.family: main.fontAwesome
                font.pixelSize: 14
                visible: cellData !== null && cellData.hasChildren
                color: arrowMouseArea.containsMouse ? "#ED585B" : "#EBECED"
                rotation: cellData && cellData.expanded ? 180 : 0

                MouseArea {
                    id: arrowMouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
