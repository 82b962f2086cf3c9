import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel
import quorvel

// The strip above the servers: a heading with its help, the search field, the region filter and
// the sort menu, all acting on the page's list. The region filter is built but not shown yet: only
// its button opens its popup.
Rectangle {
    id: filterBar

    required property var servers
    // The region texts offered as chips, as the page collected them.
    property var regions: []

    readonly property var sortOptions: [
        { "id": "newest", "name": qsTranslate("CommunityServers", "Newest"),
          "role": CommunityServersModel.CreatedAt, "ascending": false },
        { "id": "recent", "name": qsTranslate("CommunityServers", "Recent"),
          "role": CommunityServersModel.CreatedAt, "ascending": true },
        { "id": "favorites", "name": qsTranslate("CommunityServers", "Favorites"),
          "role": CommunityServersModel.Favorite, "ascending": false },
        { "id": "a-z", "name": qsTranslate("CommunityServers", "A-Z"),
          "role": CommunityServersModel.Name, "ascending": true },
        { "id": "z-a", "name": qsTranslate("CommunityServers", "Z-A"),
          "role": CommunityServersModel.Name, "ascending": false }
    ]

    function chooseSort(option) {
        sortButton.selectedText = option.name
        servers.sortRole = option.role
        servers.sort(0, option.ascending ? Qt.AscendingOrder : Qt.DescendingOrder)
        sortFilterPopup.close()
    }

    color: "#111317"
    radius: 8
    Layout.preferredHeight: 92

    RowLayout {
        id: barRow
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Text {
            objectName: "exploreHeading"
            text: qsTranslate("CommunityServers", "Explore and play")
            color: "#EBECED"
            font.family: main.textFont
            font.weight: Font.DemiBold
            font.pixelSize: 18
        }

        IconGlyph {
            id: helpExploreButton
            objectName: "helpExploreButton"
            name: "question"
            pixelSize: 16
            color: "#313741"

            MouseArea {
                id: mouseAreaHelpExploreButton
                objectName: "mouseAreaHelpExploreButton"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }

            QuorvelToolTip {
                objectName: "helpExploreToolTip"
                title: qsTranslate("CommunityServers", "Play on the best community servers with free Quorvel optimization, ensuring better network performance for private games.")
                visible: mouseAreaHelpExploreButton.containsMouse
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        TextField {
            id: textFieldSearch
            objectName: "textFieldSearch"

            Layout.preferredWidth: 320
            Layout.preferredHeight: 44
            placeholderText: qsTranslate("CommunityServers", "Search")
            placeholderTextColor: "#555C68"
            color: "#ffffff"
            font.family: main.textFont
            font.pixelSize: 14
            verticalAlignment: TextInput.AlignVCenter
            // The icon is on the side the reading starts from, mirrored with the window.
            leftPadding: LayoutMirroring.enabled ? 10 : searchIconText.width * 1.5
            rightPadding: LayoutMirroring.enabled ? searchIconText.width * 1.5 : 10
            // The fill follows the pointer, whatever the platform's hover default.
            hoverEnabled: true

            background: Rectangle {
                objectName: "textFieldSearchRectangle"
                radius: 6
                border.width: 1
                color: textFieldSearch.hovered ? "#242933" : "#191D24"
                border.color: textFieldSearch.focus ? "#555C68" : "#191D24"
            }

            IconGlyph {
                id: searchIconText
                name: "search"
                pixelSize: 18
                color: "#EBECED"
                width: 24
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
            }

            // Every edit reaches the list as typed: blanks and case are the list's to judge.
            onTextChanged: filterBar.servers.search = text
            onFocusChanged: {
                if (focus)
                    AppController.track("click_cs_search")
            }
        }

        Rectangle {
            id: separator
            objectName: "separator"
            Layout.preferredWidth: 1
            Layout.preferredHeight: 22
            color: "#242933"
        }

        Button {
            id: filterButton
            objectName: "filterButton"

            visible: false
            Layout.fillHeight: true
            Layout.preferredWidth: filterButtonText.contentWidth + filterButtonIcon.width + 40

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                radius: 4
                color: filterButton.enabled && filterButton.hovered ? "#242933" : "#191D24"
                opacity: filterButton.enabled && filterButton.pressed ? 0.6 : 1

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    IconGlyph {
                        id: filterButtonIcon
                        name: "filter"
                        pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: filterButtonText
                        text: qsTranslate("CommunityServers", "Filter")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.weight: Font.Bold
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }

            Rectangle {
                objectName: "filterBadge"
                width: 16
                height: 16
                radius: height / 2
                color: "#F52929"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: -6
                anchors.rightMargin: -6
                visible: filterBar.servers.regions.length > 0

                Text {
                    objectName: "filterBadgeText"
                    anchors.centerIn: parent
                    text: filterBar.servers.regions.length > 0 ? "1" : ""
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                }
            }

            onClicked: filterPopup.visible ? filterPopup.close() : filterPopup.open()
        }

        Popup {
            id: filterPopup
            objectName: "filterPopup"
            // Moved up as far as needed to stay inside a short window; takes the keys for Escape.
            margins: 8
            focus: true

            x: filterButton.x
            y: filterButton.y + filterButton.height + 8
            width: 260
            height: 330
            padding: 0
            modal: false

            background: Rectangle {
                radius: 8
                color: "#191D24"

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Text {
                        text: qsTr("Filter")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: 16
                        Layout.topMargin: 16
                        Layout.bottomMargin: 16
                        Layout.leftMargin: 24
                    }

                    MenuSeparatorCustom {
                        Layout.fillWidth: true
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        Layout.topMargin: 15
                        Layout.leftMargin: 24

                        Text {
                            text: qsTr("Region")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 14
                        }
                    }

                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

                        Flow {
                            id: regionsFlow
                            objectName: "regionsFlow"

                            // Chosen in the popup, applied only by Done.
                            property string region: ""

                            spacing: 8
                            Layout.leftMargin: 24
                            Layout.preferredWidth: 220
                            Layout.preferredHeight: childrenRect.height

                            Repeater {
                                model: filterBar.regions

                                delegate: ChipComponent {
                                    objectName: "regionChip_" + modelData
                                    text: modelData
                                    multiSelect: false
                                    isSelected: regionsFlow.region === modelData
                                    onClicked: regionsFlow.region = modelData
                                }
                            }
                        }
                    }

                    Item {
                        Layout.preferredHeight: 20
                        Layout.fillHeight: true
                    }

                    MenuSeparatorCustom {
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        spacing: 16
                        Layout.fillWidth: true
                        Layout.margins: 16

                        Item {
                            Layout.fillWidth: true
                        }

                        Button {
                            id: clearButton
                            objectName: "clearButton"
                            Layout.preferredWidth: clearButtonText.contentWidth + 40
                            Layout.preferredHeight: 44

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }

                            background: Rectangle {
                                radius: 4
                                color: clearButton.hovered ? "#242933" : "transparent"

                                Text {
                                    id: clearButtonText
                                    anchors.centerIn: parent
                                    text: qsTranslate("CommunityServers", "Clear")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 16
                                }
                            }

                            onClicked: {
                                regionsFlow.region = ""
                                filterBar.servers.regions = []
                                filterPopup.close()
                            }
                        }

                        Button {
                            id: doneButton
                            objectName: "doneButton"
                            Layout.preferredWidth: doneButtonText.contentWidth + 28
                            Layout.preferredHeight: 44

                            HoverHandler {
                                id: doneButtonHover
                                cursorShape: Qt.PointingHandCursor
                            }

                            background: Rectangle {
                                radius: 4
                                color: doneButtonHover.hovered ? "#EC4046" : "#F52929"
                                opacity: doneButton.enabled && doneButton.pressed ? 0.6 : 1

                                Text {
                                    id: doneButtonText
                                    anchors.centerIn: parent
                                    text: qsTranslate("CommunityServers", "Done")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 16
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }

                            // No chip chosen applies no filter, as Clear does: an empty entry would
                            // match no server and still count as a filter on the badge.
                            onClicked: {
                                filterBar.servers.regions = regionsFlow.region === "" ? [] : [regionsFlow.region]
                                filterPopup.close()
                            }
                        }
                    }
                }
            }
        }

        Button {
            id: sortButton
            objectName: "sortButton"

            property string selectedText: qsTranslate("CommunityServers", "Newest")

            Layout.fillHeight: true
            Layout.preferredWidth: sortButtonText.contentWidth + 70

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                objectName: "sortButtonBackground"
                radius: 4
                color: sortButton.enabled && sortButton.hovered ? "#242933" : "#191D24"
                opacity: sortButton.enabled && sortButton.pressed ? 0.6 : 1

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    IconGlyph {
                        name: "arrowDownShortWide"
                        pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: sortButtonText
                        objectName: "sortButtonText"
                        text: sortButton.selectedText
                        color: "#EBECED"
                        font.family: main.textFont
                        font.weight: Font.Bold
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }

            onClicked: sortFilterPopup.visible ? sortFilterPopup.close() : sortFilterPopup.open()
        }

        Popup {
            id: sortFilterPopup
            objectName: "sortFilterPopup"
            // Moved up as far as needed to stay inside a short window; takes the keys for Escape.
            margins: 8
            focus: true

            x: sortButton.x
            y: sortButton.y + sortButton.height + 8
            width: sortButton.width
            height: 240
            padding: 0
            modal: false

            background: Rectangle {
                objectName: "popupFiltersRectangle"
                radius: 4
                color: "#191D24"
                clip: true

                ListView {
                    objectName: "sortOptionsList"
                    anchors.fill: parent
                    clip: true
                    model: filterBar.sortOptions

                    ScrollBar.vertical: CustomScrollBar {
                        policy: ScrollBar.AsNeeded
                    }

                    delegate: Rectangle {
                        objectName: "sortOption_" + modelData.id
                        width: sortFilterPopup.width
                        height: 48
                        radius: 4
                        color: sortButtonMouseArea.containsMouse ? "#242933" : "#191D24"

                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.name
                            color: "#EBECED"
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 14
                        }

                        IconGlyph {
                            objectName: "checkmarkIcon"
                            name: "check"
                            pixelSize: 16
                            color: "#EBECED"
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.name === sortButton.selectedText
                        }

                        MouseArea {
                            id: sortButtonMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: filterBar.chooseSort(modelData)
                        }
                    }
                }
            }
        }
    }
}
