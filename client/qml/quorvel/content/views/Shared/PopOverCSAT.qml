import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The card in the window's corner that asks how good a game's optimised connection is. Its loader
// `popOverCSAT` keeps what outlives one showing (which connection, expanded, the answer); the card
// itself keeps only the choice, the comment and the box, and is made anew for every showing.
Column {
    id: root

    property bool commentFieldOpen: false

    // The report on its way, which the loader completes.
    property var pendingReport: null

    readonly property int commentLimit: 200
    readonly property string reportPath: "/event.v1.EventService/ConnectionCsatReport"

    function toggleExpanded() {
        popOverCSAT.expanded = !popOverCSAT.expanded
    }

    // Cuts what was just typed or pasted in front of the cursor back to the limit, keeping the
    // text after the cursor; the cut changes the text once more, at the limit.
    function limitComment() {
        const excess = feedbackText.length - commentLimit
        if (excess <= 0)
            return
        const cursor = feedbackText.cursorPosition
        const from = Math.max(0, cursor - excess)
        feedbackText.remove(from, from + Math.min(excess, cursor))
        if (feedbackText.length > commentLimit)
            feedbackText.remove(commentLimit, feedbackText.length)
    }

    function reportBody() {
        return JSON.stringify({
                                  "session": {
                                      "user_id": ProfileController.userId ?? "",
                                      "authentication_token": ProfileController.authToken ?? "",
                                      "authentication_session_id": ProfileController.sessionId ?? ""
                                  },
                                  "connection_id": connectionText(popOverCSAT.connectionId),
                                  "score": evaluationButtonsGroup.selectedButtonIndex + 1,
                                  "feedback": feedbackText.text
                              })
    }

    function connectionText(id) {
        return id === undefined || id === null ? "" : String(id)
    }

    function submit() {
        AppController.dontShowCsat = checkboxComponent.checked
        sendButton.enabled = false
        const score = evaluationButtonsGroup.selectedButtonIndex + 1
        // Plain data the loader keeps: the card follows the choice in it until the answer comes,
        // and the loader records it then, also when the card is gone by that time.
        pendingReport = {
            "rating": score
        }
        const host = AppController.getEventService()
        if (!host) {
            console.warn("[CSAT] No event service: the connection rating is not sent")
            popOverCSAT.finishRating(pendingReport)
            return
        }
        popOverCSAT.postRating("https://" + host + reportPath, reportBody(), pendingReport)
    }

    width: 430
    spacing: popOverCSAT.expanded ? -10 : 0

    Behavior on spacing {
        NumberAnimation {
            duration: 400
        }
    }

    populate: Transition {
        NumberAnimation {
            properties: "y, opacity"
            from: main.height
            duration: 200
            easing.type: Easing.OutBounce
        }
    }

    Rectangle {
        id: headerBar
        objectName: "headerBar"

        width: root.width
        height: 72
        radius: 6
        color: "#212630"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0.1
                color: "#212630"
            }
            GradientStop {
                position: 1.0
                color: "#111317"
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 0

            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter

                AppIcon {
                    objectName: "appIcon"
                    anchors.fill: parent
                    iconSource: popOverCSAT.appIcon ?? ""
                }
            }
            Text {
                id: textRate
                objectName: "textRate"
                Layout.leftMargin: 12
                Layout.preferredWidth: implicitWidth
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Rate your connection")
                color: "#FFFFFF"
                wrapMode: Text.WordWrap
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                id: chevron
                objectName: "chevron"
                Layout.alignment: Qt.AlignVCenter
                text: Icons.glyph("chevronUp")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 18
                rotation: popOverCSAT.expanded ? 180 : 0

                Behavior on rotation {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }
        }
        MouseArea {
            objectName: "headerMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.toggleExpanded()
        }
    }

    Rectangle {
        id: ratingPanel
        objectName: "ratingPanel"

        width: root.width
        height: popOverCSAT.expanded ? (root.commentFieldOpen ? 368 : 283) : 0
        opacity: popOverCSAT.expanded ? 1 : 0
        radius: 6
        // The content stays inside while the height springs.
        clip: true
        color: "#111317"
        gradient: Gradient {
            GradientStop {
                position: 0.1
                color: "#111317"
            }
            GradientStop {
                position: 1.0
                color: "#191D24"
            }
        }

        Behavior on height {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutBack
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 400
            }
        }

        // Takes what the controls leave, so nothing under the card reacts to the panel.
        MouseArea {
            id: popoverMouseArea
            objectName: "popoverMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onClicked: mouse => mouse.accepted = true
            onWheel: wheel => wheel.accepted = true
        }

        Rectangle {
            width: parent.width
            height: 1
            color: "#313741"
        }

        ColumnLayout {
            objectName: "contentColumn"
            anchors.fill: parent
            anchors.topMargin: 24
            spacing: 0
            visible: ratingPanel.height > 0

            Item {
                Layout.preferredHeight: 10
            }

            ButtonGroup {
                id: evaluationButtonsGroup
                objectName: "evaluationButtonsGroup"

                property int selectedButtonIndex: 0

                exclusive: true
                onSelectedButtonIndexChanged: {
                    if (root.pendingReport)
                        root.pendingReport.rating = selectedButtonIndex + 1
                }
            }

            RowLayout {
                id: evaluationButtons
                objectName: "evaluationButtons"
                Layout.preferredHeight: 80
                Layout.fillWidth: true
                Layout.leftMargin: 50
                Layout.rightMargin: 50
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                Repeater {
                    model: ListModel {
                        ListElement {
                            btnText: qsTr("Bad")
                            imgDefault: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/bad.png"
                            imgHover: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/bad_hover.png"
                            imgSelected: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/bad_selected.png"
                        }
                        ListElement {
                            btnText: qsTr("Regular")
                            imgDefault: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/regular.png"
                            imgHover: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/regular_hover.png"
                            imgSelected: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/regular_selected.png"
                        }
                        ListElement {
                            btnText: qsTr("Great")
                            imgDefault: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/great.png"
                            imgHover: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/great_hover.png"
                            imgSelected: "qrc:/qt/qml/quorvel/content/assets/images/popOverCSAT/great_selected.png"
                        }
                    }

                    delegate: ToolButton {
                        id: rateEmojiButton

                        required property int index
                        required property string btnText
                        required property string imgDefault
                        required property string imgHover
                        required property string imgSelected

                        objectName: "rateEmojiButton" + index
                        Layout.preferredHeight: 80
                        // Equal preferred widths share the row equally.
                        Layout.preferredWidth: 1
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignHCenter
                        checkable: true
                        ButtonGroup.group: evaluationButtonsGroup
                        padding: 8

                        onCheckedChanged: {
                            if (checked)
                                evaluationButtonsGroup.selectedButtonIndex = index
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        background: Rectangle {
                            objectName: "choiceBackground"
                            color: "#212630"
                            radius: 6
                            opacity: rateEmojiButton.pressed ? 0.6 : (rateEmojiButton.checked || rateEmojiButton.hovered) ? 1 : 0

                            Behavior on opacity {
                                NumberAnimation {
                                    duration: 50
                                }
                            }
                        }

                        contentItem: ColumnLayout {
                            spacing: 8

                            Image {
                                objectName: "choicePicture"
                                Layout.alignment: Qt.AlignHCenter
                                sourceSize.width: 40
                                sourceSize.height: 40
                                source: rateEmojiButton.checked ? rateEmojiButton.imgSelected
                                                                : rateEmojiButton.hovered ? rateEmojiButton.imgHover
                                                                                          : rateEmojiButton.imgDefault
                            }
                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                text: rateEmojiButton.btnText
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }

            Item {
                Layout.preferredHeight: 16
            }

            Flickable {
                id: csatTextAreaFlickable
                objectName: "csatTextAreaFlickable"
                Layout.preferredHeight: root.commentFieldOpen ? 88 : 0
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                clip: true

                ScrollBar.vertical: CustomScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                TextArea.flickable: TextArea {
                    id: feedbackText
                    objectName: "feedbackText"
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 8
                    bottomPadding: 8
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    verticalAlignment: TextEdit.AlignTop
                    clip: true
                    onTextChanged: root.limitComment()

                    background: Rectangle {
                        color: "#0B0C0F"
                        radius: 6
                        border.width: 1
                        border.color: "#313741"
                    }

                    Text {
                        id: innerPlaceholderText
                        objectName: "innerPlaceholderText"
                        anchors.fill: parent
                        anchors.leftMargin: feedbackText.leftPadding
                        anchors.rightMargin: feedbackText.rightPadding
                        anchors.topMargin: feedbackText.topPadding
                        anchors.bottomMargin: feedbackText.bottomPadding
                        visible: feedbackText.length === 0 && !feedbackText.activeFocus
                        text: qsTr("Help us understand your choice! Tell us your reasons. Your feedback is important!")
                        color: "#555C68"
                        font.family: main.textFont
                        font.pixelSize: 14
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 24
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        clip: true
                    }
                }
            }

            Text {
                id: letterCount
                objectName: "letterCount"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 32
                Layout.topMargin: 4
                text: feedbackText.length + "/" + root.commentLimit
                color: "#555C68"
                font.family: main.textFont
                font.pixelSize: 12
                opacity: root.commentFieldOpen ? 1 : 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }

            ToolButton {
                id: addCommentButton
                objectName: "addCommentButton"
                Layout.preferredHeight: 32
                Layout.preferredWidth: commentIcon.width + commentText.width + 21
                Layout.topMargin: -8
                Layout.leftMargin: 32
                flat: true
                padding: 0

                onClicked: {
                    feedbackText.clear()
                    root.commentFieldOpen = !root.commentFieldOpen
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    color: "#212630"
                    radius: 6
                    opacity: addCommentButton.pressed ? 0.6 : addCommentButton.hovered ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 50
                        }
                    }
                }

                contentItem: Item {
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 9
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        Text {
                            id: commentIcon
                            objectName: "commentIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            text: Icons.glyph(root.commentFieldOpen ? "trash" : "plus")
                            color: "#878D97"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                        }
                        Text {
                            id: commentText
                            objectName: "commentText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.commentFieldOpen ? qsTr("Remove comment") : qsTr("Add comment")
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Item {
                Layout.preferredHeight: 16
            }

            Rectangle {
                Layout.preferredHeight: 1
                Layout.fillWidth: true
                color: "#313741"
            }

            RowLayout {
                Layout.preferredHeight: 72
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                spacing: 8

                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "checkboxComponent"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    rectHeight: 16
                    rectWidth: 16
                    autoToggle: false
                    onClickedImpl: checked = !checked

                    Text {
                        id: dontShowLabel
                        objectName: "dontShowLabel"
                        x: checkboxComponent.width + 8
                        y: 0
                        text: qsTr("Don't show again")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: checkboxComponent.checked = !checkboxComponent.checked
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    id: closeButton
                    objectName: "closeButton"
                    Layout.preferredHeight: 32
                    Layout.preferredWidth: closeButtonText.implicitWidth + 40
                    Layout.alignment: Qt.AlignRight
                    leftPadding: 14
                    rightPadding: 14
                    onClicked: popOverCSAT.openCSAT = false

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: "#313741"
                        radius: 6
                        opacity: closeButton.pressed ? 0.6 : 1
                    }
                    contentItem: Text {
                        id: closeButtonText
                        text: qsTr("Close")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Button {
                    id: sendButton
                    objectName: "sendButton"
                    Layout.preferredHeight: 32
                    Layout.preferredWidth: sendButtonText.implicitWidth + 24
                    Layout.alignment: Qt.AlignRight
                    leftPadding: 14
                    rightPadding: 14
                    enabled: evaluationButtonsGroup.checkedButton !== null
                    onClicked: root.submit()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        objectName: "sendButtonBackground"
                        color: sendButton.enabled ? "#F52929" : "#242933"
                        radius: 6
                        opacity: sendButton.pressed ? 0.4 : 1

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 100
                            }
                        }
                    }
                    contentItem: Text {
                        id: sendButtonText
                        objectName: "sendButtonText"
                        text: qsTr("Submit")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: sendButton.enabled ? 1 : 0.4
                    }
                }
            }
        }
    }
}
