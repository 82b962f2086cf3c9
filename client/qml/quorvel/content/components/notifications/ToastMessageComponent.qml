import QtQuick
import quorvel

// The persistent toast: stays until it is closed or replaced.
Rectangle {
    id: toast

    property string message: toastMessage.message
    property string auxMessage: toastMessage.auxMessage
    property string buttonMessage: toastMessage.buttonMessage
    property string iconSource: toastMessage.iconSource
    property bool isNoInternetToast: false
    property string borderColor: "#4083FF"
    property string iconColor: "#4083FF"

    signal buttonAction
    signal buttonClose

    implicitHeight: content.implicitHeight
    radius: 10 * main.resizeAspectRatio
    color: "#101826"
    border.width: 1
    border.color: borderColor

    MessageContent {
        id: content
        anchors.fill: parent
        iconSource: toast.iconSource
        iconColor: toast.iconColor
        message: toast.message
        auxMessage: toast.auxMessage
        buttonMessage: toast.buttonMessage
        onButtonAction: toast.buttonAction()
        onButtonClose: toast.buttonClose()
    }
}
