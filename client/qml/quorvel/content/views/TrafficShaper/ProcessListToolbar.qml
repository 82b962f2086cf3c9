import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import TrafficShaperModel

// The process list's toolbar: the two tabs, the search field and the sort menu. It only writes the
// filter model's view mode, search and sort order; the model filters and sorts.
RowLayout {
    id: tabRow
    objectName: "tabRow"

    required property var page
    // How many rows the list shows, and the height the sort popup may take.
    property int listCount: 0
    property real popupRoom: 144
    readonly property alias searchText: textFieldSearchProcess.text
    readonly property real ratio: main.resizeAspectRatio

    function selectTab(tab) {
        page.currentTab = tab
        TrafficShaperController.model.viewMode = tab === 0 ? TrafficShaperModel.ModeRunningProcesses
                                                           : TrafficShaperModel.ModeMyPriorities
        textFieldSearchProcess.text = ""
        TrafficShaperController.model.search = ""
    }

    spacing: 16 * ratio

    TabButton {
        objectName: "btnRunning"
        caption: qsTr("Running processes")
        selected: tabRow.page.currentTab === 0
        onClicked: tabRow.selectTab(0)
    }
    TabButton {
        objectName: "btnPriorities"
        readonly property int blocked: tabRow.page.blockedCount
        caption: blocked > 0 ? qsTr("My priorities (%1 blocked %2)").arg(blocked).arg(blocked === 1 ? "app" : "apps")
                             : qsTr("My priorities")
        selected: tabRow.page.currentTab === 1
        onClicked: tabRow.selectTab(1)
    }
    Item {
        Layout.fillWidth: true
    }

    TextField {
        id: textFieldSearchProcess
        objectName: "textFieldSearchProcess"
        placeholderText: qsTr("Search")
        placeholderTextColor: "#555C68"
        color: "#FFFFFF"
        font.family: main.textFont
        font.pixelSize: 14 * tabRow.ratio
        verticalAlignment: TextInput.AlignVCenter
        // The icons swap sides with the window's mirroring; the text keeps clear of both.
        leftPadding: (LayoutMirroring.enabled ? closeIconButton.width : searchIcon.width) * 1.5
        rightPadding: (LayoutMirroring.enabled ? searchIcon.width : closeIconButton.width) * 1.5
        Layout.preferredWidth: 296 * tabRow.ratio
        Layout.preferredHeight: 44 * tabRow.ratio

        onTextChanged: TrafficShaperController.model.search = text
        onFocusChanged: {
            if (focus)
                AppController.track("traffic_searchbar")
        }
        // A search that matched nothing is not kept behind a field the user has left.
        onActiveFocusChanged: {
            if (!activeFocus && tabRow.listCount === 0)
                text = ""
        }

        background: Rectangle {
            radius: 6
            color: textFieldSearchProcess.hovered ? "#242933" : "#191D24"
            border.width: 1
            border.color: textFieldSearchProcess.focus ? "#555C68" : "#191D24"
        }
        IconGlyph {
            id: searchIcon
            width: 24 * tabRow.ratio
            name: "search"
            color: "#EBECED"
            pixelSize: 16 * tabRow.ratio
            anchors.left: parent.left
            anchors.leftMargin: 12 * tabRow.ratio
            anchors.verticalCenter: parent.verticalCenter
        }
        IconGlyph {
            id: closeIconButton
            objectName: "closeIconButton"
            width: 24 * tabRow.ratio
            name: "close"
            color: "#EBECED"
            pixelSize: 16 * tabRow.ratio
            visible: textFieldSearchProcess.activeFocus || textFieldSearchProcess.text !== ""
            anchors.right: parent.right
            anchors.rightMargin: 10 * tabRow.ratio
            anchors.verticalCenter: parent.verticalCenter

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    textFieldSearchProcess.text = ""
                    textFieldSearchProcess.focus = false
                }
            }
        }
    }

    Rectangle {
        id: sortButton
        objectName: "sortButton"
        radius: 4
        color: popupFilters.visible ? "#191D24" : filterMouseArea.containsMouse ? "#313741" : "transparent"
        border.width: 1
        border.color: "#313741"
        Layout.preferredWidth: 52 * tabRow.ratio
        Layout.preferredHeight: 44 * tabRow.ratio

        IconGlyph {
            anchors.centerIn: parent
            name: "sortWideShort"
            color: "#EBECED"
            pixelSize: 16 * tabRow.ratio
        }
        MouseArea {
            id: filterMouseArea
            objectName: "filterMouseArea"
            property bool ignoreClick: false
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // The press on the button already closed an open popup: its click must not reopen it.
            onPressed: ignoreClick = popupFilters.visible
            onClicked: {
                if (ignoreClick) {
                    ignoreClick = false
                    return
                }
                textFieldSearchProcess.focus = false
                popupFilters.open()
            }
        }

        Popup {
            id: popupFilters
            objectName: "popupFilters"
            // Moved up as far as needed to stay inside the window; takes the keys for Escape.
            margins: 8
            focus: true
            property real finalWidth: 0
            readonly property real maxAvailableHeight: Math.max(144, tabRow.popupRoom)

            closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside
            y: sortButton.height + 8
            x: sortButton.width - width
            width: finalWidth + 30
            height: Math.min(listView.contentHeight + 2, maxAvailableHeight)
            padding: 1

            background: Rectangle {
                radius: 6
                color: "#191D24"
                border.width: 1
                border.color: "#242933"
            }
            contentItem: ListView {
                id: listView
                objectName: "sortOptions"
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: 0
                ScrollBar.vertical: CustomScrollBar {
                    policy: ScrollBar.AsNeeded
                }
                model: [
                    { "option": qsTr("Priority (Default)"), "role": TrafficShaperModel.Policy, "asc": true },
                    { "option": qsTr("Application (A-Z)"), "role": TrafficShaperModel.Name, "asc": true },
                    { "option": qsTr("Application (Z-A)"), "role": TrafficShaperModel.Name, "asc": false },
                    { "option": qsTr("Download (High - Low)"), "role": TrafficShaperModel.DownloadSpeed, "asc": false },
                    { "option": qsTr("Download (Low - High)"), "role": TrafficShaperModel.DownloadSpeed, "asc": true },
                    { "option": qsTr("Upload (High - Low)"), "role": TrafficShaperModel.UploadSpeed, "asc": false },
                    { "option": qsTr("Upload (Low - High)"), "role": TrafficShaperModel.UploadSpeed, "asc": true }
                ]
                delegate: Rectangle {
                    id: optionRow
                    objectName: "sortOption" + index
                    required property int index
                    required property var modelData
                    width: popupFilters.finalWidth + 28
                    height: 48 * tabRow.ratio
                    radius: 6
                    color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                    Text {
                        id: modelDataName
                        text: optionRow.modelData.option
                        color: "#EBECED"
                        font.family: main.textFont
                        font.weight: Font.Medium
                        font.pixelSize: 14 * tabRow.ratio
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        Component.onCompleted: popupFilters.finalWidth = Math.max(popupFilters.finalWidth,
                                                                                   implicitWidth + 40)
                    }
                    IconGlyph {
                        objectName: "checkIcon"
                        name: "check"
                        color: "#EBECED"
                        pixelSize: 14 * tabRow.ratio
                        visible: optionRow.index === listView.currentIndex
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                    }
                    MouseArea {
                        id: nameMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            listView.currentIndex = optionRow.index
                            TrafficShaperController.model.sortRole = optionRow.modelData.role
                            TrafficShaperController.model.sortAscending = optionRow.modelData.asc
                            popupFilters.close()
                            AppController.track("traffic_order_by", { "selected_option": optionRow.modelData.option })
                        }
                    }
                }
            }
        }
    }

    // A tab: its caption on a raised fill, outlined in the accent while selected.
    component TabButton: Button {
        id: tab
        property string caption
        property bool selected: false
        padding: 0
        Layout.preferredHeight: 42 * main.resizeAspectRatio

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: Item {}
        background: Rectangle {
            implicitWidth: captionText.implicitWidth + 32 * main.resizeAspectRatio
            implicitHeight: 42 * main.resizeAspectRatio
            color: "#191D24"
            radius: 6
            border.width: tab.selected ? 1 : 0
            border.color: tab.selected ? "#22EBA3" : "transparent"

            Text {
                id: captionText
                objectName: "caption"
                anchors.centerIn: parent
                text: tab.caption
                color: "#EBECED"
                font.family: main.textFont
                font.weight: Font.Medium
                font.pixelSize: 16 * main.resizeAspectRatio
            }
        }
    }
}
