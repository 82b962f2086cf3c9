import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../../../Scripts.js" as Scripts

// The routes of the connection on the details page, newest first: relay server and protocol
// behind a status badge, then the route's age, traffic and round-trip times. Columns take shares
// of the width; the status and protocol columns of the model have none, and the network interface
// has one only while the connection uses Multi Internet. In a narrow window the shares would cut
// the figures and titles, so every figure column is at least as wide as its usual longest text
// and the relay server's column, whose names elide with a tool tip, gives up the difference.
Rectangle {
    id: root

    readonly property bool enableMultiInternet: detailsModel.usesMultiInternet
    readonly property var columnRatios: buildColumnRatios()
    readonly property var headerModel: [qsTr("Quorvel server"), "", "", qsTr("Network Interface"), qsTr("Duration"), qsTr(
            "Sent"), qsTr("Received"), qsTr("Jitter"), qsTr("Average ping"), qsTr("Lower ping"), qsTr(
            "Higher ping"), qsTr("Last ping"), qsTr("Packet loss")]

    // The longest text each column commonly shows; a longer one elides with a tool tip.
    readonly property var widestCellTexts: ["", "", "", "", "00:00:00", "999.99 KB", "999.99 KB", "999 ms", "999 ms",
        "999 ms", "999 ms", "999 ms", "100%"]
    readonly property var columnWidths: buildColumnWidths(tableView.width)
    // The first column's width that shows its longest server name whole: the name, the badge
    // beside it, the cell's padding and the label's share of the cell.
    readonly property real serverColumnNeed: {
        root.revision
        const routes = detailsModel.routes
        let widest = 0
        for (let row = 0; routes && row < routes.rowCount(); ++row)
            widest = Math.max(widest, cellMetrics.advanceWidth(cellText(row, 0, routes.data(routes.index(row, 0)))))
        return widest === 0 ? 0 : Math.ceil((widest + 2) / 0.95 + 36)
    }

    // Counts the routes model's change announcements.
    property int revision: 0
    readonly property int establishedRole: 256

    function buildColumnRatios() {
        const base = [0.16, 0, 0, 0, 0.09, 0.1, 0.1, 0.08, 0.09, 0.09, 0.09, 0.09, 0.09]
        if (!enableMultiInternet)
            return base
        // Rounded to hundredths: the shares are meant as whole percentages.
        const ratios = base.map(ratio => ratio === 0 ? 0 : Math.round((ratio - 0.01) * 100) / 100)
        ratios[3] = 0.1
        return ratios
    }
    // A title wraps between its words inside its box; a figure needs the cell's padding and its
    // margin beside it.
    function minimumColumnWidth(column) {
        const words = root.headerModel[column].split(" ")
        const word = Math.max(...words.map(text => titleMetrics.advanceWidth(text)))
        const title = Math.max(word / 0.8, word + (column === 0 ? 0 : 16))
        const sample = root.widestCellTexts[column]
        const figure = sample === "" ? 0 : cellMetrics.advanceWidth(sample) + 12 + 4 + 4 + 2
        return Math.ceil(Math.max(title, figure))
    }
    // The relay server's column takes its share, or, where its longest name needs more, what the
    // figure columns can give up above their own least widths, each in proportion to its surplus.
    function buildColumnWidths(width) {
        const ratios = root.columnRatios
        const sum = list => list.reduce((total, columnWidth) => total + columnWidth, 0)
        const least = ratios.map((ratio, column) => column === 0 || ratio === 0 ? 0 : minimumColumnWidth(column))
        const widths = ratios.map((ratio, column) => column === 0 || ratio === 0 ? 0 : Math.max(width * ratio, least[column]))
        const room = width * 0.98
        const wanted = Math.max(width * ratios[0], root.serverColumnNeed)
        widths[0] = Math.max(minimumColumnWidth(0), Math.min(wanted, room - sum(least)))
        const excess = sum(widths) - room
        const surplus = sum(widths.map((columnWidth, column) => column === 0 ? 0 : columnWidth - least[column]))
        if (excess > 0 && surplus > 0) {
            const part = Math.min(1, excess / surplus)
            for (let column = 1; column < widths.length; ++column)
                widths[column] -= (widths[column] - least[column]) * part
        }
        return widths
    }
    function cellText(row, column, value) {
        const text = value === undefined || value === null ? "" : String(value)
        if (column === 0)
            return text + qsTr(" (%1)").arg(tableView.getDataFromColumn(row, 2))
        if (column === 5 || column === 6)
            return Scripts.formatBytesWithSpeed(text)
        if (column >= 7 && column <= 11)
            return qsTr("%1 ms").arg(text)
        return text
    }

    radius: 4
    color: "#111317"
    // The page's panel grows with what it holds: room for the titles and a few routes, the rest
    // scrolls.
    implicitHeight: 300

    FontMetrics {
        id: titleMetrics
        font.family: main.textFont
        font.bold: true
        font.pixelSize: 14
    }
    FontMetrics {
        id: cellMetrics
        font.family: main.textFont
        font.pixelSize: 14
    }

    Connections {
        target: detailsModel.routes
        function onDataChanged() {
            root.revision++
        }
        function onRowsInserted() {
            root.revision++
        }
        function onRowsRemoved() {
            root.revision++
        }
        function onModelReset() {
            root.revision++
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        clip: true

        HorizontalHeaderView {
            id: control
            objectName: "routesHeader"
            transform: ColumnsMirror {
                item: control
            }
            model: root.headerModel
            syncView: tableView
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: 34

            delegate: Rectangle {
                id: routeHeaderCell
                objectName: "headerCell_" + index
                transform: ColumnsMirror {
                    item: routeHeaderCell
                }
                color: "transparent"
                implicitHeight: control.height

                Rectangle {
                    id: borderBottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#212630"
                }
                Label {
                    id: text
                    objectName: "headerText"
                    text: modelData
                    color: "#878D97"
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: 14
                    // Never past the cell's right edge, in a narrow column too.
                    width: Math.min(parent.width * 0.8, parent.width - anchors.leftMargin)
                    height: parent.height
                    anchors.left: parent.left
                    anchors.leftMargin: index === 0 ? 0 : 16
                    verticalAlignment: Text.AlignTop
                    // Two lines fill the header's height.
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight

                    HoverHandler {
                        id: textHeaderHoverHandler
                        cursorShape: hovered && text.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                    QuorvelToolTip {
                        title: text.text
                        visible: textHeaderHoverHandler.hovered && text.truncated
                    }
                }
            }
        }

        TableView {
            id: tableView
            objectName: "routesTable"
            transform: ColumnsMirror {
                item: tableView
            }

            function getDataFromColumn(row, column) {
                return model.data(model.index(row, column))
            }

            model: detailsModel.routes
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            pointerNavigationEnabled: false
            rowSpacing: 0
            columnSpacing: 0
            // A new function whenever the widths change, which lays the columns out anew.
            columnWidthProvider: {
                const widths = root.columnWidths
                return column => widths[column]
            }
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollBar.vertical: CustomScrollBar {
                objectName: "routesScrollBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

            delegate: ItemDelegate {
                id: itemDelegateTableView
                transform: ColumnsMirror {
                    item: itemDelegateTableView
                }

                // Through `model`: the delegate's own `display` is the button's layout of icon and text.
                readonly property var value: model.display
                // The model announces a closed route from its status column on, never for the
                // first: the badge asks the model again after every change it announces.
                readonly property bool isEstablished: {
                    root.revision
                    return tableView.model.data(tableView.model.index(row, 0), root.establishedRole) === true
                }

                objectName: "route_" + row + "_" + column
                // Every cell as high as the first column's, whose badge sets the row's height, so
                // that the texts of a row stand on one line.
                implicitHeight: 42
                enabled: false
                text: value === undefined || value === null ? "" : String(value)
                background: null
                // The next column's text starts 16 in: a small right padding keeps the figures
                // apart and leaves them room in a narrow window.
                rightPadding: 4

                contentItem: RowLayout {
                    spacing: 8

                    Rectangle {
                        id: statusIndicator
                        objectName: "statusIndicator"
                        visible: column === 0
                        color: itemDelegateTableView.isEstablished ? "#1A22EBA3" : "#1A878D97"
                        radius: width / 2
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.topMargin: 2
                        Layout.leftMargin: -12
                        Layout.alignment: Qt.AlignVCenter

                        IconGlyph {
                            id: statusIndicatorIcon
                            objectName: "statusIndicatorIcon"
                            anchors.centerIn: parent
                            pixelSize: 12
                            name: itemDelegateTableView.isEstablished ? "signalStream" : "signalStreamSlash"
                            color: itemDelegateTableView.isEstablished ? "#22EBA3" : "#878D97"
                        }
                    }
                    Text {
                        id: tableItemLabel
                        objectName: "tableItemLabel"
                        // Relay and interface names come from the service and the system.
                        textFormat: Text.PlainText
                        text: root.cellText(row, column, itemDelegateTableView.value)
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 14
                        elide: Text.ElideRight
                        Layout.preferredWidth: parent.width * 0.95
                        // In line with the column's title, 16 into the cell.
                        Layout.leftMargin: column === 0 ? 0 : 4
                        Layout.alignment: Qt.AlignVCenter

                        HoverHandler {
                            id: textHoverHandler
                            cursorShape: hovered && tableItemLabel.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        QuorvelToolTip {
                            objectName: "cellToolTip"
                            title: tableItemLabel.text
                            textFormat: Text.PlainText
                            visible: textHoverHandler.hovered && tableItemLabel.truncated
                        }
                    }
                }
            }
        }
    }
}
