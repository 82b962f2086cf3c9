import QtQuick
import QtQuick.Window
import QtQuick.Controls
import quorvel

// Owns the program's top-level windows and names them for the start-up code, which finds them
// by object name, and for the views, which reach them by id.
Item {
    Main {
        id: main
        objectName: "main"
    }

    OverlayHud {
        id: hud
        objectName: "hud"
    }

    // A method result never notifies: the log window exists for the whole run or not at all.
    Loader {
        active: AppController.debugBanners()
        visible: active
        // A window whose parent item has no window waits for one before it applies its own
        // `visible`, and nothing here is in a window: show it as it asks to be.
        onLoaded: item.show()
        sourceComponent: Component {
            ConsoleLog {}
        }
    }

    // The main window hides itself when starting minimised, so only the other case acts here.
    Component.onCompleted: {
        if (!LoginController.shouldStartMinimized())
            main.show()
    }
}
