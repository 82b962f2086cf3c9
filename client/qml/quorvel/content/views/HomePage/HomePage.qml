import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import AppsModel

// The page after login: the recent apps, the banners beside the last session, the processor,
// graphics and memory load, news, statistics, the newest apps and the help links. The page holds
// one start of the system monitor for as long as it exists, so the monitor samples while the
// page (or the in-game overlay) needs it.
Quorvel_Page {
    id: homePage

    property var games: appsModel
    property bool isErrorMode: false
    // Absent in builds without the system monitor: the hardware section then stays hidden.
    property var sysMon: typeof SysMonController !== "undefined" ? SysMonController : null

    readonly property bool compact: main.resizeAspectRatio < 1

    // Offers the first-run tutorial, or resumes the one in progress where it stopped.
    function showInitialTutorialModal() {
        if (!main.isTutorialStarted)
            ftueStartModal.active = true
        else
            main.startTutorial()
    }

    function goToGeneralSettings() {
        AppController.track("home_hwinfo_gotogeneralsettings")
        pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true)
    }

    Component.onCompleted: {
        if (sysMon && sysMon.enabled)
            sysMon.start()
    }
    // Whether or not this page started it: the monitor ignores a stop it did not count.
    Component.onDestruction: {
        if (sysMon)
            sysMon.stop()
    }

    AppsModel {
        id: appsModel
        sortRole: AppsModel.CreatedAt
        sortAscending: false
    }

    Loader {
        id: ftueStartModal
        objectName: "ftueStartModal"
        active: false
        sourceComponent: FTUEStartModal {}
    }

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent.width
        spacing: 0

        RecentApps {
            id: recentApps
            isErrorMode: false
            Layout.topMargin: 36
            Layout.preferredWidth: parent.width
        }

        RowLayout {
            objectName: "bannerRow"
            spacing: 24
            Layout.fillWidth: true
            Layout.preferredHeight: homePage.compact ? 290 : 350
            Layout.topMargin: homePage.compact ? 24 : 0
            Layout.bottomMargin: homePage.compact ? 0 : 34

            BannerCarousel {
                id: bannerCarousel
                objectName: "bannerCarousel"
                isErrorMode: false
                visible: filteredCarouselModelCount > 0
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: 10
            }
            LastSessionData {
                objectName: "lastSessionData"
                isErrorMode: false
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.alignment: Qt.AlignVCenter
            }
        }

        ColumnLayout {
            id: yourComputer
            objectName: "yourComputer"
            visible: homePage.sysMon !== null && homePage.sysMon.enabled && homePage.sysMon.available
            Layout.bottomMargin: 40
            Layout.preferredHeight: 250
            Layout.preferredWidth: parent.width

            RowLayout {
                Layout.bottomMargin: 30

                SectionHeading {
                    text: qsTr("Hardware Information")
                }
                Item {
                    Layout.fillWidth: true
                }
                Text {
                    id: settingsLink
                    objectName: "settingsLink"
                    text: qsTr("Go to General Settings")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    Layout.alignment: Qt.AlignVCenter
                    Layout.rightMargin: 50

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: homePage.goToGeneralSettings()
                    }
                    Text {
                        objectName: "settingsChevron"
                        anchors.left: parent.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: Icons.glyph("chevronRight")
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(16 * main.resizeAspectRatio, 12)
                        color: "#EBECED"

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: homePage.goToGeneralSettings()
                        }
                    }
                }
            }

            Flickable {
                id: flickableHardwareInfo
                objectName: "flickableHardwareInfo"
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: rowLayout.width
                contentHeight: rowLayout.height
                interactive: false

                ScrollBar.horizontal: CustomScrollBar {
                    policy: ScrollBar.AlwaysOff
                }

                RowLayout {
                    id: rowLayout
                    spacing: 2

                    HardwareInfoCard {
                        id: cpuInfoCard
                        objectName: "cpuInfoCard"
                        hardwareName: homePage.sysMon ? homePage.sysMon.cpuName : ""
                        hardwareFrequency: homePage.sysMon ? String(homePage.sysMon.cpuFreq) : ""
                        hardwareUsage: homePage.sysMon ? homePage.sysMon.cpuUsage : 0
                        hardwareType: "CPU"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                    }
                    HardwareInfoCard {
                        id: gpuInfoCard
                        objectName: "gpuInfoCard"
                        hardwareName: homePage.sysMon ? homePage.sysMon.gpuName : ""
                        hardwareFrequency: homePage.sysMon ? String(homePage.sysMon.gpuFreq) : ""
                        hardwareUsage: homePage.sysMon ? homePage.sysMon.gpuUsage : 0
                        hardwareType: "GPU"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                    }
                    RAMInfoCard {
                        id: ramInfoCard
                        objectName: "ramInfoCard"
                        hardwareName: homePage.sysMon ? homePage.sysMon.ramName : ""
                        hardwareUsage: homePage.sysMon ? homePage.sysMon.ramUsage : 0
                        hardwareTotal: homePage.sysMon ? homePage.sysMon.ramTotal : 0
                        hardwareUsed: homePage.sysMon ? homePage.sysMon.ramUsed : 0
                        hideFrequency: true
                        hardwareType: "RAM"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                        Layout.rightMargin: 5
                    }
                }

                Error {
                    objectName: "hardwareError"
                    visible: homePage.isErrorMode
                    width: parent.width
                    height: parent.height
                }
            }
        }

        News {
            objectName: "news"
            isErrorMode: false
            Layout.fillWidth: true
            Layout.preferredHeight: homePage.compact ? 330 : 420
        }

        AboutQuorvel {
            objectName: "aboutQuorvel"
            isErrorMode: false
            Layout.preferredHeight: 270
            Layout.preferredWidth: parent.width
            Layout.topMargin: 30
            Layout.bottomMargin: 20
        }

        DynamicCarousel {
            objectName: "latestApps"
            listViewModel: homePage.games
            itemDelegateWidth: 285
            itemDelegateHeight: 95
            carouselTitle: qsTr("Latest added apps")
            carouselType: "latestAdded"
            isErrorMode: false
            Layout.preferredHeight: 190
            Layout.fillWidth: true
            Layout.rightMargin: 5
            Layout.bottomMargin: 5
        }

        HelpCenter {
            isErrorMode: false
        }
    }
}
