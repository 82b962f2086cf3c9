import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The route diagram's choice of whose routes it shows under Multi Internet: all interfaces
// together or one of them. It shows only while Multi Internet is on, the final server is chosen
// by hand and some interface is listed; the status icon tells whether Multi Internet really is in
// effect. A pick goes to the game page's controller, which rebuilds its routes.
RowLayout {
    id: networkInterfaceRow

    readonly property alias comboBox: comboBoxNetworkInterface
    readonly property bool multiInternetOn: typeof MultiInternetController !== "undefined"
                                            && MultiInternetController.enableMultiInternet

    spacing: 16
    visible: multiInternetOn && !GamePageController.automaticFs && comboBoxNetworkInterface.applicationRowCount > 1

    Image {
        id: statusIcon
        objectName: "multiInternetStatusIcon"

        property string multiInternetStatus: main.hasOneInterfaceEnabled ? "inactive" : "active"

        source: "qrc:/qt/qml/quorvel/content/assets/images/icons/solid-globe-circle-" + multiInternetStatus + ".svg"
        sourceSize.width: 32
        sourceSize.height: 32
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        Layout.alignment: Qt.AlignVCenter

        HoverHandler {
            id: mouseAreaIconLabelDelegateMultiInternet
            objectName: "mouseAreaIconLabelDelegateMultiInternet"
            cursorShape: Qt.PointingHandCursor
        }

        QuorvelToolTip {
            objectName: "multiInternetStatusToolTip"
            title: statusIcon.multiInternetStatus === "inactive" ? qsTr("Multi internet inactive")
                                                                 : qsTr("Multi internet enabled")
            description: statusIcon.multiInternetStatus === "inactive"
                         ? qsTr("Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.")
                         : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
            visible: mouseAreaIconLabelDelegateMultiInternet.hovered
        }
    }

    InterfaceComboBox {
        id: comboBoxNetworkInterface
        objectName: "comboBoxNetworkInterface"
        model: comboBoxNetworkInterface.applicationInterfaces
        usesMultiInternet: networkInterfaceRow.multiInternetOn
        ratioDiagram: main.resizeAspectRatioDiagram
        indicatorMargin: 15
        checkmarkMargin: 16

        // Taken once: the combo and the controller meet again only through the user's picks.
        Component.onCompleted: currentIndex = GamePageController.networkInterfaceListIndex
        // Also for the entry already current: the controller ignores a value it holds.
        onActivated: index => GamePageController.networkInterfaceListIndex = index

        popup.enter: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 120
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    property: "scale"
                    from: 0.95
                    to: 1
                    duration: 120
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    property: "y"
                    from: comboBoxNetworkInterface.height - 6
                    to: comboBoxNetworkInterface.height - 1
                    duration: 120
                    easing.type: Easing.OutCubic
                }
            }
        }
        popup.exit: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 80
                    easing.type: Easing.InCubic
                }
                NumberAnimation {
                    property: "scale"
                    from: 1
                    to: 0.98
                    duration: 80
                    easing.type: Easing.InCubic
                }
            }
        }
    }
}
