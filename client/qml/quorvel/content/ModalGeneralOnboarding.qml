import QtQuick
import quorvel

// Stand-in for the first-run survey: one button that counts the survey as done.
Rectangle {
    color: "#0B0C0F"

    Column {
        anchors.centerIn: parent
        spacing: 24 * main.resizeAspectRatio

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Welcome to Quorvel")
            font.family: main.displayFont
            font.pixelSize: 40 * main.resizeAspectRatio
            color: "#E8EAF0"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200 * main.resizeAspectRatio
            height: 44 * main.resizeAspectRatio
            radius: 8
            color: "#3D7BFF"

            Text {
                anchors.centerIn: parent
                text: qsTr("Continue")
                font.family: main.textFont
                font.pixelSize: 16 * main.resizeAspectRatio
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: AppController.generalOnboardingState = Main.OnboardingState.SurveyDone
            }
        }
    }
}
