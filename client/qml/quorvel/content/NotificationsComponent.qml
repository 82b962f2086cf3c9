import QtQuick
import QtQuick.Controls

// Stand-in for the list of remote user messages: an empty dialog that reports no messages.
Dialog {
    modal: true
    Component.onCompleted: main.notificationsLength = 0
}
