import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel

// The home page's summary of the last optimised session: the app, how long it ran, its ping,
// jitter and loss, and the way to rate its connection. It keeps nothing of its own and follows the
// application's last-session record through bindings alone.
Item {
    id: lastSession

    property bool isErrorMode: false
    property var session: AppController.lastSessionData

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool hasData: !!session && session.available === true
    readonly property bool isGame: hasData && session.isGame === true
    // The rating belongs to the window, not to a session: once given it shows for every game.
    readonly property bool answered: popOverCSAT.answered === true
    readonly property string connectionId: hasData ? (session.connectionId ?? "") : ""

    ColumnLayout {
        anchors.fill: parent
        spacing: lastSession.ratio < 1 ? 10 : 24

        Label {
            id: labelTitle
            objectName: "labelTitle"
            text: qsTr("Last session data")
            color: "#E0E1E2"
            font.family: main.textFont
            font.pixelSize: 24
            font.weight: Font.DemiBold
        }

        Rectangle {
            id: fixedRectangle
            objectName: "fixedRectangle"
            visible: !lastSession.isErrorMode
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * lastSession.ratio
            Layout.alignment: Qt.AlignVCenter

            ColumnLayout {
                id: rowLayout
                objectName: "rowLayout"
                anchors.fill: parent
                spacing: 0
                visible: lastSession.hasData

                RowLayout {
                    objectName: "headingRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.leftMargin: 24
                    Layout.topMargin: 15

                    AppIcon {
                        id: imgGameLastSession
                        objectName: "imgGameLastSession"
                        iconSource: lastSession.hasData ? (lastSession.session.appIcon || "") : ""
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Label {
                        objectName: "appNameText"
                        text: lastSession.hasData ? (lastSession.session.appName ?? "") : ""
                        color: "#F5F5F6"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        // Beside the icon either way round: left alone, a Latin name would keep to
                        // the left right to left, far from its icon.
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 24
                        Layout.preferredHeight: parent.height
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Rectangle {
                        id: openPopOverCSATButton
                        objectName: "openPopOverCSATButton"
                        visible: lastSession.isGame && lastSession.connectionId !== "" && !lastSession.answered
                        z: parent.z + 1
                        color: openPopOverCSATButtonMouseArea.containsMouse ? "#242933" : "transparent"
                        border.width: 1
                        border.color: "#313741"
                        radius: 4
                        // The row's margins and the gap between glyph and text.
                        Layout.preferredWidth: openPopOverCSATButtonIcon.width + openPopOverCSATButtonText.width + 40
                        Layout.preferredHeight: 44
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.alignment: Qt.AlignVCenter

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 0

                            IconGlyph {
                                id: openPopOverCSATButtonIcon
                                objectName: "openPopOverCSATButtonIcon"
                                name: "star"
                                pixelSize: 16
                                color: "#EBECED"
                                Layout.alignment: Qt.AlignCenter
                            }
                            Text {
                                id: openPopOverCSATButtonText
                                objectName: "openPopOverCSATButtonText"
                                text: qsTr("Rate connection")
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                                Layout.alignment: Qt.AlignCenter
                                Layout.leftMargin: 12
                            }
                        }

                        MouseArea {
                            id: openPopOverCSATButtonMouseArea
                            objectName: "openPopOverCSATButtonMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: main.openPopOverCSAT(lastSession.connectionId, lastSession.session.appName,
                                                            lastSession.session.appIcon, true)
                        }
                    }

                    RowLayout {
                        id: popOverCSATVisualAnswer
                        objectName: "popOverCSATVisualAnswer"
                        visible: lastSession.isGame && lastSession.answered
                        z: parent.z + 1
                        Layout.preferredWidth: openPopOverCSATButtonIcon.width + openPopOverCSATButtonText.width + 36
                        Layout.preferredHeight: 44
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.alignment: Qt.AlignVCenter

                        Face {
                            mood: "bad"
                            rating: 1
                        }
                        Face {
                            mood: "regular"
                            rating: 2
                        }
                        Face {
                            mood: "great"
                            rating: 3
                        }
                    }
                }

                RowLayout {
                    objectName: "durationRow"
                    spacing: 12
                    Layout.alignment: Qt.AlignVCenter
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    Layout.leftMargin: 24

                    Label {
                        text: qsTr("Duration")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 16
                        wrapMode: Text.Wrap
                    }
                    Label {
                        objectName: "durationText"
                        text: lastSession.hasData ? (lastSession.session.duration ?? "") : ""
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                    }
                }

                // Placed by hand: column widths that follow the row's width inside a layout would
                // lay the row out again and again. As tall as its columns, so that the card's spare
                // height is shared by all of its rows.
                Item {
                    id: figuresRow
                    objectName: "figuresRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(...columns.map(column => column.implicitHeight))
                    Layout.topMargin: 10
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24

                    readonly property var columns: [lowerPing, averagePing, averageJitter, packetLoss]
                    readonly property real widestNeed: Math.max(...columns.map(column => column.need))
                    readonly property real totalNeed: columns.reduce((sum, column) => sum + column.need, 0)
                    readonly property real totalWordNeed: columns.reduce((sum, column) => sum + column.wordNeed, 0)
                    // Every heading as tall as the tallest, so that the dividers under them meet.
                    readonly property real headingHeight: Math.max(...columns.map(column => column.headingHeight))

                    // Equal quarters while every heading fits on one line in a quarter; else each
                    // column its heading and an equal part of what is left. Where the headings do
                    // not fit on one line together, each column keeps its longest word and shares
                    // what is left by how much more its whole heading wants, so that headings wrap
                    // between words ("Paketverlust" stays whole).
                    function widthOf(column) {
                        if (width / 4 >= widestNeed)
                            return width / 4
                        if (width >= totalNeed)
                            return column.need + (width - totalNeed) / 4
                        const extra = totalNeed - totalWordNeed
                        if (extra <= 0 || width <= totalWordNeed)
                            return column.wordNeed + (width - totalWordNeed) / 4
                        return column.wordNeed + (width - totalWordNeed) * (column.need - column.wordNeed) / extra
                    }

                    Figure {
                        id: lowerPing
                        objectName: "lowerPing"
                        heading: qsTr("Lower ping")
                        value: qsTr("%1 ms").arg(lastSession.figure("minPing"))
                        inset: 0
                    }
                    Figure {
                        id: averagePing
                        objectName: "averagePing"
                        after: lowerPing
                        heading: qsTr("Average ping")
                        value: qsTr("%1 ms").arg(lastSession.figure("avgPing"))
                    }
                    Figure {
                        id: averageJitter
                        objectName: "averageJitter"
                        after: averagePing
                        heading: qsTr("Average Jitter")
                        value: qsTr("%1 ms").arg(lastSession.figure("avgJitter"))
                    }
                    Figure {
                        id: packetLoss
                        objectName: "packetLoss"
                        after: averageJitter
                        heading: qsTr("Packet loss")
                        value: lastSession.figure("pktLossPerc") + " %"
                    }
                }

                Item {
                    Layout.preferredHeight: 24
                }
            }

            Rectangle {
                id: exceptionsRectangle
                objectName: "exceptionsRectangle"
                anchors.fill: parent
                visible: !lastSession.hasData
                color: "#111317"
                radius: 4

                EmptyStateComponent {
                    objectName: "emptyState"
                    anchors.top: parent.top
                    anchors.topMargin: parent.height / 5 * lastSession.ratio
                    width: parent.width
                    height: 0.6 * parent.height
                    iconSource: "signalStream"
                    isCustomFont: true
                    noResultText: qsTr("No connections yet")
                    textNotFound: qsTr("View data from your last session here and rate its quality.")
                    auxTextNotFound: qsTr("Ready to optimize? <a href=\"#\"> Add connection </a>")
                    onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                                "GamesLibrary", null)
                }
            }
        }

        Error {
            objectName: "errorView"
            visible: lastSession.isErrorMode
            Layout.preferredHeight: 250 * lastSession.ratio
            Layout.preferredWidth: parent.width
            Layout.alignment: Qt.AlignCenter
        }
    }

    // A whole number of the record, as the record gives it; 0 while a figure is missing.
    function figure(name) {
        return hasData ? (session[name] ?? 0) : 0
    }

    // One of the three answers of the rating, in colour when it is the one given.
    component Face: Image {
        required property string mood
        required property int rating

        objectName: "face_" + mood
        source: "qrc:/qt/qml/quorvel/content/assets/images/icons/" + mood
                + (popOverCSAT.chosenRating === rating ? "_selected.png" : "_gray.png")
        sourceSize: Qt.size(28, 28)
        Layout.alignment: Qt.AlignVCenter
    }

    // One figure under its heading; the dividers of the four meet in one line across the row.
    component Figure: ColumnLayout {
        id: figureColumn

        property alias heading: headingText.text
        readonly property alias headingHeight: headingText.implicitHeight
        property alias value: valueText.text
        property real inset: 12

        // What the heading needs on one line; measured apart, as the wrapping label's own implicit
        // width follows the width it is given.
        readonly property real need: Math.ceil(headingMetrics.advanceWidth) + inset
        // What its longest word needs, below which the heading would break inside a word.
        readonly property real wordNeed: (wordMetrics.font.pixelSize > 0
                                          ? Math.ceil(Math.max(...heading.split(/\s+/).map(
                                                                   word => wordMetrics.advanceWidth(word)))) : 0) + inset

        // The column before this one in reading order, whose far edge this one starts at.
        property Item after: null
        // Where the column starts, counted from the row's reading start; placed by hand, it is
        // not turned round with the layouts, so a right-to-left window counts from the right.
        readonly property real start: after ? after.start + after.width : 0

        x: LayoutMirroring.enabled ? figuresRow.width - start - width : start
        width: figuresRow.widthOf(figureColumn)
        spacing: lastSession.ratio < 1 ? 8 : 12

        TextMetrics {
            id: headingMetrics
            font: headingText.font
            text: headingText.text
        }
        FontMetrics {
            id: wordMetrics
            font: headingText.font
        }

        Label {
            id: headingText
            objectName: "heading"
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            Layout.fillWidth: true
            Layout.minimumHeight: figuresRow.headingHeight
            Layout.leftMargin: figureColumn.inset
        }
        Rectangle {
            color: "#313741"
            Layout.preferredHeight: 1
            Layout.fillWidth: true
        }
        Label {
            id: valueText
            objectName: "value"
            color: "#C6C8CB"
            font.family: main.textFont
            font.pixelSize: 14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.leftMargin: figureColumn.inset
        }
    }
}
