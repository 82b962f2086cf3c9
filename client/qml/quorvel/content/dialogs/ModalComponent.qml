import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import "../Markup.js" as Markup

// The views' generic message and confirmation dialog: a one-line title with an optional close
// cross, up to three texts, and a quiet left and a red right button. The buttons only report the
// click; whoever opened the dialog decides when it closes. The dialog does not dim the window:
// its users cover the window while it is open.
Dialog {
    id: dialog

    property string headerText: ""
    property string bodyText: ""
    property string middleText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property string buttonRightIcon: ""
    property bool isLeftButtonFocused: false
    // Kept for the users that set it; the focus follows isLeftButtonFocused alone.
    property bool isRightButtonFocused: false
    property bool isCloseButtonVisible: false
    property int dialogWidth: 0
    // Only carried to the footer's change handler; the dialog never calls it. Builds without the
    // boost controller carry none.
    property var controller: typeof FpsBoostController !== "undefined" ? FpsBoostController : null
    property bool isRightButtonLoading: false
    property bool shouldCloseOnEscape: true
    // The texts' format. Automatic draws markup (bold, colours, links) in the program's own texts;
    // text that comes from outside the program is shown with Text.PlainText.
    property int textFormat: Text.AutoText
    // The buttons' object names, for the dialogs whose users look their buttons up by a name of
    // their own.
    property string leftButtonName: "leftButton"
    property string rightButtonName: "rightButton"

    // From the texts, not from the items' visibility, which reads false while the dialog is closed
    // and would lay out a reopened dialog by its closed state.
    readonly property bool hasFooter: buttonLeftText !== "" || buttonRightText !== ""

    property alias footerRectangle: footerRectangle
    property alias dialogSubBodyText: dialogSubBodyText
    property alias asyncChangeHandler: asyncReset.children

    signal leftButtonClicked
    signal rightButtonClicked
    signal closeButtonClicked

    // Links are handed on only as web addresses; anything else is refused there.
    function openLink(link) {
        AppController.openUrl(link)
    }

    function escapeMarkup(text) {
        return Markup.escapeMarkup(text)
    }

    parent: T.Overlay.overlay
    anchors.centerIn: T.Overlay.overlay
    // Keyboard handling only for the users that ask for it (Qt's dialog would take the focus).
    focus: false
    closePolicy: shouldCloseOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose
    // A hidden button keeps its last width, and it counts.
    implicitWidth: dialogWidth !== 0 ? dialogWidth : Math.max(500, leftButton.width + rightButton.width + 50)
    // Without the content padding: the column's last 12 px, empty margin, lie under the footer.
    implicitHeight: headerRectangle.height + columnDialogBody.implicitHeight + footerRectangle.height

    onActiveFocusChanged: {
        if (activeFocus)
            (isLeftButtonFocused ? leftButton : rightButton).forceActiveFocus()
    }

    background: Rectangle {
        color: "#111317"
        radius: 6
    }

    header: Rectangle {
        id: headerRectangle
        objectName: "headerRectangle"
        width: dialog.width
        height: dialogHeaderText.contentHeight + 48
        color: "#111317"
        radius: 6

        Label {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            // Clear of the cross, which would otherwise cover the title's end.
            anchors.rightMargin: dialog.isCloseButtonVisible ? 48 : 24
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.headerText
            textFormat: dialog.textFormat
            elide: Label.ElideRight
            font.family: main.textFont
            font.weight: 600
            font.pixelSize: 18
            color: "#EBECED"

            HoverHandler {
                id: modalHeaderTextHoverHandler
                objectName: "modalHeaderTextHoverHandler"
                cursorShape: dialogHeaderText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            QuorvelToolTip {
                objectName: "headerToolTip"
                // The tool tip draws markup: a plain title is escaped into markup that shows it as is.
                title: dialog.textFormat === Text.PlainText
                       ? "<span>" + dialog.escapeMarkup(dialog.headerText) + "</span>" : dialog.headerText
                visible: dialogHeaderText.truncated && modalHeaderTextHoverHandler.hovered
            }
        }

        Text {
            id: closeButton
            objectName: "closeButton"
            visible: dialog.isCloseButtonVisible
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: parent.height / 4
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            // On the title's line, not at the top of its box.
            verticalAlignment: Text.AlignVCenter
            text: Icons.glyph("close")
            font.family: Icons.family
            font.pixelSize: 20 * main.resizeAspectRatio
            color: "#EBECED"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    dialog.closeButtonClicked()
                    dialog.close()
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: dialog.width
            height: 1
            color: "#242933"
        }
    }

    contentItem: Item {
        ColumnLayout {
            id: columnDialogBody
            objectName: "columnDialogBody"
            width: parent.width
            spacing: 16

            ModalBodyLabel {
                id: dialogBodyText
                objectName: "dialogBodyText"
                text: dialog.bodyText
                textFormat: dialog.textFormat
                font.pixelSize: 16
                font.weight: 600
                color: "#EBECED"
                Layout.preferredWidth: 0.95 * columnDialogBody.width
                Layout.topMargin: 6
                Layout.bottomMargin: dialog.subBodyText !== "" ? 0 : 33
                onLinkActivated: link => dialog.openLink(link)
            }

            ModalBodyLabel {
                id: dialogMiddleText
                objectName: "dialogMiddleText"
                text: dialog.middleText
                textFormat: dialog.textFormat
                font.pixelSize: 14
                font.weight: 500
                color: "#EBECED"
                Layout.preferredWidth: 0.95 * columnDialogBody.width
                Layout.topMargin: 6
                Layout.bottomMargin: 0
                onLinkActivated: link => dialog.openLink(link)
            }

            ModalBodyLabel {
                id: dialogSubBodyText
                objectName: "dialogSubBodyText"
                text: dialog.subBodyText
                textFormat: dialog.textFormat
                font.pixelSize: 14
                font.weight: 400
                color: "#878D97"
                Layout.preferredWidth: 0.95 * columnDialogBody.width
                Layout.topMargin: dialog.bodyText !== "" ? 0 : 4
                Layout.bottomMargin: dialog.bodyText !== "" ? 31 : 13
                onLinkActivated: link => dialog.openLink(link)
            }

            // Ends the column when there is no footer.
            Item {
                objectName: "bodySpacer"
                visible: !dialog.hasFooter
                Layout.fillWidth: true
                Layout.preferredHeight: 4
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle
        objectName: "footerRectangle"

        property alias asyncChangeHandler: asyncReset

        width: dialog.width
        visible: dialog.hasFooter
        height: dialog.hasFooter ? 76 : 0
        color: "#111317"
        radius: 6

        Rectangle {
            anchors.top: parent.top
            width: dialog.width
            height: 1
            color: "#242933"
        }

        RowLayout {
            id: rowLayoutFooter
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 24
            spacing: 16

            Button {
                id: leftButton
                objectName: dialog.leftButtonName
                visible: !asyncReset.loadIndicator.visible && dialog.buttonLeftText !== ""
                text: dialog.buttonLeftText
                focus: dialog.isLeftButtonFocused
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
                Layout.alignment: Qt.AlignRight
                KeyNavigation.tab: rightButton
                Keys.onEnterPressed: clicked()

                contentItem: Text {
                    text: leftButton.text
                    font: leftButton.font
                    color: "#EBECED"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 4
                    color: leftButton.hovered ? "#191D24" : "transparent"
                }

                HoverHandler {
                    id: leftButtonHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: dialog.leftButtonClicked()
            }

            Button {
                id: rightButton
                objectName: dialog.rightButtonName
                visible: !asyncReset.loadIndicator.visible && dialog.buttonRightText !== ""
                enabled: !dialog.isRightButtonLoading
                text: dialog.buttonRightText
                focus: !dialog.isLeftButtonFocused
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
                Layout.alignment: Qt.AlignCenter
                KeyNavigation.tab: leftButton
                Keys.onEnterPressed: clicked()

                contentItem: RowLayout {
                    spacing: 8

                    Image {
                        id: rightButtonLoadingIcon
                        objectName: "rightButtonLoadingIcon"
                        visible: dialog.isRightButtonLoading
                        source: "../assets/images/loading-white-circle.svg"
                        sourceSize: Qt.size(32, 32)
                        smooth: true
                        transformOrigin: Item.Center
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        Layout.alignment: Qt.AlignVCenter

                        RotationAnimation on rotation {
                            objectName: "rightButtonLoadingAnimation"
                            from: 0
                            to: 360
                            duration: 900
                            loops: Animation.Infinite
                            running: dialog.isRightButtonLoading
                                     && Showing.seen(rightButtonLoadingIcon.visible,
                                                     rightButtonLoadingIcon.Window.visibility)
                        }
                    }

                    Text {
                        objectName: "rightButtonLabel"
                        text: rightButton.text
                        font: rightButton.font
                        color: dialog.isRightButtonLoading ? "#555C68" : "#EBECED"
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        visible: dialog.buttonRightIcon !== ""
                        text: dialog.buttonRightIcon
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
                background: Rectangle {
                    objectName: "rightButtonBackground"
                    radius: 4
                    color: dialog.isRightButtonLoading ? "#242933" : rightButton.hovered ? "#EC4046" : "#F52929"
                }

                HoverHandler {
                    id: rightButtonHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: dialog.rightButtonClicked()
            }
        }

        // Driven from outside: a user shows its spinner and has a controller write through
        // it, and the controller hides the spinner when its writes are done.
        AsyncChangeHandler {
            id: asyncReset
            anchors.centerIn: parent
            controller: dialog.controller
            propertyVar: ""
        }
    }
}
