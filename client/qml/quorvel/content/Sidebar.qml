import QtQuick
import QtQuick.Layouts
import quorvel

// Stand-in for the navigation sidebar: its entries and their interface, without the full views.
Rectangle {
    id: sidebar

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    readonly property var entries: [
        { "page": "HomePage", "document": "views/HomePage/HomePage.qml", "title": qsTr("Home"), "icon": "home" },
        { "page": "ConnectionPage", "document": "views/ConnectionPage/ConnectionPage.qml", "title": qsTr("Connections"), "icon": "sitemap" },
        { "page": "GamesLibrary", "document": "views/GamesLibrary/GamesLibrary.qml", "title": qsTr("Games"), "icon": "gamepad" },
        { "page": "CommunityServers", "document": "views/CommunityServers/CommunityServers.qml", "title": qsTr("Community Servers"), "icon": "server" },
        { "page": "Diagnostics", "document": "views/Diagnostics/Diagnostics.qml", "title": qsTr("Diagnostics"), "icon": "stethoscope" },
        { "page": "PerformanceBoost", "document": "views/PerformanceBoost/PerformanceBoost.qml", "title": qsTr("PC Boost"), "icon": "tachometer" },
        { "page": "MultiInternet", "document": "views/MultiInternet/MultiInternet.qml", "title": qsTr("Multi Internet"), "icon": "signal" },
        { "page": "TrafficShaper", "document": "views/TrafficShaper/TrafficShaper.qml", "title": qsTr("Traffic Shaper"), "icon": "sliders" },
        { "page": "GeneralSettings", "document": "views/GeneralSettings/GeneralSettings.qml", "title": qsTr("Settings"), "icon": "cog" },
        { "page": "Help", "document": "views/Help/Help.qml", "title": qsTr("Help"), "icon": "question" },
        { "page": "Profile", "document": "views/Profile/Profile.qml", "title": qsTr("Profile"), "icon": "user" }
    ]

    color: "#111317"
    state: "open"
    states: [
        State {
            name: "open"
        },
        State {
            name: "close"
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 24 * main.resizeAspectRatio
        spacing: 4 * main.resizeAspectRatio

        Repeater {
            model: sidebar.entries

            delegate: MouseArea {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredHeight: 44 * main.resizeAspectRatio
                onClicked: sidebar.iconClicked(modelData.document, modelData.page, modelData.page)

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 24 * main.resizeAspectRatio
                    spacing: 14 * main.resizeAspectRatio

                    Text {
                        width: 24 * main.resizeAspectRatio
                        text: Icons.glyph(modelData.icon)
                        font.family: main.fontAwesome
                        font.pixelSize: 18 * main.resizeAspectRatio
                        color: "#8A93A6"
                    }
                    Text {
                        visible: sidebar.state !== "close"
                        text: modelData.title
                        font.family: main.textFont
                        font.pixelSize: 15 * main.resizeAspectRatio
                        color: "#C9CFDB"
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
