import QtQuick
import quorvel

// An application's icon wherever the views list games and programs. The icon controller puts
// the source on the image once the icon cache has the picture; until then, and whenever loading
// fails, the default game icon shows.
Image {
    id: icon

    required property string iconSource
    readonly property string defaulAppIcon: "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"
    property bool componentLoaded: false
    property bool loadIconAfterComponentLoad: false

    width: 92
    fillMode: Image.PreserveAspectFit
    source: defaulAppIcon

    // The controller needs a complete item: a source given at creation waits for completion,
    // while later changes (a reused delegate) load at once.
    onIconSourceChanged: {
        if (icon.componentLoaded)
            AppIconsController.load(icon.iconSource, icon)
        else
            icon.loadIconAfterComponentLoad = true
    }

    // Ends the binding; a later successful load sets the source again.
    onStatusChanged: {
        if (icon.status === Image.Error)
            icon.source = icon.defaulAppIcon
    }

    Component.onCompleted: {
        icon.componentLoaded = true
        if (icon.loadIconAfterComponentLoad)
            AppIconsController.load(icon.iconSource, icon)
    }
}
