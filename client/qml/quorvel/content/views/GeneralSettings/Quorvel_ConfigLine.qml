import QtQuick
import QtQuick.Layouts
import quorvel

// One on/off setting of the general settings page: a switch bound to the controller property named
// by `key`, the title, a help mark and optional badges. The controller writes the value (the
// switch only asks it to); every change after the line has been built is reported to analytics
// under the key's event and passed on through `settingChanged`.
RowLayout {
    id: configLine

    property string title: ""
    property string auxText: ""
    property bool isToggle: false
    property string key: ""
    property bool checkPermission: false
    // Carried for the page that places the line.
    property bool restartComputer: false
    property string actionType: "switch"
    property bool isLastItem: false
    property bool betaFeature: false
    property bool recommended: false

    readonly property alias toggleSwitch: toggleSwitch

    signal settingChanged(string key, bool value)

    // The analytics event of each key; a key without one only emits `settingChanged`.
    readonly property var analyticsEvents: ({
            "startAutomatically": "settings_auto_startup",
            "minimizeQuorvel": "settings_minimize_to_tray",
            "displayNotification": "settings_alert_connection_start",
            "serverUnavailableAlerts": "settings_alert_server_unavailable",
            "realTimeOptimization": "settings_realtime_optimization",
            "smartOptimization": "settings_smart_optimization",
            "allowDualRoutes": "settings_dual_routes",
            "hotkeyToStop": "settings_shortcut_restart_connections"
        })

    spacing: 0
    // As every line of a settings section.
    Layout.fillWidth: true
    Layout.preferredHeight: 44

    ToggleSwitch {
        id: toggleSwitch
        objectName: "toggleSwitch"
        Layout.minimumWidth: implicitWidth

        // Off until the first event-loop turn after creation: the value the switch takes while the
        // page is built is not a change of the user's.
        property bool __initialized: false

        controller: GeneralSettingsController
        propertyAsyncHandler: configLine.key
        isChecked: configLine.checkPermission && GeneralSettingsController[configLine.key] === true
        enabled: configLine.checkPermission
        visible: configLine.isToggle
        Layout.alignment: Qt.AlignVCenter

        Component.onCompleted: Qt.callLater(() => toggleSwitch.__initialized = true)

        onCheckedChanged: {
            if (!__initialized)
                return
            const event = configLine.analyticsEvents[configLine.key]
            if (event !== undefined) {
                AppController.track(event, {
                                        "status": isChecked ? "on" : "off"
                                    })
                if (configLine.key === "startAutomatically")
                    main.sendMixpanelProfileProperties()
            }
            configLine.settingChanged(configLine.key, isChecked)
        }
    }

    // The row gives the title what the switch, the help mark and the badges leave, never more than
    // its text needs, and it wraps only when that is too little. Its width follows the row's
    // layout alone, never a binding to the line's own width, which the layout itself sets; and its
    // lines are centred by anchors, not by the layout, which keeps the height a title had while
    // the page was still narrow (a page built before the window took its size, after a login).
    Item {
        objectName: "titleHolder"
        implicitWidth: Math.ceil(titleText.implicitWidth)
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 0
        Layout.maximumWidth: implicitWidth

        Text {
            id: titleText
            objectName: "lineTitleText"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            text: configLine.title
            color: "#EBECED"
            font.family: main.textFont
            font.bold: true
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
    }

    InfoTipIcon {
        id: infoAuxTextItem
        objectName: "infoAuxTextItem"
        helpText: configLine.auxText
        Layout.minimumWidth: implicitWidth
        Layout.leftMargin: 8
        Layout.alignment: Qt.AlignVCenter
    }

    Loader {
        objectName: "betaBadge"
        active: configLine.betaFeature
        visible: active
        Layout.minimumWidth: implicitWidth
        Layout.leftMargin: 16
        Layout.alignment: Qt.AlignVCenter

        sourceComponent: ConfigLineBadge {
            text: qsTr("Beta")
            textColor: "#4083FF"
            color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)
        }
    }

    Loader {
        objectName: "recommendedBadge"
        active: configLine.recommended
        visible: active
        Layout.minimumWidth: implicitWidth
        Layout.leftMargin: 16
        Layout.alignment: Qt.AlignVCenter

        sourceComponent: ConfigLineBadge {
            text: qsTr("Recommended")
            textColor: "#EBECED"
            color: "#191D24"
        }
    }

    // Also tall enough to let the line take the height it is given: a layout of items that do not
    // fill is no taller than its tallest item.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
