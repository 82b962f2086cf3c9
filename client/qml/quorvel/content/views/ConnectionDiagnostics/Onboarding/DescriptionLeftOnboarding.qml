import QtQuick
import QtQuick.Layouts
import quorvel

// The onboarding's left column: its title and the four steps, the current one marked. A step
// title is also a way to that step; the dialog moves the mark in answer. The "Don't show again"
// box on the last step only holds its state for the dialog to read.
Rectangle {
    id: descriptionLeftOnboarding
    objectName: "descriptionLeftOnboarding"

    property int stackIndex: 0
    property alias checkboxComponent: checkboxComponent

    readonly property real ratio: main.resizeAspectRatio
    readonly property var steps: [qsTr("Get to know"), qsTr("Scanner"), qsTr("Real-time"), qsTr("Ping check")]

    signal changePage(int index)

    color: "#191D24"

    ColumnLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 20
        width: parent.width - 20
        height: parent.height * 0.6
        spacing: 10

        Text {
            objectName: "onboardingTitle"
            text: qsTr("Discover the Network Analyzer")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 24 * descriptionLeftOnboarding.ratio
            wrapMode: Text.WordWrap
            Layout.preferredWidth: parent.width * 0.8
            Layout.topMargin: 20
            Layout.bottomMargin: 10
        }

        Repeater {
            model: descriptionLeftOnboarding.steps

            Text {
                id: stepText
                objectName: "stepTitle" + index

                required property int index
                required property string modelData
                readonly property bool marked: index === descriptionLeftOnboarding.stackIndex

                text: modelData
                color: marked ? "#EBECED" : "#878D97"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * descriptionLeftOnboarding.ratio, 12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                // The bar of the marked step sits in the margin to the text's left.
                Layout.leftMargin: 8
                Layout.topMargin: index < 2 ? 15 : 0

                Rectangle {
                    objectName: "stepBar"
                    visible: stepText.marked
                    width: Math.max(2 * descriptionLeftOnboarding.ratio, 1)
                    height: stepText.font.pixelSize
                    x: -width - 5
                    color: stepText.color
                }

                MouseArea {
                    objectName: "stepArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: descriptionLeftOnboarding.changePage(stepText.index)
                }
            }
        }
    }

    CheckBoxComponent {
        id: checkboxComponent
        objectName: "checkboxComponent"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.bottomMargin: 20
        visible: descriptionLeftOnboarding.stackIndex === 3
        checked: true
        autoToggle: false
        textColor: "#878D97"
        font.pixelSize: 14
        onClickedImpl: checked = !checked
    }

    Text {
        objectName: "dontShowAgainLabel"
        visible: checkboxComponent.visible
        anchors.left: checkboxComponent.right
        anchors.top: checkboxComponent.top
        anchors.leftMargin: 5
        width: parent.width * 0.75
        text: qsTr("Don't show again")
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: Math.max(14 * descriptionLeftOnboarding.ratio, 12)
        wrapMode: Text.WordWrap

        MouseArea {
            objectName: "dontShowAgainArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: checkboxComponent.checked = !checkboxComponent.checked
        }
    }
}
