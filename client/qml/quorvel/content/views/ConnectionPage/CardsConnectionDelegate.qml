import QtQuick
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// One recent app on the connection bar: its icon, name and server choice, a switch for its
// optimisation and a close mark that takes it off the bar. Every change goes through the recent
// apps controller, which rebuilds its list before it returns, so the bar then replaces this card.
// The steps that follow a controller call therefore run on the bar, from copies of the entry.
Rectangle {
    id: listViewDelegate

    required property var modelData
    // The bar that holds the card and carries out the later steps of its actions.
    required property Item bar

    // From route-selection key to its text; a binding, so it follows the interface language.
    readonly property var routeType: ({
                                          "auto": qsTr("Automatic"),
                                          "manual": qsTr("Manual"),
                                          "community_server": qsTr("Community Server")
                                      })
    // False once the bar has replaced the card: a newer card shows the entry then, and this one
    // only waits to be destroyed. A destroyed card reads as undefined, not as true.
    property bool current: true
    readonly property bool switchChecked: toggleSwitchSetting.checked
    property bool completed: false

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked

    // What the later steps need of the entry, copied before any controller call.
    function app() {
        return {
            "id": modelData.id,
            "name": modelData.name || "",
            "icon": modelData.icon || "",
            "category": modelData.category || ""
        }
    }
    function openGamePage() {
        bar.openGamePage(app())
    }
    function settingUpRoutesGamePage(id) {
        configureRoutesClicked(id)
        openGamePage()
    }
    function setSwitch(on) {
        toggleSwitchSetting.checked = on
    }
    function startExit() {
        exitAnim.appId = modelData.id
        exitAnim.start()
    }

    function switchChanged() {
        // The card's creation sets the entry's state, and a replaced card's switch bounces back to
        // its default on the toggle that replaced it: neither is the user's change.
        if (!completed || !current)
            return
        const entry = app()
        const value = toggleSwitchSetting.checked
        // The card's own resets land on the entry's state, which the controller already holds.
        if (value === (modelData.enabled === true))
            return
        appToggled(entry.id, value)
        AppController.trackApp("app_enabled", entry.id, {
                                   "enabled": value,
                                   "page": Scripts.getCurrentPage()
                               })
        if (!value && main.isAppActive(entry.name)) {
            const card = listViewDelegate
            bar.askToDisconnect(entry, () => bar.applyEnabled(entry, false, card), () => {
                                    if (bar.isCurrent(card))
                                        card.setSwitch(true)
                                })
            return
        }
        bar.applyEnabled(entry, value, listViewDelegate)
    }

    objectName: "appCard_" + modelData.id
    radius: 6
    color: externalMouseArea.containsMouse ? "#191D24" : "#111317"

    Component.onCompleted: completed = true

    QuorvelToolTip {
        objectName: "unavailableToolTip"
        title: qsTr("Choose another server")
        visible: listViewDelegate.modelData.serverUnavailable === true && externalMouseArea.containsMouse
    }

    Text {
        id: closeButton
        objectName: "closeButton"
        z: 1
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 8
        anchors.rightMargin: 8
        text: Icons.glyph("close")
        font.family: main.fontAwesome
        font.pixelSize: 20
        color: closeMouseArea.containsMouse ? "#EBECED" : "#878D97"

        MouseArea {
            id: closeMouseArea
            objectName: "closeMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            propagateComposedEvents: false
            onClicked: listViewDelegate.bar.closeApp(listViewDelegate.app(), listViewDelegate)
        }
    }

    RowLayout {
        id: contentLayout
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "contentCell"
            Layout.fillHeight: true
            Layout.preferredWidth: 0.73 * contentLayout.width

            MouseArea {
                id: externalMouseArea
                objectName: "externalMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.modelData.id)
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Rectangle {
                    id: iconContainer
                    objectName: "cardIcon"
                    color: "transparent"
                    radius: 4
                    clip: true
                    Layout.leftMargin: 20
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 60
                    layer.enabled: true
                    layer.effect: OpacityMaskComponent {
                        maskSource: mask
                    }

                    AppIcon {
                        id: gameImage
                        objectName: "gameImage"
                        iconSource: listViewDelegate.modelData.icon || ""
                        width: 0.85 * iconContainer.width
                        height: iconContainer.height
                        anchors.centerIn: parent
                    }

                    MouseArea {
                        id: appIconMouseArea
                        objectName: "appIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.modelData.id)

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    QuorvelToolTip {
                        objectName: "nameToolTip"
                        title: listViewDelegate.modelData.name || ""
                        textFormat: Text.PlainText
                        visible: appIconMouseArea.containsMouse
                    }

                    Rectangle {
                        id: mask
                        anchors.fill: parent
                        visible: false
                        radius: 6
                        layer.enabled: true
                        layer.smooth: true
                    }
                }

                ColumnLayout {
                    spacing: 0
                    Layout.preferredHeight: 0.6 * contentLayout.height
                    Layout.fillWidth: true

                    Text {
                        id: tcxt
                        objectName: "nameText"
                        text: listViewDelegate.modelData.name || ""
                        // A name comes from the service: shown as it is, never as markup.
                        textFormat: Text.PlainText
                        color: "#F5F5F6"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.preferredWidth: 140
                        Layout.leftMargin: 7
                        Layout.rightMargin: 5
                        Layout.alignment: Qt.AlignLeft
                    }
                    Text {
                        objectName: "routeTypeText"
                        text: listViewDelegate.routeType[listViewDelegate.modelData.routeSelection] || ""
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 12
                        font.weight: Font.Normal
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.leftMargin: 7
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.preferredWidth: toggleSwitchSetting.x - (iconContainer.x + 0.9 * iconContainer.width)
                    }
                }
            }

            Loader {
                objectName: "unavailableBadge"
                width: 20
                height: 20
                x: iconContainer.x + 0.95 * iconContainer.width - width / 2
                y: iconContainer.y + 0.1 * iconContainer.height - height / 2
                active: listViewDelegate.modelData.serverUnavailable === true
                visible: active
                sourceComponent: Image {
                    source: "qrc:/qt/qml/quorvel/content/assets/images/serverUnavailableIcon.svg"
                    sourceSize: Qt.size(20, 20)
                }
            }
        }

        ToggleSwitch {
            id: toggleSwitchSetting
            objectName: "toggleSwitchSetting"
            disableAutoToggle: true
            checked: listViewDelegate.modelData.enabled === true
            enabled: AppController.proxyRunning
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.rightMargin: 24
            Layout.preferredWidth: indicator.width
            Layout.preferredHeight: indicator.height

            onCheckedChanged: listViewDelegate.switchChanged()
        }
    }

    SequentialAnimation {
        id: exitAnim
        objectName: "exitAnim"

        property int appId: -1

        NumberAnimation {
            target: listViewDelegate
            property: "opacity"
            to: 0
            duration: 300
        }
        NumberAnimation {
            target: listViewDelegate
            property: "scale"
            to: 0.9
            duration: 300
        }
        onStopped: {
            RecentAppsController.removeApp(exitAnim.appId)
            listViewDelegate.visible = false
        }
    }
}
