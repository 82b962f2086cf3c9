import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import BuildInfo 1.0
import quorvel

// The navigation column at the window's left edge: the logo, one entry per top-level page, the
// profile entry and the version. A click reports the entry's event and asks the window for its
// page through `iconClicked`; the window owns `state` and sizes the column from it.
Rectangle {
    id: sideBarItem

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    // Builds without the PC boost or traffic shaper views have no such controller, and then no
    // new-feature marker.
    property var fpsBoostController: typeof FpsBoostController !== "undefined" ? FpsBoostController : null
    property var trafficShaperController: typeof TrafficShaperController !== "undefined" ? TrafficShaperController
                                                                                         : null
    property var generalSettingsController: typeof GeneralSettingsController !== "undefined"
                                            ? GeneralSettingsController : null

    readonly property real ratio: main.resizeAspectRatio

    function hasNewFeature(controller) {
        return !!controller && controller.newFeatureAvailable === true
    }

    // The page entries in their order; the labels are translated by `entryRecords`.
    readonly property var pageEntries: [
        {
            "image": "home",
            "nameInEvent": "home",
            "text": QT_TR_NOOP("Home"),
            "subPages": ["HomePage"],
            "stackPage": "HomePage",
            "qmlDocument": "views/HomePage/HomePage.qml",
            "mixpanelEvent": "sidebar_home_client"
        },
        {
            "image": "signalStream",
            "nameInEvent": "connections",
            "text": QT_TR_NOOP("Connections"),
            "subPages": ["ConnectionPage", "GamePage", "RegionSelection", "ConnectionDetails"],
            "stackPage": "ConnectionPage",
            "qmlDocument": "views/ConnectionPage/ConnectionPage.qml",
            "mixpanelEvent": "sidebar_connections_client"
        },
        {
            "image": "grid",
            "nameInEvent": "library",
            "text": QT_TR_NOOP("Library"),
            "subPages": ["GamesLibrary"],
            "stackPage": "GamesLibrary",
            "qmlDocument": "views/GamesLibrary/GamesLibrary.qml",
            "mixpanelEvent": "sidebar_library_client"
        },
        {
            "image": "communityServers",
            "nameInEvent": "community_servers",
            "text": QT_TR_NOOP("Community servers"),
            "subPages": ["CommunityServers"],
            "stackPage": "CommunityServers",
            "qmlDocument": "views/CommunityServers/CommunityServers.qml",
            "onlyWithCommunityServers": true,
            "mixpanelEvent": "sidebar_cs_click"
        },
        {
            "image": "router",
            "nameInEvent": "diagnostics",
            "text": QT_TR_NOOP("Network Analyzer"),
            "subPages": ["Diagnostics"],
            "stackPage": "Diagnostics",
            "qmlDocument": "views/ConnectionDiagnostics/Diagnostics.qml",
            "mixpanelEvent": "sidebar_network_analyzer_client"
        },
        {
            "image": "circleBolt",
            "nameInEvent": "performance_boost",
            "text": QT_TR_NOOP("PC Boost"),
            "subPages": ["PerformanceBoost"],
            "stackPage": "PerformanceBoost",
            "qmlDocument": "views/PerformanceBoost/PerformanceBoost.qml",
            "newFeatureOf": "fpsBoostController",
            "mixpanelEvent": "sidebar_fps_boost_client"
        },
        {
            "image": "globeWifi",
            "nameInEvent": "multi_internet",
            "text": QT_TR_NOOP("Multi internet"),
            "subPages": ["MultiInternet"],
            "stackPage": "MultiInternet",
            "qmlDocument": "views/MultiInternet/MultiInternet.qml",
            "mixpanelEvent": "sidebar_multi_internet_client"
        },
        {
            "image": "arrowDownArrowUp",
            "nameInEvent": "traffic_shaper",
            "text": QT_TR_NOOP("Traffic Shaper"),
            "subPages": ["TrafficShaper"],
            "stackPage": "TrafficShaper",
            "qmlDocument": "views/TrafficShaper/TrafficShaper.qml",
            "newFeatureOf": "trafficShaperController",
            "mixpanelEvent": "sidebar_traffic_prioritizer"
        },
        {
            "image": "cog",
            "nameInEvent": "settings",
            "text": QT_TR_NOOP("General Settings"),
            "subPages": ["GeneralSettings"],
            "stackPage": "GeneralSettings",
            "qmlDocument": "views/GeneralSettings/GeneralSettings.qml",
            "newFeatureOf": "generalSettingsController",
            "mixpanelEvent": "sidebar_config_client"
        },
        {
            "image": "question",
            "nameInEvent": "help",
            "text": QT_TR_NOOP("Help Center"),
            "subPages": ["Help"],
            "stackPage": "Help",
            "qmlDocument": "views/Help/Help.qml",
            "mixpanelEvent": "sidebar_help_center_client"
        }
    ]

    // The list's records: the labels in the language shown, the markers and the community servers
    // entry as they stand. Any change of one makes all ten records, and so all ten entries, anew:
    // fresh entries also take the sidebar's state by binding again.
    readonly property var entryRecords: pageEntries.map(entry => Object.assign({}, entry, {
                                                                                   "text": qsTr(entry.text),
                                                                                   "isNewFeature": entry.newFeatureOf !== undefined
                                                                                                   && hasNewFeature(sideBarItem[entry.newFeatureOf]),
                                                                                   "visible": !entry.onlyWithCommunityServers
                                                                                              || AppController.numCommunityServers > 0
                                                                               }))

    color: "#111317"
    radius: main.radiusWindow
    state: "close"
    z: LayersManager.sidebarNavbarZ

    states: [
        State {
            name: "close"
            PropertyChanges {
                target: timerSidebar
                index: 0
            }
        },
        State {
            name: "open"
            PropertyChanges {
                target: timerSidebar
                index: 0
            }
        }
    ]
    // The entries follow one after another rather than all at once.
    transitions: [
        Transition {
            from: "close"
            to: "open"
            ScriptAction {
                script: timerSidebar.start()
            }
        },
        Transition {
            from: "open"
            to: "close"
            SequentialAnimation {
                ScriptAction {
                    script: timerSidebar.start()
                }
            }
        }
    ]

    // Steps through the first eight entries; each step replaces that entry's state binding.
    Timer {
        id: timerSidebar
        objectName: "timerSidebar"

        property int index: 0

        interval: 9
        repeat: false
        running: false
        onTriggered: {
            const entry = columnItems.itemAt(index)
            if (entry)
                entry.state = sideBarItem.state === "open" ? "left" : "middle"
            index += 1
            if (index !== 8)
                start()
        }
    }

    ColumnLayout {
        id: buttonColumn
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: logoRow
            Layout.fillWidth: true
            Layout.preferredHeight: 70 * sideBarItem.ratio

            SidebarModelDelegate {
                id: logo
                objectName: "logo"
                image: "../../assets/images/icons/logo.svg"
                text: ""
                hovered: false
                leftMargin: 10
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                Layout.alignment: Qt.AlignCenter
            }
        }

        Item {
            Layout.preferredHeight: 10 * sideBarItem.ratio
        }

        // Not straight in the column's layout: the list makes its entries anew on every change,
        // and Qt Quick Layouts could lay out entries already destroyed under it.
        Column {
            id: entryColumn
            objectName: "entryColumn"
            spacing: 3
            bottomPadding: 3
            Layout.fillWidth: true

            Repeater {
                id: columnItems
                objectName: "columnItems"
                model: sideBarItem.entryRecords

                delegate: SidebarModelDelegate {
                    required property int index
                    required property var modelData

                    objectName: "sidebarEntry_" + modelData.nameInEvent
                    image: modelData.image
                    text: modelData.text
                    subPages: modelData.subPages
                    isNewFeature: modelData.isNewFeature
                    visible: modelData.visible
                    leftMargin: 10
                    state: sideBarItem.state === "open" ? "left" : "middle"
                    // The entry's states place it by its Layout margins and width, as the logo
                    // and the profile entry in the layout.
                    x: Layout.leftMargin
                    width: Layout.preferredWidth
                    height: 50 * sideBarItem.ratio

                    onClicked: {
                        if (modelData.mixpanelEvent !== "")
                            AppController.track(modelData.mixpanelEvent)
                        sideBarItem.iconClicked(modelData.qmlDocument, modelData.nameInEvent, modelData.stackPage)
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        SidebarModelDelegate {
            id: profile
            objectName: "profile"
            image: "user"
            text: qsTr("Profile")
            subPages: ["Profile"]
            leftMargin: 10
            state: "middle"
            Layout.alignment: Qt.AlignLeft
            Layout.preferredWidth: 50 * sideBarItem.ratio
            Layout.preferredHeight: 50 * sideBarItem.ratio
            Layout.bottomMargin: sideBarItem.ratio === 1 ? 20 : 0

            onClicked: {
                AppController.track("sidebar_profile_client")
                sideBarItem.iconClicked("views/Profile/Profile.qml", "profile", "Profile")
            }
        }

        Text {
            id: title
            objectName: "title"
            color: "#878D97"
            text: "v%1".arg(BuildInfo.getQuorvelVersion())
            font.family: main.textFont
            font.pixelSize: 13 * sideBarItem.ratio
            Layout.alignment: Qt.AlignLeft
            Layout.bottomMargin: 40
            Layout.leftMargin: 18 * sideBarItem.ratio
            Layout.rightMargin: 18 * sideBarItem.ratio
        }
    }

    // The first-time tutorial's veil: nothing under it takes a click, nor shows a tool tip above it.
    Rectangle {
        id: sidebarBackground
        objectName: "sidebarBackground"
        visible: main.isTutorialStarted && main.isTutorialRunning
        anchors.fill: buttonColumn
        color: "#0B0C0F"
        opacity: 0.85
        radius: main.radiusWindow

        MouseArea {
            objectName: "sidebarBackgroundArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => mouse.accepted = true
        }
    }
}
