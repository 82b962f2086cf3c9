import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvel

// Tells the user that the server an optimized app was using is gone, and offers to pick another.
Dialog {
    id: dialog

    property string appName: ""
    property string category: ""
    property string server: ""
    property string countryCode: ""
    property int appId: 0

    signal buttonClose

    anchors.centerIn: Overlay.overlay
    modal: true
    dim: false
    width: 560 * main.resizeAspectRatio
    padding: 32 * main.resizeAspectRatio
    closePolicy: Popup.NoAutoClose
    header: null
    footer: null

    background: Rectangle {
        color: "#111317"
        radius: 16
        border.width: 1
        border.color: "#212630"
    }

    contentItem: ColumnLayout {
        spacing: 16 * main.resizeAspectRatio

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Your connection to %1 has been paused").arg(dialog.appName)
                wrapMode: Text.Wrap
                font.family: main.displayFont
                font.pixelSize: 22 * main.resizeAspectRatio
                color: "white"
            }
            Text {
                objectName: "closeMark"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 18 * main.resizeAspectRatio
                color: "#8A93A6"

                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.buttonClose()
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("The server '%1' (%2) is currently unavailable. Change the server to keep your connection optimized.")
                  .arg(dialog.server).arg(dialog.countryCode)
            wrapMode: Text.Wrap
            font.family: main.textFont
            font.pixelSize: 16 * main.resizeAspectRatio
            color: "#E8EAF0"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12 * main.resizeAspectRatio

            Item {
                Layout.fillWidth: true
            }
            DialogButton {
                objectName: "dismissButton"
                text: qsTr("Dismiss")
                onClicked: {
                    main.isAnyServerUnavailable = false
                    dialog.close()
                }
            }
            DialogButton {
                objectName: "chooseRegionButton"
                text: qsTr("Choose another server")
                highlighted: true
                onClicked: {
                    GamePageController.appId = dialog.appId
                    if (typeof pagesLoader.navigate === "function")
                        pagesLoader.navigate("views/GamePage/RegionSelection.qml", "RegionSelection", {
                                                 "appId": dialog.appId,
                                                 "gameName": dialog.appName,
                                                 "category": dialog.category
                                             })
                    dialog.close()
                }
            }
        }
    }
}
