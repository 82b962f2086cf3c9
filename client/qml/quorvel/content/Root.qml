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

    // The main window hides itself when starting minimised, so only the other case acts here.
    Component.onCompleted: {
        if (!LoginController.shouldStartMinimized())
            main.show()
    }
}
