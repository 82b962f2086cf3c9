import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// Tells the user that the server chosen for an app can no longer be used, and offers to pick
// another one now or later. Only its two buttons close it.
Dialog {
    id: dialog

    property string appName: ""
    property string category: ""
    property string server: ""
    property string countryCode: ""
    property int appId: 0

    // For the host; none of the dialog's own actions emits it.
    signal buttonClose

    // The code comes from the service and names a file: anything but a plain code shows the
    // default icon, as a code without a flag does.
    readonly property string flagSource: /^[A-Za-z0-9_-]+$/.test(countryCode)
                                         ? "qrc:/qt/qml/quorvel/content/assets/images/flags/" + countryCode + ".png"
                                         : "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"

    parent: T.Overlay.overlay
    anchors.centerIn: T.Overlay.overlay
    implicitWidth: 500
    implicitHeight: 278
    // Escape leaves as "Do it later" does (a dialog rejects on Escape).
    closePolicy: Popup.CloseOnEscape
    focus: true
    onRejected: main.isAnyServerUnavailable = false

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    header: Item {
        width: dialog.width
        height: 56

        Label {
            objectName: "titleLabel"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Server unavailable at the moment")
            font.family: main.textFont
            font.pixelSize: 18
            font.weight: 700
            font.bold: true
            color: "#EBECED"
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#242933"
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 24

            Label {
                objectName: "messageLabel"
                text: qsTr("Select a different one to keep your connection running.")
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: 900
                font.bold: true
                color: "#EBECED"
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "serverBox"
                color: "transparent"
                radius: 4
                border.width: 1
                border.color: "#242933"
                Layout.fillWidth: true
                Layout.preferredHeight: 56

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8

                    Loader {
                        objectName: "appIconLoader"
                        active: dialog.appId !== 0
                        visible: active
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        sourceComponent: AppIcon {
                            width: 24
                            height: 24
                            iconSource: "image://appicon/" + dialog.appId
                        }
                    }

                    // Names come from the service: shown as they are, never as markup.
                    Label {
                        objectName: "appNameLabel"
                        text: dialog.appName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: 500
                        color: "#EBECED"
                        Layout.preferredWidth: implicitWidth
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                    }

                    Loader {
                        objectName: "flagLoader"
                        active: dialog.countryCode !== ""
                        visible: active
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.leftMargin: 8
                        sourceComponent: AppIcon {
                            width: 24
                            height: 24
                            iconSource: dialog.flagSource
                        }
                    }

                    Label {
                        objectName: "serverLabel"
                        text: dialog.server
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: 500
                        color: "#EBECED"
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    footer: Item {
        id: footerRectangle
        objectName: "footerRectangle"
        width: parent ? parent.width : dialog.width
        height: 76

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 16
            anchors.bottomMargin: 16
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            RegionRemovedButton {
                objectName: "dismissButton"
                labelObjectName: "doItLaterLabel"
                text: qsTr("Do it later")
                onClicked: {
                    main.isAnyServerUnavailable = false
                    dialog.close()
                }
            }

            RegionRemovedButton {
                objectName: "changeServerButton"
                labelObjectName: "changeServerLabel"
                text: qsTr("Change server")
                color: "#F52929"
                radius: 4
                onClicked: {
                    // First: the region selection shows the app of the game page controller.
                    GamePageController.appId = dialog.appId
                    pagesLoader.navigate("views/GamePage/RegionSelection.qml", "RegionSelection", {
                                             "appId": dialog.appId,
                                             "gameName": dialog.appName,
                                             "category": dialog.category
                                         })
                    dialog.close()
                }
            }
        }

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: "#242933"
        }
    }
}
