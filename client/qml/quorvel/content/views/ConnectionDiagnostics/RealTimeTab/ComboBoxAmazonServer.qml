import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The cloud card's region picker: closed, the flag and continent of the committed region
// (`amazonServersCurrentIndex` of the scope that holds it); open, every region with its flag,
// name and city. A pick only emits `activated`: the holder decides whether it is committed.
ComboBox {
    id: root

    readonly property real ratio: main.resizeAspectRatio
    readonly property var currentRow: model && currentIndex >= 0 && currentIndex < model.count
                                      ? model.get(currentIndex) : null

    currentIndex: amazonServersCurrentIndex
    model: amazonServersListModel

    // What a row of the open list needs: its paddings, flag and gap, and its longer line.
    function widestRow() {
        let text = 0
        for (let i = 0; model && i < model.count; ++i) {
            const region = model.get(i)
            text = Math.max(text, nameMetrics.advanceWidth(region.name), cityMetrics.advanceWidth(region.AWSServer))
        }
        // Two pixels more for the row's layouts, which place their items on whole pixels.
        return 2 * rowPadding + (16 + 15) * ratio + text + 2
    }
    readonly property real rowPadding: 12

    FontMetrics {
        id: nameMetrics
        font.family: main.textFont
        font.weight: 500
    }
    FontMetrics {
        id: cityMetrics
        font.family: main.textFont
        font.weight: 400
    }

    indicator: Text {
        objectName: "indicator"
        text: Icons.glyph("chevronDown")
        font.family: main.fontAwesome
        font.pixelSize: 16 * root.ratio
        color: "#E0E1E2"
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
    }

    contentItem: RowLayout {
        spacing: 0

        Image {
            id: languageIconSelected
            objectName: "languageIconSelected"
            source: root.currentRow ? "qrc:/qt/qml/quorvel/content/assets/images/flags/" + root.currentRow.flag + ".png" : ""
            Layout.preferredWidth: 20 * root.ratio
            Layout.preferredHeight: 20 * root.ratio
            Layout.leftMargin: 5 * root.ratio
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            objectName: "continentText"
            text: root.currentRow ? root.currentRow.continent : ""
            color: "#EBECED"
            font.family: main.textFont
            font.weight: 700
            font.bold: true
            font.pixelSize: 14 * root.ratio
            verticalAlignment: Text.AlignVCenter
            Layout.leftMargin: 8 * root.ratio
            Layout.rightMargin: 15 * root.ratio
            Layout.alignment: Qt.AlignVCenter
        }
    }

    background: Rectangle {
        objectName: "face"
        width: root.width
        height: root.height + 10
        y: -5
        radius: 5
        color: mouseArea.containsMouse ? "#242933" : "transparent"

        MouseArea {
            id: mouseArea
            objectName: "faceMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.down = !root.down
        }
    }

    popup: Popup {
        objectName: "regionPopup"
        padding: 0
        clip: true
        y: root.y + root.height + 5
        // Moved or shortened to keep off every edge of the window; a shortened list scrolls.
        margins: 12
        // As wide as the widest row's name and city, and never narrower than the list was made.
        width: {
            const wide = root.ratio === 1
            let least = wide ? 200 : 181
            switch (AppController.applicationLanguage) {
            case "ru_RU":
                least = wide ? 290 : 270
                break
            case "pt_BR":
            case "es_ES":
                least = wide ? 230 : 215
                break
            }
            return Math.max(least, Math.ceil(root.widestRow()))
        }
        implicitHeight: contentItem.implicitHeight

        contentItem: ListView {
            objectName: "list"
            interactive: contentHeight > height + 1
            clip: true
            width: parent ? parent.width : 0
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: "#F3F4F5"
            radius: 6
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }

    delegate: ItemDelegate {
        id: row

        required property int index
        required property var model

        width: root.popup.width
        leftPadding: root.rowPadding
        rightPadding: root.rowPadding
        clip: true

        contentItem: RowLayout {
            anchors.centerIn: parent
            spacing: 15 * root.ratio

            Image {
                source: "qrc:/qt/qml/quorvel/content/assets/images/flags/" + row.model.flag + ".png"
                sourceSize.width: 16 * root.ratio
                sourceSize.height: 16 * root.ratio
            }
            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true

                Text {
                    text: row.model.name
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.weight: 500
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                }
                Text {
                    text: row.model.AWSServer
                    color: "#696F8C"
                    font.family: main.textFont
                    font.weight: 400
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                }
            }
        }
        background: Rectangle {
            objectName: "rowBackground"
            anchors.fill: parent
            clip: true
            color: root.highlightedIndex === row.index ? "#242933" : "#191D24"
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
