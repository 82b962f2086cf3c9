import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The invitation to add a first game, shown by the recent-apps bar while its list is empty: a
// dark artwork in a thin frame through which a red glow sweeps. A click reports itself through
// the host's optimizeClicked signal, found by name in the placing document, and then opens the
// games library; during the guided tutorial it does nothing, so the tutorial keeps its page.
Button {
    id: optimizeGameButton

    property bool isHomePage: false
    property bool movingGradientAnimation: true
    property url backgroundImage: {
        const folder = "qrc:/qt/qml/quorvel/content/assets/images/communityServers/"
        if (isHomePage)
            return folder + (hovered ? "home_hover.png" : "home.png")
        // The connections page's artwork has a smaller set for the compact window.
        const suffix = main.resizeAspectRatio < 1 ? "_min.png" : ".png"
        return folder + (hovered ? "connections_hover" : "connections") + suffix
    }

    hoverEnabled: true
    text: ""
    padding: 0

    background: Rectangle {
        id: gradientBorder
        objectName: "gradientBorder"
        radius: 6

        gradient: Gradient {
            orientation: Gradient.Horizontal

            // The three stops share one round, so they move and rest together and the glow keeps
            // its shape across the jump back; at rest the glow stands in the middle.
            GradientStop {
                objectName: "leadingStop"
                position: -0.5 + 1.5 * frameSweep.phase
                color: "transparent"
            }
            GradientStop {
                objectName: "glowStop"
                position: -0.5 + 2 * frameSweep.phase
                color: "#F52929"
            }
            GradientStop {
                objectName: "trailingStop"
                position: 2 * frameSweep.phase
                color: "transparent"
            }
        }
    }

    AttentionRounds {
        id: frameSweep
        objectName: "frameSweep"
        rounds: 2
        period: 3000
        restPhase: 0.5
        seen: optimizeGameButton.movingGradientAnimation
              && Showing.seen(optimizeGameButton.visible, optimizeGameButton.Window.visibility)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Item {}

    Rectangle {
        id: buttonBackground
        objectName: "buttonBackground"
        anchors.centerIn: parent
        // Inset so that a band of the sweeping gradient shows all round; flush without the frame.
        width: optimizeGameButton.width - (optimizeGameButton.movingGradientAnimation ? 4 * gradientBorder.border.width : 0)
        height: optimizeGameButton.height - (optimizeGameButton.movingGradientAnimation ? 4 * gradientBorder.border.width : 0)
        radius: 6
        border.width: 1
        color: optimizeGameButton.hovered ? "#111317" : "#242933"
        border.color: color

        Image {
            id: backgroundImageElement
            objectName: "backgroundImageElement"
            anchors.fill: parent
            anchors.margins: buttonBackground.border.width
            source: optimizeGameButton.backgroundImage
            fillMode: Image.PreserveAspectCrop
            opacity: optimizeGameButton.hovered ? 0.9 : 1
            layer.enabled: true
            layer.effect: OpacityMaskComponent {
                maskSource: mask
            }
        }

        Rectangle {
            id: mask
            anchors.fill: backgroundImageElement
            radius: 6
            visible: false
            layer.enabled: true
            layer.smooth: enabled
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            IconGlyph {
                id: rocketIcon
                objectName: "rocketIcon"
                name: "rocket"
                pixelSize: 26
                color: "#555C68"
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter
            }

            ColumnLayout {
                spacing: 8
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter
                // More than the room left, so the row shrinks the column to what remains.
                Layout.preferredWidth: parent.width - rocketIcon.width

                Text {
                    objectName: "titleText"
                    text: qsTr("Ready to optimize?")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "descriptionText"
                    text: qsTr("Add a game or app and ensure the best connection route.")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                }
            }

            // Part of the card's face: the whole card is the click target.
            Rectangle {
                id: addButton
                objectName: "addButton"
                color: "transparent"
                radius: 4
                opacity: optimizeGameButton.pressed ? 0.6 : 1
                Layout.rightMargin: 24
                Layout.preferredHeight: 40
                Layout.preferredWidth: addButtonText.contentWidth + addButtonIcon.width + 40

                RowLayout {
                    id: addButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    IconGlyph {
                        id: addButtonIcon
                        objectName: "addButtonIcon"
                        name: "plus"
                        pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: addButtonText
                        objectName: "addButtonText"
                        text: qsTr("Add")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
        }
    }

    onClicked: {
        if (main.isTutorialRunning)
            return
        optimizeClicked()
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
    }
}
