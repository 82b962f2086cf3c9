import QtQuick
import quorvel
import BlurInterface

// The blocking status over the blurred window while an update is downloaded. It gives way to the
// generic dialog and the Asia question: raised while one of them is up, it only dims the window.
Loader {
    id: loader

    property string statusText: qsTr("Checking for Updates...")
    property string statusProgress: "(958KB/12MB)"
    property bool isCompleted: true

    readonly property bool dialogUp: modalDialogForErrorInterface.active || modalDialogForAsiaAutomaticFSDialog.active

    active: false
    z: LayersManager.coverZ

    sourceComponent: BlurComponent {
        statusText: loader.statusText
        statusProgress: loader.statusProgress
        isCompleted: loader.isCompleted

        onOpenedChanged: main.blur = loader.dialogUp || opened

        Component.onCompleted: open()
        Component.onDestruction: main.blur = loader.dialogUp
    }

    Connections {
        target: BlurInterface

        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            if (loader.dialogUp) {
                main.overlay = true
                return
            }
            loader.statusText = initialStatusText
            loader.statusProgress = initialStatusProgress ?? ""
            loader.isCompleted = false
            loader.active = true
        }

        function onHideBlur() {
            if (!loader.dialogUp)
                loader.active = false
        }

        function onUpdateProgress(newStatusProgress, isFinished) {
            if (isFinished) {
                loader.isCompleted = true
                if (!loader.dialogUp)
                    main.overlay = false
            }
            loader.statusProgress = newStatusProgress
        }
    }
}
