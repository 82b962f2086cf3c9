import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// One route count: a caption with a help icon over a number box with an up and a down arrow. The
// arrows step the count within the limits its owner gives and never move it further out of them;
// the owner connects the count to whatever holds it.
ColumnLayout {
    id: comboRoutes

    property string routeTypeName: ""
    property string borderColor: "transparent"
    property int countRoutes: 0
    required property int minRoutes
    required property int maxRoutes
    property bool isTCP: false

    readonly property real ratio: main.resizeAspectRatio

    // Assigning replaces an owner's binding: from here on the stepper keeps its own count.
    function stepUp() {
        if (countRoutes < maxRoutes)
            countRoutes = countRoutes + 1
    }
    function stepDown() {
        if (countRoutes > minRoutes)
            countRoutes = countRoutes - 1
    }

    Label {
        id: routesLabel
        objectName: "routesLabel"
        text: comboRoutes.routeTypeName
        color: "#FFFFFF"
        font.family: main.textFont
        font.pixelSize: 14 * comboRoutes.ratio

        Text {
            id: helpIconTextButton
            objectName: "helpIconTextButton"
            anchors.left: parent.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: Icons.glyph("question")
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(14 * comboRoutes.ratio, 12)

            MouseArea {
                id: mouseAreaHelpIconTextButton
                objectName: "mouseAreaHelpIconTextButton"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }

            QuorvelToolTip {
                objectName: "protocolToolTip"
                visible: mouseAreaHelpIconTextButton.containsMouse
                title: comboRoutes.isTCP ? qsTr("TCP Protocol") : qsTr("UDP Protocol")
                description: comboRoutes.isTCP
                             ? qsTr("The connection-oriented protocol provides reliable communication with many features.")
                             : qsTr("Connectionless real-time transport protocol offers faster communication process but poor reliability.")
            }
        }
    }

    Rectangle {
        id: numberBox
        objectName: "numberBox"
        Layout.preferredWidth: 155 * comboRoutes.ratio
        Layout.preferredHeight: 45 * comboRoutes.ratio
        color: "#111317"
        radius: 6
        border.width: 1
        border.color: comboRoutes.borderColor

        Label {
            id: valueText
            objectName: "valueText"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: comboRoutes.countRoutes.toString()
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 14
        }

        Item {
            id: arrowColumn
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: Math.max(upArrow.width, downArrow.width)

            Text {
                id: upArrow
                objectName: "upArrow"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph("triangleUp")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 8 * comboRoutes.ratio

                MouseArea {
                    objectName: "upArrowArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepUp()
                }
            }

            Text {
                id: downArrow
                objectName: "downArrow"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: upArrow.bottom
                anchors.topMargin: 8
                text: Icons.glyph("triangleUp")
                rotation: 180
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(8 * comboRoutes.ratio, 6)

                MouseArea {
                    objectName: "downArrowArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepDown()
                }
            }
        }
    }
}
