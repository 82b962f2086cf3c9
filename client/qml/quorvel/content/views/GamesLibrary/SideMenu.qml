import QtQuick
import QtQuick.Layouts
import quorvel

// The library's category menu. It works on the page's own apps list, reached by the id
// `appsModel` in the page's scope, and keeps no state: the chosen entry is whatever category the
// list has.
ListView {
    id: menuList
    objectName: "sideMenu"

    readonly property real scale: main.resizeAspectRatio

    function choose(key) {
        if (appsModel.category === key) {
            appsModel.category = ""
        } else {
            appsModel.category = key
            AppController.track("category_clicked", {
                                    "app_category": key === "" ? "all" : key
                                })
            appsModel.updateAlphabeticalIndexes()
        }
        if (appsModel.category === "")
            appsModel.filter = ""
    }

    height: contentHeight
    Layout.preferredHeight: contentHeight
    interactive: false
    clip: true
    spacing: 0

    model: ListModel {
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("All")
            key: ""
        }
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("Games")
            key: "game"
        }
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("Browser")
            key: "browser"
        }
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("Voice")
            key: "voice"
        }
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("Launcher")
            key: "launcher"
        }
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("Streaming")
            key: "streaming"
        }
        ListElement {
            section: QT_TR_NOOP("Programs")
            option: QT_TR_NOOP("Emulator")
            key: "emulator"
        }
    }

    section.property: "section"
    section.delegate: Rectangle {
        required property string section

        width: menuList.width
        height: 44
        color: "transparent"

        Text {
            objectName: "sectionText"
            text: qsTr(parent.section)
            color: "#EBECED"
            font.family: main.textFont
            font.bold: true
            font.pixelSize: Math.max(16 * menuList.scale, 12)
        }
    }

    delegate: Rectangle {
        id: recText
        objectName: "categoryEntry_" + (key === "" ? "all" : key)

        required property string option
        required property string key
        readonly property bool chosen: key === appsModel.category

        width: 145 * menuList.scale
        height: 40 * menuList.scale
        radius: 4 * menuList.scale
        color: filterMouseArea.containsMouse ? Qt.rgba(0x55 / 255, 0x5C / 255, 0x68 / 255, 0.1) : "transparent"

        MouseArea {
            id: filterMouseArea
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            cursorShape: Qt.PointingHandCursor
            onClicked: menuList.choose(recText.key)
        }

        Text {
            id: optionText
            objectName: "optionText"
            text: qsTr(recText.option)
            color: recText.chosen ? "#EC4046" : "#555C68"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * menuList.scale, 12)
            leftPadding: 10
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
