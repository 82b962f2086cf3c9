import QtQuick

// Some time after the window has gone to the task bar, tells the user through the notification
// area how many of the service's messages wait in the window. Started once per hand-over; the
// count is read when it fires, not when it starts.
Timer {
    // The notification-area icon that shows the message.
    property var trayIcon: null
    property int waitingMessages: 0

    interval: 5000
    repeat: false
    triggeredOnStart: false

    onTriggered: {
        const count = waitingMessages
        if (count <= 0 || !trayIcon)
            return
        trayIcon.showMessage(qsTr("There is a new message for you"), qsTr("%n new message(s)", "", count))
    }
}
