import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// Why multi-internet cannot run on this computer: the likely causes, what to try, and a way to
// the support channels. It opens itself when made and covers the window while open; its holder
// places it and drops it once closed.
Dialog {
    id: errorModal
    objectName: "multiInternetErrorModal"

    width: 581
    height: contentColumn.implicitHeight + 24
    modal: false
    closePolicy: Popup.CloseOnEscape
    padding: 0
    header: null
    footer: null

    Component.onCompleted: open()
    onOpenedChanged: main.overlay = opened

    component Heading: Text {
        width: parent ? parent.width : 0
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 16
        font.weight: Font.Bold
    }
    component ListItem: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
    }

    background: Rectangle {
        color: "#111317"
        radius: 8

        Column {
            id: contentColumn
            objectName: "contentColumn"
            anchors.fill: parent
            spacing: 0

            RowLayout {
                width: parent.width
                height: 56
                spacing: 10

                Text {
                    objectName: "errorModalTitle"
                    text: qsTr("Why is this feature unavailable?")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    Layout.alignment: Qt.AlignVCenter
                    Layout.leftMargin: 24
                }
                Item {
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "closeGlyph"
                    text: Icons.glyph("close")
                    font.family: Icons.family
                    font.pixelSize: 18
                    color: "#EBECED"
                    Layout.alignment: Qt.AlignVCenter
                    Layout.rightMargin: 24

                    MouseArea {
                        objectName: "closeGlyphArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#232529"
            }
            Item {
                width: parent.width
                height: contentLayout.implicitHeight + 40

                Column {
                    id: contentLayout
                    objectName: "contentLayout"
                    x: 24
                    y: 20
                    width: parent.width - 48
                    spacing: 24

                    Heading {
                        objectName: "leadText"
                        text: qsTr("Something on your system is preventing Quorvel from running it.")
                        wrapMode: Text.WordWrap
                    }
                    Column {
                        width: parent.width
                        spacing: 8

                        Heading {
                            text: qsTr("Possible causes:")
                        }
                        Column {
                            width: parent.width
                            spacing: 4

                            Repeater {
                                model: [qsTr("Quorvel lacks the network rights to change the routes"),
                                    qsTr("A connection went away or changed while it was being set up"),
                                    qsTr("Another program, such as NetworkManager, changed the routes back")]

                                ListItem {
                                    required property string modelData
                                    objectName: "causeItem"
                                    text: "• " + modelData
                                }
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8

                        Heading {
                            text: qsTr("What you can try:")
                        }
                        Column {
                            width: parent.width
                            spacing: 4

                            Repeater {
                                model: [qsTr("Check that your user is in the group “quorvel”, log in again and try again"),
                                    qsTr("Restart your PC and try again"),
                                    qsTr("Uninstall and do a clean Quorvel installation")]

                                ListItem {
                                    required property string modelData
                                    objectName: "remedyItem"
                                    text: "• " + modelData
                                }
                            }
                            Row {
                                spacing: 4

                                Text {
                                    text: "• " + qsTr("If the error persists, please")
                                    color: "#878D97"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                }
                                Text {
                                    id: supportLink
                                    objectName: "supportLink"
                                    text: qsTr("contact our support")
                                    color: linkArea.containsMouse ? "#EC4046" : "#FFFFFF"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    font.underline: true

                                    MouseArea {
                                        id: linkArea
                                        objectName: "linkArea"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            pagesLoader.navigate("../content/views/Help/Help.qml", "Help")
                                            main.overlay = false
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
