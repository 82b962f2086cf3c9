import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "main"

    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: true
    title: "Quorvel"
    color: "#12141a"

    Text {
        anchors.centerIn: parent
        text: "Quorvel"
        color: "#e8eaf0"
        font.pixelSize: 32
        font.weight: Font.DemiBold
    }
}
