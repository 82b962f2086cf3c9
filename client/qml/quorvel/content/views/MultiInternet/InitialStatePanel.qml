import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// What the multi-internet page shows before its interfaces are listed: the round power button
// that turns the feature on, its spinner while the interfaces are identified, and the notice
// that the NDIS redirection method cannot carry it.
Rectangle {
    id: panel

    // The page: its switch, its loading flag and its redirection method.
    required property var page

    color: "#111317"
    radius: 8

    Loader {
        id: powerButtonLoader
        objectName: "powerButtonLoader"
        anchors.centerIn: parent
        width: parent.width - 48
        active: !panel.page.multiInternetEnabled || panel.page.isLoadingConnections
        visible: active

        sourceComponent: ColumnLayout {
            height: 158
            spacing: 0

            Rectangle {
                id: powerButton
                objectName: "powerButton"
                Layout.preferredWidth: 104
                Layout.preferredHeight: 104
                Layout.alignment: Qt.AlignCenter
                radius: Layout.preferredWidth / 2
                border.color: panel.page.isNDISActive ? "#191D24" : "#3B3B3B"
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop {
                        position: 0.0
                        color: panel.page.isNDISActive ? "#191D24" : turnOnButtonMousearea.containsMouse ? "#393939"
                                                                                                         : "#2d2d2d"
                    }
                    GradientStop {
                        position: 1.0
                        color: panel.page.isNDISActive ? "#191D24" : turnOnButtonMousearea.containsMouse ? "#292929"
                                                                                                         : "#242424"
                    }
                }

                Text {
                    objectName: "powerGlyph"
                    anchors.centerIn: parent
                    visible: !spinner.visible
                    text: Icons.glyph("powerOff")
                    font.family: Icons.family
                    font.pixelSize: 28
                    color: turnOnButtonMousearea.enabled ? "#EBECED" : "#313741"
                }

                Item {
                    id: spinner
                    objectName: "spinner"

                    property int step: 0
                    readonly property int totalSteps: 9
                    readonly property real angleStep: 360 / totalSteps

                    anchors.centerIn: parent
                    width: 50
                    height: 50
                    visible: panel.page.isLoadingConnections && panel.page.multiInternetEnabled
                             && !panel.page.isNDISActive

                    // Whole steps, never in between: the dots jump as a clock's hand does.
                    Timer {
                        id: spinTimer
                        interval: 100
                        repeat: true
                        running: Showing.seen(spinner.visible, spinner.Window.visibility)
                        onTriggered: {
                            spinner.step = (spinner.step + 1) % spinner.totalSteps
                            spinnerImage.rotation = spinner.step * spinner.angleStep
                        }
                    }
                    Image {
                        id: spinnerImage
                        objectName: "spinnerImage"
                        anchors.centerIn: parent
                        width: 50
                        height: 50
                        smooth: true
                        transformOrigin: Item.Center
                        source: "qrc:/qt/qml/quorvel/content/assets/images/spinner-dots.png"
                    }
                }

                MouseArea {
                    id: turnOnButtonMousearea
                    objectName: "turnOnButtonMousearea"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: !panel.page.isLoadingConnections && !panel.page.isNDISActive
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: panel.page.turnOn()
                }
            }

            Text {
                objectName: "initialTitle"
                Layout.topMargin: 10
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                text: panel.page.isNDISActive ? qsTr("Multi Internet is not supported with the TUN pair")
                      : panel.page.isLoadingConnections && panel.page.multiInternetEnabled
                        ? qsTr("Identifying connections") : qsTr("Click to turn on Multi Internet")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "initialSubtitle"
                visible: !panel.page.isNDISActive
                Layout.topMargin: 10
                Layout.preferredHeight: 16
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                text: panel.page.isLoadingConnections && panel.page.multiInternetEnabled
                      ? qsTr("This will only take a few seconds... ")
                      : qsTr("Use simultaneous connections. Ideal for users with more than one provider.")
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
            }
            Text {
                id: ndisInfoText
                objectName: "ndisInfoText"
                visible: panel.page.isNDISActive
                Layout.topMargin: 10
                Layout.preferredHeight: 16
                Layout.maximumWidth: panel.width - 48
                Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Switch to Netfilter in <a href=\"settings\">Redirection method</a> in General Settings to use Multi Internet.")
                color: "#878D97"
                linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
                font.family: main.textFont
                font.pixelSize: 14
                onLinkActivated: link => {
                    if (link === "settings")
                        pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings",
                                             { "scrollToPacketsRedirection": true }, null)
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    cursorShape: ndisInfoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
