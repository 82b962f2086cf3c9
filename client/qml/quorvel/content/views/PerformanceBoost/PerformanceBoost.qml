import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The PC boost page: the system tweaks, RAM cleaner and DNS optimizer tabs, and the popups the
// RAM cleaner tab asks for through the loaders `modalRamCleaner` and `addAppDrawer`. Every visit
// starts on the first tab; the area's new-feature mark lasts for the first visit only.
Quorvel_Page {
    id: performanceBoost
    objectName: "performanceBoost"

    // Taken once when the page is complete: the mark stays for the whole visit.
    property bool newFeatureAvailable: false

    title: qsTr("PC boost")
    headerImage: "PerformanceBoost.png"
    scrollEnabled: containerRoot.height + 44 * main.resizeAspectRatio + 24 + 72 > height

    Component.onCompleted: newFeatureAvailable = FpsBoostController.newFeatureAvailable
    Component.onDestruction: FpsBoostController.newFeatureAvailable = false

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"

        readonly property real ratio: main.resizeAspectRatio

        width: parent.width
        spacing: 0

        TabBar {
            id: bar
            objectName: "tabBar"
            currentIndex: 0
            spacing: 0
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * containerRoot.ratio

            background: Rectangle {
                color: "transparent"
                radius: 8 * containerRoot.ratio
            }

            Repeater {
                model: [qsTr("System tweaks"), qsTr("RAM cleaner"), qsTr("DNS optimizer")]

                TabButton {
                    id: tabButton
                    objectName: "tabButton" + index

                    required property int index
                    required property string modelData
                    readonly property bool selected: bar.currentIndex === index

                    width: tabContent.implicitWidth + 32 * containerRoot.ratio
                    height: 44 * containerRoot.ratio
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    padding: 0
                    // The tab changes as the press begins, not when it ends.
                    onPressedChanged: {
                        if (pressed)
                            bar.currentIndex = index
                    }

                    contentItem: Item {
                        RowLayout {
                            id: tabContent
                            anchors.centerIn: parent

                            Text {
                                objectName: "tabLabel"
                                text: tabButton.modelData
                                color: tabButton.selected ? "#EBECED" : "#878D97"
                                font.family: main.textFont
                                font.weight: 600
                                font.pixelSize: Math.max(16 * containerRoot.ratio, 14)
                                Layout.alignment: Qt.AlignCenter
                            }

                            Loader {
                                objectName: "newBadge"
                                active: performanceBoost.newFeatureAvailable && tabButton.index === 2
                                visible: active
                                Layout.alignment: Qt.AlignCenter
                                Layout.preferredWidth: item ? item.width : 0
                                Layout.preferredHeight: item ? item.height : 0

                                sourceComponent: Rectangle {
                                    width: newFeatureText.implicitWidth + 16
                                    height: 20
                                    color: "#243c3e"
                                    radius: 8

                                    Text {
                                        id: newFeatureText
                                        objectName: "newFeatureText"
                                        anchors.centerIn: parent
                                        text: qsTr("New")
                                        color: "#22EBA3"
                                        font.family: main.textFont
                                        font.bold: true
                                        font.pixelSize: 14
                                    }
                                }
                            }
                        }
                    }
                    background: Item {
                        Rectangle {
                            objectName: "tabBackground"
                            anchors.fill: parent
                            radius: 8 * containerRoot.ratio
                            color: tabButton.selected ? "#111317" : "#0B0C0F"
                        }
                        // Squares the bottom corners, so the tab joins the panel below it.
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height / 3
                            color: tabButton.selected ? "#111317" : "#0B0C0F"
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        StackLayout {
            id: stack
            objectName: "tabStack"

            readonly property var currentTab: [systemTweaksTab, ramCleanerTab, dnsOptimizerTab][currentIndex]

            width: containerRoot.width
            currentIndex: bar.currentIndex
            Layout.fillWidth: true
            Layout.preferredHeight: currentTab ? currentTab.implicitHeight : 0

            SystemTweaksTab {
                id: systemTweaksTab
                newFeatureAvailable: performanceBoost.newFeatureAvailable
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0
            }

            RamCleanerTab {
                id: ramCleanerTab
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1
            }

            DNSOptimizerTab {
                id: dnsOptimizerTab
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 2
            }
        }
    }

    Loader {
        id: modalRamCleaner
        objectName: "modalRamCleaner"
        active: false
        visible: active
        anchors.centerIn: parent

        sourceComponent: RamCleanerErrorModal {
            anchors.centerIn: parent
            // After every listener has had the signal: unloading destroys the sender.
            onClosed: Qt.callLater(() => modalRamCleaner.active = false)
        }
    }

    Loader {
        id: addAppDrawer
        objectName: "addAppDrawer"
        active: false
        visible: active
        width: performanceBoost.width
        height: performanceBoost.height

        sourceComponent: AddAppDrawer {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                main.overlay = false
                Qt.callLater(() => addAppDrawer.active = false)
            }
        }
    }
}
