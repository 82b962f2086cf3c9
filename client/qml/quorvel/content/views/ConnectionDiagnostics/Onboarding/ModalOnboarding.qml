import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The network analyzer's introduction in four steps. Its one lasting effect is the choice not to
// be shown it again by itself; the host decides when it comes up and destroys it once closed.
Dialog {
    id: dialog
    objectName: "modalOnboarding"

    readonly property real ratio: main.resizeAspectRatio
    readonly property int step: stackRightOnboarding.currentIndex

    signal changeHintIconVisibility(bool value)

    function goToStep(index) {
        stackRightOnboarding.changePage(index)
        descriptionLeftOnboarding.stackIndex = stackRightOnboarding.currentIndex
    }

    function next() {
        if (step === 3) {
            const skip = descriptionLeftOnboarding.checkboxComponent.checked
            if (skip !== OnBoardingController.skipShowOnboardingCarousel)
                OnBoardingController.skipShowOnboardingCarousel = skip
            close()
            if (OnBoardingController.firstOnboardingCarouselUsage)
                changeHintIconVisibility(true)
            return
        }
        goToStep(step + 1)
    }

    // Left for later by its link: the introduction comes again on the next visit.
    function later() {
        if (OnBoardingController.skipShowOnboardingCarousel)
            OnBoardingController.skipShowOnboardingCarousel = false
        close()
    }
    // Escape sends it away: it no longer comes up by itself, and the page's help button, shown as
    // "Got it!" shows it, keeps it at hand.
    function dismiss() {
        if (!OnBoardingController.skipShowOnboardingCarousel)
            OnBoardingController.skipShowOnboardingCarousel = true
        if (OnBoardingController.firstOnboardingCarouselUsage)
            changeHintIconVisibility(true)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 720 * ratio
    height: 480 * ratio
    modal: true
    closePolicy: Popup.CloseOnEscape
    focus: true
    // A dialog rejects on Escape.
    onRejected: dismiss()
    padding: 0
    header: null
    footer: null
    // The window's own cover dims it; the dialog draws no second one.
    dim: false

    onOpenedChanged: main.overlay = opened

    background: Rectangle {
        color: "#111317"
        radius: 4
    }

    contentItem: RowLayout {
        spacing: 0

        DescriptionLeftOnboarding {
            id: descriptionLeftOnboarding
            stackIndex: 0
            Layout.fillHeight: true
            Layout.preferredWidth: dialog.availableWidth * 0.29
            onChangePage: index => dialog.goToStep(index)
        }

        ColumnLayout {
            spacing: 0
            Layout.preferredWidth: dialog.availableWidth * 0.71
            Layout.fillWidth: true
            Layout.fillHeight: true

            StackRightOnboarding {
                id: stackRightOnboarding
                Layout.preferredWidth: dialog.availableWidth * 0.71
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 0
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.bottomMargin: 15 * dialog.ratio

                Text {
                    objectName: "stepCounter"
                    text: (dialog.step + 1) + "/4"
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: Math.max(14 * dialog.ratio, 12)
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "laterLink"
                    visible: dialog.step === 0
                    text: qsTr("I'll view it later")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: Math.max(14 * dialog.ratio, 12)
                    wrapMode: Text.WordWrap

                    MouseArea {
                        objectName: "laterArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: dialog.later()
                    }
                }
                Button {
                    id: nextButton
                    objectName: "nextButton"
                    padding: 0
                    Layout.preferredHeight: 44 * dialog.ratio
                    Layout.preferredWidth: nextButtonText.implicitWidth + nextIconButton.implicitWidth + 40 * dialog.ratio
                    Layout.leftMargin: 15 * dialog.ratio
                    Layout.rightMargin: 15 * dialog.ratio
                    onClicked: dialog.next()

                    background: Rectangle {
                        color: "#F52929"
                        radius: 4
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 10 * dialog.ratio

                            Text {
                                id: nextButtonText
                                objectName: "nextButtonText"
                                text: dialog.step === 3 ? qsTr("Got it!") : qsTr("Next")
                                color: "#EBECED"
                                font.family: main.textFont
                                font.weight: Font.DemiBold
                                font.pixelSize: Math.max(16 * dialog.ratio, 12)
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            IconGlyph {
                                id: nextIconButton
                                objectName: "nextIconButton"
                                name: dialog.step === 3 ? "faceLaughWink" : "arrowRight"
                                color: "#EBECED"
                                pixelSize: Math.max(14 * dialog.ratio, 12)
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }

                    MouseArea {
                        objectName: "nextArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: nextButton.clicked()
                    }
                }
            }
        }
    }
}
