import QtQuick

// Stands in for a page document: shows its name and the initial properties it was created with,
// and records them in the page log.
Rectangle {
    id: page

    required property string pageName
    // The keys that callers pass to the pages; undefined when not given.
    property var appId
    property var gameName
    property var gameIcon
    property var category
    property var isLoading
    property var isLogin
    property var shouldOpenRequestPopup
    property var scannerState
    property var initialProperties: ({})

    readonly property var knownKeys: ["appId", "gameName", "gameIcon", "category", "isLoading", "isLogin",
        "shouldOpenRequestPopup", "scannerState"]

    color: "#15181F"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.pageName
            font.pixelSize: 40
            color: "#E8EAF0"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: JSON.stringify(page.initialProperties)
            font.pixelSize: 18
            color: "#8A93A6"
        }
    }

    Component.onCompleted: {
        const given = {}
        for (const key of knownKeys) {
            if (page[key] !== undefined)
                given[key] = page[key]
        }
        initialProperties = given
        PageLog.record(pageName, given)
    }
}
