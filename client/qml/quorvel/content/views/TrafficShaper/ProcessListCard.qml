import QtQuick
import QtQuick.Layouts
import quorvel
import TrafficShaperModel

// The card of the apps the shaper tracks: the toolbar, the empty states and the list, whose rows
// are those of the controller's filter model. The list never scrolls itself: it grows and the
// page scrolls.
Rectangle {
    id: listCard
    objectName: "processListCard"

    required property var page

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool compact: ratio < 1
    readonly property string searchText: tabRow.searchText
    readonly property alias processList: processList
    readonly property alias emptyStateLoader: emptyStateLoader
    readonly property real baseHeight: compact ? 212 : 400

    radius: 8
    color: "#111317"
    implicitHeight: processList.count > 0 ? Math.max(baseHeight, contentCol.implicitHeight) : baseHeight

    ColumnLayout {
        id: contentCol
        objectName: "contentCol"
        anchors.fill: parent
        spacing: 0

        ProcessListToolbar {
            id: tabRow
            page: listCard.page
            listCount: processList.count
            popupRoom: listCard.compact ? processList.implicitHeight + 26 : contentCol.height
            Layout.fillWidth: true
            Layout.preferredHeight: 60 * listCard.ratio
            Layout.margins: 24 * listCard.ratio
            Layout.bottomMargin: 12 * listCard.ratio
        }

        Loader {
            id: emptyStateLoader
            objectName: "emptyStateLoader"
            active: listCard.page.currentTab === 1 && processList.count === 0
            visible: active
            Layout.fillWidth: true
            sourceComponent: Rectangle {
                objectName: "emptyStatePriorities"
                width: emptyStateLoader.width
                height: 200 * listCard.ratio
                radius: 8
                color: "#111317"
                EmptyStateComponent {
                    anchors.centerIn: parent
                    width: parent.width
                    iconSource: "slidersDouble"
                    isCustomFont: true
                    noResultText: qsTr("No apps with changed priorities yet")
                    textNotFound: qsTr("When you change an app’s priority, the setting remains until the app is removed or set back to default.")
                }
            }
        }

        Loader {
            id: emptyStateSearchLoader
            objectName: "emptyStateSearchLoader"
            active: listCard.page.currentTab === 0 && listCard.searchText !== "" && processList.count === 0
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignCenter
            Layout.bottomMargin: 50 * listCard.ratio
            sourceComponent: Rectangle {
                objectName: "emptyStateSearch"
                radius: 8
                color: "#111317"
                EmptyStateComponent {
                    anchors.centerIn: parent
                    width: parent.width
                    iconSource: "search"
                    noResultText: qsTr("No results found")
                    textNotFound: qsTr("We couldn’t find any process matching your search.")
                    auxTextNotFound: qsTr("Try adjusting your search or check if the process is currently running.")
                }
            }
        }

        Rectangle {
            id: optimizedEmptyState
            objectName: "optimizedEmptyState"
            visible: listCard.page.currentTab === 0 && listCard.page.optimizedCount === 0 && listCard.searchText === ""
            color: "#111317"
            radius: 6
            border.width: 1
            border.color: "#242933"
            Layout.fillWidth: true
            Layout.leftMargin: 24 * listCard.ratio
            Layout.rightMargin: 24 * listCard.ratio
            Layout.preferredHeight: visible ? 64 * listCard.ratio : 0

            Image {
                id: emptyStateBackgroundImage
                source: listCard.page.backgroundImage
                fillMode: Image.PreserveAspectCrop
                anchors.fill: parent
                anchors.margins: 1
                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: emptyStateMask
                }
            }
            Rectangle {
                id: emptyStateMask
                radius: 6
                visible: false
                anchors.fill: emptyStateBackgroundImage
                layer.enabled: true
                layer.smooth: enabled
            }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 16 * listCard.ratio
                spacing: 20 * listCard.ratio
                Item {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    Rectangle {
                        anchors.fill: parent
                        color: "#F52929"
                        opacity: 0.1
                        radius: width / 2
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 8
                        height: 8
                        source: "qrc:/qt/qml/quorvel/content/assets/images/icons/quorvel-mini.png"
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Text {
                    text: qsTr("Apps optimized by Quorvel will appear here")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14 * listCard.ratio
                    font.weight: Font.Medium
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        ListView {
            id: processList
            objectName: "processList"
            model: TrafficShaperController.model
            visible: !emptyStateSearchLoader.active
            implicitHeight: contentHeight
            spacing: 10 * listCard.ratio
            clip: true
            interactive: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 24 * listCard.ratio
            Layout.rightMargin: 24 * listCard.ratio
            Layout.bottomMargin: 24 * listCard.ratio
            Layout.topMargin: listCard.page.optimizedCount === 0 ? 10 * listCard.ratio : 0

            delegate: ProcessRow {
                page: listCard.page
                width: ListView.view.width
            }

            section.property: "optimized"
            section.criteria: ViewSection.FullString
            section.delegate: Item {
                id: sectionHeader
                required property string section
                readonly property bool divided: listCard.page.currentTab === 0 && section === "false"
                                                && (listCard.searchText === "" || listCard.page.hasFilteredOptimized())
                objectName: "section_" + section
                width: processList.width
                height: divided ? 36 * listCard.ratio : 0

                RowLayout {
                    objectName: "otherAppsRow"
                    visible: sectionHeader.divided
                    spacing: 16
                    anchors.fill: parent
                    anchors.topMargin: 3
                    anchors.bottomMargin: 12 * listCard.ratio
                    Rectangle {
                        color: "#242933"
                        Layout.preferredHeight: 1
                        Layout.fillWidth: true
                    }
                    Text {
                        text: qsTr("Other apps")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14 * listCard.ratio
                        font.weight: Font.Medium
                    }
                    Rectangle {
                        color: "#242933"
                        Layout.preferredHeight: 1
                        Layout.fillWidth: true
                    }
                }
            }
            footer: Item {
                height: listCard.compact ? 0 : 32
            }
        }
    }
}
