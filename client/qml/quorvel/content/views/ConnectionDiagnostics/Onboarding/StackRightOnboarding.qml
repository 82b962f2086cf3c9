import QtQuick
import QtQuick.Layouts
import quorvel

// The onboarding's illustrations: one page per step, a picture in the UI language and the two
// questions the step's tool answers. A language without pictures leaves the picture's room empty.
StackLayout {
    id: stack
    objectName: "stackRightOnboarding"

    readonly property real ratio: main.resizeAspectRatio
    readonly property string imagesFolder: "qrc:/qt/qml/quorvel/content/assets/images/diagnosticOnboarding/"
    readonly property var networkAnalyzerData: [{
            "subject": "get_to_know_",
            "textAux": [qsTr("See how <font color='#EBECED'> your connection </font> performs <font color='#EBECED'>without Quorvel.</font>"),
                qsTr("Move forward to <font color='#EBECED'>discover </font> the issues <font color='#EBECED'>we can help you </font> identify with our <font color='#EBECED'>three powerful tools </font> for <font color='#EBECED'>free.</font>")]
        }, {
            "subject": "scanner_",
            "textAux": [qsTr("Not sure what's <font color='#EBECED'>slowing down</font> your <font color='#EBECED'>internet?</font>"),
                qsTr("Lost in <font color='#EBECED'>technical details </font>trying to <font color='#EBECED'>understand your connection</font>?")]
        }, {
            "subject": "real_time_",
            "textAux": [qsTr("Can your <font color='#EBECED'>internet </font> plan <font color='#EBECED'>keep up with your\u00a0gaming </font>?"),
                qsTr("Not sure <font color='#EBECED'>what affects </font> your connection <font color='#EBECED'> in different\u00a0activities</font>?")]
        }, {
            "subject": "ping_check_",
            "textAux": [qsTr("Tired of <font color='#EBECED'>joining servers </font> only <font color='#EBECED'>to find the ping high later </font>?"),
                qsTr("Trying <font color='#EBECED'>multiple servers </font> just to find the <font color='#EBECED'>best ping </font>?")]
        }]

    function changePage(index) {
        currentIndex = index
    }

    currentIndex: 0

    Repeater {
        model: stack.networkAnalyzerData

        // A plain column: the pages ask the dialog for no minimum height, so the dialog keeps its
        // size and the texts below the picture take what is left.
        Column {
            id: page
            objectName: "onboardingPage" + index

            required property int index
            required property var modelData

            spacing: 30 * stack.ratio

            Image {
                objectName: "onboardingImage"
                width: stack.width
                height: 237 * stack.ratio
                source: stack.imagesFolder + page.modelData.subject + AppController.applicationLanguage + ".png"
                fillMode: Image.PreserveAspectFit
                verticalAlignment: Image.AlignTop
            }

            Repeater {
                model: page.modelData.textAux

                Text {
                    id: line
                    objectName: "onboardingText"

                    required property string modelData

                    x: 30
                    width: stack.width * 0.76
                    text: modelData
                    textFormat: Text.StyledText
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: Math.max(16 * stack.ratio, 14)
                    wrapMode: Text.WordWrap

                    Rectangle {
                        width: 4
                        height: 4
                        radius: 10
                        color: line.color
                        x: -width - 5
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
