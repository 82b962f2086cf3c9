import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The RAM cleaner's status: memory in use as a bar with a legend, the "Needs cleaning" tag, and
// Clean and Cancel. It keeps nothing of its own: the figures come from `RamOptimizer`, and the
// cleaning flag `isCleaning` belongs to the tab that embeds it, so that every copy of the card in
// that tab shows and changes the same state.
Rectangle {
    id: statusCard

    color: "#111317"
    radius: 8

    // MiB as GB with the given number of decimals.
    function formatGb(mebibytes, decimals) {
        return (mebibytes / 1024).toFixed(decimals)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        RowLayout {
            objectName: "headerRow"
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "titleText"
                text: qsTr("RAM cleaner")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.Bold
                Layout.alignment: Qt.AlignVCenter
            }

            IconGlyph {
                id: helpGlyph
                objectName: "helpGlyph"
                name: "question"
                pixelSize: 16
                color: helpHoverHandler.hovered ? "#555C68" : "#313741"
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: helpHoverHandler
                    objectName: "helpHoverHandler"
                    cursorShape: Qt.PointingHandCursor
                }

                QuorvelToolTip {
                    objectName: "helpToolTip"
                    title: qsTr("Boost system performance by clearing unnecessary memory.<br>Useful after extended use or when multiple apps are running.")
                    visible: helpHoverHandler.hovered
                }
            }

            Rectangle {
                objectName: "statusTag"
                visible: RamOptimizer.ramOptimizationNeeded
                color: "#1AEDD80D"
                radius: 4
                Layout.preferredWidth: statusRow.implicitWidth + 16
                Layout.preferredHeight: 24
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignVCenter

                Row {
                    id: statusRow
                    objectName: "statusRow"
                    anchors.centerIn: parent
                    spacing: 4

                    IconGlyph {
                        name: "exclamation"
                        pixelSize: 12
                        color: "#EDD80D"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: qsTr("Needs cleaning")
                        color: "#EDD80D"
                        font.family: main.textFont
                        font.pixelSize: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                visible: isCleaning
                padding: 0
                Layout.preferredWidth: cancelText.implicitWidth + 28
                Layout.preferredHeight: 44

                onClicked: {
                    RamOptimizer.abortOptimization()
                    isCleaning = false
                    main.overlay = false
                }

                HoverHandler {
                    id: cancelHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                contentItem: Item {
                    Text {
                        id: cancelText
                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                }
                background: Rectangle {
                    radius: 4
                    color: cancelHoverHandler.hovered ? "#191D24" : "transparent"
                    border.width: 1
                    border.color: "#313741"
                }
            }

            Button {
                id: cleanButton
                objectName: "cleanButton"
                enabled: !isCleaning
                padding: 0
                Layout.preferredWidth: cleanContent.implicitWidth + 28
                Layout.preferredHeight: 44
                Layout.leftMargin: 8

                onClicked: {
                    AppController.track("ram_cleaner_used")
                    if (!isCleaning) {
                        isCleaning = true
                        RamOptimizer.optimizeRam()
                        main.overlay = true
                    }
                }

                HoverHandler {
                    id: cleanHoverHandler
                    enabled: cleanButton.enabled
                    cursorShape: Qt.PointingHandCursor
                }

                contentItem: Item {
                    Row {
                        id: cleanContent
                        objectName: "cleanContent"
                        anchors.centerIn: parent
                        spacing: 8

                        Image {
                            objectName: "broomImage"
                            source: "qrc:/qt/qml/quorvel/content/assets/images/icons/broom-wide-circle-bolt.svg"
                            width: 24
                            height: 24
                            sourceSize: Qt.size(24, 24)
                            opacity: isCleaning ? 0.5 : 1
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "cleanText"
                            text: qsTr("Clean")
                            color: isCleaning ? "#878D97" : "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.Bold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                background: Rectangle {
                    objectName: "cleanBackground"
                    radius: 4
                    color: isCleaning ? "#242933" : cleanHoverHandler.hovered ? "#EC4046" : "#F52929"
                }
            }
        }

        Rectangle {
            id: barTrack
            objectName: "barTrack"
            color: "#191D24"
            radius: 4
            Layout.fillWidth: true
            Layout.preferredHeight: 24

            Rectangle {
                id: progressBar
                objectName: "progressBar"

                readonly property real fraction: RamOptimizer.ramUsed / RamOptimizer.ramTotal

                height: parent.height
                radius: 4
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(64 / 255, 131 / 255, 1, 0.25) }
                    GradientStop { position: 1; color: Qt.rgba(64 / 255, 131 / 255, 1, 0.5) }
                }

                // A total of 0 gives no finite share (also while a refresh has published the amount
                // in use and not yet the total): the bar then keeps the width it had. New figures
                // move the fill; a new size of the card takes it along at once, so that a copy of
                // the card made visible later shows the same bar straight away.
                function follow(animated) {
                    if (!isFinite(fraction))
                        return
                    widthAnimation.enabled = animated
                    width = barTrack.width * fraction
                    widthAnimation.enabled = true
                }
                onFractionChanged: follow(true)
                Component.onCompleted: follow(true)
                Connections {
                    target: barTrack
                    function onWidthChanged() { progressBar.follow(false) }
                }

                Behavior on width {
                    id: widthAnimation
                    NumberAnimation {
                        duration: 500
                        easing.type: Easing.InOutQuad
                    }
                }

                Rectangle {
                    id: shine
                    objectName: "shine"
                    width: progressBar.width / 3
                    height: progressBar.height
                    visible: isCleaning
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: Qt.rgba(64 / 255, 131 / 255, 1, 0.5) }
                        GradientStop { position: 1; color: "transparent" }
                    }

                    NumberAnimation on x {
                        running: isCleaning && Showing.seen(shine.visible, shine.Window.visibility)
                        from: progressBar.width
                        to: -progressBar.width / 3
                        duration: 1000
                        easing.type: Easing.Linear
                        loops: Animation.Infinite
                    }
                }
            }
        }

        RowLayout {
            objectName: "legendRow"
            spacing: 0
            Layout.fillWidth: true

            Swatch {
                color: "#4083FF"
            }
            LegendLabel {
                text: qsTr("Used")
            }
            LegendAmount {
                objectName: "usedText"
                text: qsTr("%1 GB").arg(statusCard.formatGb(RamOptimizer.ramUsed, 1))
            }
            Item {
                Layout.preferredWidth: 16
            }
            Swatch {
                color: "#191D24"
                border.width: 1
                border.color: "#313741"
            }
            LegendLabel {
                text: qsTr("Free")
            }
            LegendAmount {
                objectName: "freeText"
                text: qsTr("%1 GB").arg(statusCard.formatGb(RamOptimizer.ramTotal - RamOptimizer.ramUsed, 1))
            }
            Item {
                Layout.fillWidth: true
            }
            LegendAmount {
                objectName: "totalText"
                text: qsTr("%1 GB total").arg(statusCard.formatGb(RamOptimizer.ramTotal, 0))
            }
        }
    }

    // Every copy of the card takes the end of the run: they all pass the same figures to the one
    // snack bar and clear the same flag.
    Connections {
        target: RamOptimizer
        function onRamOptimizationDone(success, mbSaved) {
            main.showToast(qsTr("Memory cleaned successfully"), "success", 5, true, "",
                           qsTr("%1 GB of RAM is now free.").arg(statusCard.formatGb(mbSaved, 1)))
            isCleaning = false
            main.overlay = false
        }
    }

    component Swatch: Rectangle {
        radius: 4
        Layout.preferredWidth: 14
        Layout.preferredHeight: 14
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.alignment: Qt.AlignVCenter
    }
    component LegendLabel: Text {
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 14
        font.weight: Font.Bold
        Layout.leftMargin: 4
        Layout.alignment: Qt.AlignVCenter
    }
    component LegendAmount: Text {
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
        Layout.leftMargin: 4
        Layout.alignment: Qt.AlignVCenter
    }
}
