import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/Markup.js" as Markup

// The RAM cleaner tab of the PC boost page: the status card, from which a cleanup starts and
// stops, and the allow list of programs a cleanup leaves alone; or, where the cleaner cannot run,
// one card that says so. The figures, the cleanup and the list live in `RamOptimizer`; the tab
// keeps only whether a cleanup it started is running. `addAppDrawer` and `modalRamCleaner` are
// the page's loaders.
Item {
    id: ramCleanerTab
    objectName: "ramCleanerTab"

    // Set by the status cards, which find it by name.
    property bool isCleaning: false

    // Settled by the controller on its first answer and kept for the process: the layout chosen
    // here stays for the tab's life.
    readonly property bool available: RamOptimizer.isAvailable()
    readonly property bool hasEntries: RamOptimizer.exceptions.length > 0
    // The capability the check found this program without, as it is meant to run: then nothing
    // blocks the cleaner, it is simply not offered, and the card says so as its dialog does.
    readonly property string missingCapability: available ? "" : RamOptimizer.missingCapability()

    // The blocked card's own height: taking the stack's, as the stack takes the tab's, would have
    // no fixed point.
    implicitHeight: available ? mainColumn.implicitHeight : blockedCard.height

    Component.onCompleted: {
        if (!available)
            AppController.track("ram_cleaner_error_displayed")
    }
    // The page may go while a cleanup runs (a logout, say): its cover must not outlive the card
    // that can lift it.
    Component.onDestruction: {
        if (isCleaning)
            main.overlay = false
    }

    // The figures follow the system for as long as the page exists, on every tab; the first
    // reading comes at once, so the card never starts on empty figures it could have known.
    Timer {
        objectName: "statsTimer"
        interval: 1000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: {
            if (RamOptimizer.isAvailable())
                RamOptimizer.updateStats()
        }
    }

    // While a cleanup runs the window is dimmed; this copy of the status card lies above the
    // dimming, exactly over the card in the page, so progress and Cancel stay in reach.
    Popup {
        id: ramCleanerPopup
        objectName: "ramCleanerPopup"

        x: mainColumn.x + ramStatusCard.x
        y: mainColumn.y + ramStatusCard.y
        width: ramStatusCard.width
        height: ramStatusCard.height
        padding: 0
        modal: false
        dim: false
        closePolicy: Popup.NoAutoClose
        visible: ramCleanerTab.isCleaning

        background: RamStatusCard {
            objectName: "ramStatusCardCopy"
        }
        contentItem: Item {}
    }

    Rectangle {
        id: blockedCard
        objectName: "blockedCard"
        visible: !ramCleanerTab.available
        width: parent.width
        height: 492
        radius: 8
        color: "#111317"

        EmptyStateComponent {
            objectName: "blockedState"
            anchors.centerIn: parent
            width: parent.width - 48
            iconSource: "ban"
            noResultText: ramCleanerTab.missingCapability !== ""
                          ? qsTr("The RAM cleaner is not offered on this system")
                          : qsTr("This feature is blocked on your system")
            textNotFound: ramCleanerTab.missingCapability !== ""
                          ? qsTr("Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change.")
                          : qsTr("Quorvel couldn't access the system resources needed to run it.")
            auxTextNotFound: ramCleanerTab.missingCapability !== ""
                             ? qsTr("Want to know why? <a href='#'>See the details</a>")
                             : qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
            onLinkActivatedAction: {
                AppController.track("ram_cleaner_error_info_click")
                modalRamCleaner.active = true
            }
        }
    }

    Column {
        id: mainColumn
        objectName: "mainColumn"
        visible: ramCleanerTab.available
        width: parent.width
        spacing: 24

        RamStatusCard {
            id: ramStatusCard
            objectName: "ramStatusCard"
            width: parent.width
            height: 188
        }

        Rectangle {
            id: allowListCard
            objectName: "allowListCard"
            width: parent.width
            height: ramCleanerTab.hasEntries ? allowListColumn.implicitHeight + 48 : 328
            radius: 8
            color: "#111317"

            ColumnLayout {
                id: allowListColumn
                objectName: "allowListColumn"
                anchors.fill: parent
                anchors.margins: 24
                spacing: 24

                RowLayout {
                    objectName: "allowListHeader"
                    spacing: 16
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44

                    Text {
                        text: qsTr("Allow list")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Rectangle {
                        color: "#232529"
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Text {
                        text: qsTr("Don't clean these apps")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Item {
                        Layout.fillWidth: true
                    }

                    Button {
                        id: addAppButton
                        objectName: "addAppButton"
                        padding: 0
                        Layout.preferredWidth: addAppButtonContent.implicitWidth + 28
                        Layout.preferredHeight: 44
                        onClicked: addAppDrawer.active = true

                        HoverHandler {
                            id: addAppButtonHoverHandler
                            cursorShape: Qt.PointingHandCursor
                        }

                        contentItem: Item {
                            Row {
                                id: addAppButtonContent
                                anchors.centerIn: parent
                                spacing: 8

                                IconGlyph {
                                    name: "plus"
                                    pixelSize: 16
                                    color: "#EBECED"
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Text {
                                    text: qsTr("Add App")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 16
                                    font.weight: Font.Bold
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                        background: Rectangle {
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: addAppButtonHoverHandler.hovered ? "#191D24" : "transparent"
                        }
                    }
                }

                // Centred in the room the card keeps below its header.
                Item {
                    visible: !ramCleanerTab.hasEntries
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    EmptyStateComponent {
                        objectName: "allowListEmptyState"
                        anchors.centerIn: parent
                        width: parent.width
                        iconSource: "infoPlain"
                        noResultText: qsTr("No exceptions added")
                        textNotFound: qsTr("Keep your essential apps untouched")
                        auxTextNotFound: qsTr("Prefer not to clean a specific app? <a href='#'>Add app</a>")
                        onLinkActivatedAction: addAppDrawer.active = true
                    }
                }

                Column {
                    id: tableHeader
                    objectName: "tableHeader"
                    visible: ramCleanerTab.hasEntries
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Row {
                        width: parent.width
                        height: 48

                        ColumnTitle {
                            width: 414
                            text: qsTr("Application")
                        }
                        ColumnTitle {
                            width: parent.width - 414 - 24
                            text: qsTr("Local")
                        }
                        Item {
                            width: 24
                            height: parent.height
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#242933"
                    }

                    Repeater {
                        model: RamOptimizer.exceptions

                        Row {
                            id: entryRow
                            objectName: "exceptionRow_" + index

                            required property int index
                            required property var modelData
                            readonly property var itemData: modelData

                            width: tableHeader.width
                            height: 48

                            Item {
                                width: 414
                                height: parent.height

                                Row {
                                    anchors.left: parent.left
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8

                                    Image {
                                        objectName: "entryIcon"
                                        width: 20
                                        height: 20
                                        sourceSize: Qt.size(40, 40)
                                        fillMode: Image.PreserveAspectFit
                                        source: entryRow.itemData.icon
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Text {
                                        objectName: "entryName"
                                        // The path column starts at the cell's end: keep a gap.
                                        width: Math.min(implicitWidth, 414 - 20 - 8 - 16)
                                        text: entryRow.itemData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        color: "#EBECED"
                                        font.family: main.textFont
                                        font.pixelSize: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                }
                            }

                            Item {
                                width: entryRow.width - 414 - 24
                                height: parent.height

                                Text {
                                    objectName: "entryPath"
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entryRow.itemData.path
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 12
                                }
                            }

                            Item {
                                width: 24
                                height: parent.height

                                Button {
                                    objectName: "deleteButton"
                                    anchors.centerIn: parent
                                    width: 24
                                    height: 24
                                    padding: 0
                                    onClicked: {
                                        // The name is the program's own text: shown as it is, never as markup.
                                        main.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                                                       qsTr("%1 was removed.").arg(Markup.escapeMarkup(entryRow.itemData.name)))
                                        RamOptimizer.removeExceptions([entryRow.itemData.path])
                                    }

                                    HoverHandler {
                                        id: deleteButtonHoverHandler
                                        cursorShape: Qt.PointingHandCursor
                                    }

                                    background: Rectangle {
                                        color: "transparent"
                                    }
                                    contentItem: Item {
                                        IconGlyph {
                                            anchors.centerIn: parent
                                            name: "trash"
                                            pixelSize: 14
                                            color: deleteButtonHoverHandler.hovered ? "#EBECED" : "#878D97"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component ColumnTitle: Item {
        property alias text: titleLabel.text

        height: parent.height

        Text {
            id: titleLabel
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }
}
