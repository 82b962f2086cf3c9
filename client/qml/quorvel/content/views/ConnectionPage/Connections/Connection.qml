import QtQuick
import QtQuick.Layouts
import quorvel

// The connections page's three views in one stack, all made at once, with the page's choice
// between them.
StackLayout {
    id: connectionsStackLayout

    property var model: connectionsModel

    currentIndex: !AppController.hasEnabledApps && !LoginController.isDevMode() ? 0
                                                                                : connectionsModel.connectionsModelEmpty ? 1 : 2

    Component.onCompleted: {
        if (LoginController.isDevMode())
            model.loadMockedData()
    }

    ConnectionsEmptyState {
        Layout.alignment: Qt.AlignCenter
    }
    ConnectionsWaitingConnection {
        Layout.alignment: Qt.AlignCenter
    }
    ConnectionsClosed {
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
    }
}
