import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import TrafficShaperModel

// The drop-down of a row's shaping policy. It shows the row's `policy` and keeps no copy of it: a
// choice goes to the page's `applyPolicyChange`, and the box moves when the model reports the new
// policy. Custom limits need both global limits, so "Custom" waits until the line is set.
ComboBox {
    id: priorityBox
    objectName: "priorityBox"

    required property var page
    required property var processDelegate
    required property var policy

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool customAllowed: Number(TrafficShaperController.downloadLimit) > 0
                                          && Number(TrafficShaperController.uploadLimit) > 0
    property bool initialized: false

    function indexForValue(val) {
        for (let row = 0; row < options.count; ++row) {
            if (options.get(row).value === val)
                return row
        }
        return -1
    }
    function allowed(row) {
        return options.get(row).value !== TrafficShaperModel.CustomLimit || customAllowed
    }
    // One path for a choice from the list and from the keys.
    function choose(row) {
        popup.close()
        if (!initialized || row < 0 || !allowed(row))
            return
        const value = options.get(row).value
        if (value !== policy)
            page.applyPolicyChange(processDelegate, value)
    }

    // List elements take no enumeration names: the values are those of TrafficShaperModel's
    // PrimaryPrio, SecondaryPrio, CustomLimit and Block.
    model: ListModel {
        id: options
        ListElement {
            label: qsTr("Primary")
            value: 1
            color: "#22EBDF"
            icon: "bolt"
        }
        ListElement {
            label: qsTr("Secondary")
            value: 0
            color: "#CEF953"
            icon: "sliderSingle"
        }
        ListElement {
            label: qsTr("Custom")
            value: 2
            color: "#4083FF"
            icon: "slidersDouble"
        }
        ListElement {
            label: qsTr("Blocked")
            value: 3
            color: "#EB8322"
            icon: "ban"
        }
    }
    textRole: "label"
    valueRole: "value"
    currentIndex: indexForValue(policy)
    indicator: null
    // Room for the whole row (icon, text, chevron and their margins), so that a long word in
    // another language never runs into the chevron.
    implicitWidth: Math.max(180 * ratio, implicitContentWidth + leftPadding + rightPadding)
    Layout.preferredHeight: 36 * ratio
    Layout.preferredWidth: implicitWidth
    Layout.alignment: Qt.AlignVCenter

    Component.onCompleted: initialized = true
    // The keys move the index past the binding: the choice runs, then the box follows the model.
    onActivated: row => {
                     choose(row)
                     currentIndex = Qt.binding(() => indexForValue(policy))
                 }

    HoverHandler {
        id: contentItemHover
        enabled: priorityBox.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: priorityBox.height
        radius: 5
        color: priorityBox.popup.visible || contentItemHover.hovered ? "#191D24" : "transparent"
    }

    contentItem: RowLayout {
        spacing: 10 * priorityBox.ratio

        OptionIcon {
            objectName: "contentIcon"
            entry: priorityBox.currentIndex >= 0 ? options.get(priorityBox.currentIndex) : null
            ratio: priorityBox.ratio
            Layout.leftMargin: 10 * priorityBox.ratio
        }
        Text {
            id: contentText
            objectName: "contentText"
            text: priorityBox.displayText
            color: "#EBECED"
            font.family: main.textFont
            font.weight: Font.Medium
            font.pixelSize: 14 * priorityBox.ratio
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.rightMargin: 10
        }
        IconGlyph {
            objectName: "chevron"
            name: "chevronDown"
            color: "#E0E1E2"
            pixelSize: 12 * priorityBox.ratio
            rotation: priorityBox.popup.visible ? 180 : 0
            Layout.rightMargin: 10 * priorityBox.ratio
        }
    }

    popup: Popup {
        objectName: "priorityPopup"
        y: priorityBox.height + 8
        width: priorityBox.implicitWidth
        implicitHeight: optionList.implicitHeight
        padding: 0

        background: Rectangle {
            radius: 5
            color: "#191D24"
            clip: true
        }
        contentItem: ListView {
            id: optionList
            clip: true
            interactive: true
            implicitHeight: contentHeight
            model: priorityBox.popup.visible ? options : null
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Rectangle {
                id: entry
                objectName: "priorityOption" + index
                required property int index
                required property string label
                required property var value
                readonly property bool allowed: priorityBox.allowed(index)

                width: priorityBox.implicitWidth
                height: 48 * priorityBox.ratio
                radius: 4
                color: entryArea.containsMouse && allowed ? "#242933" : "#191D24"
                opacity: allowed ? 1 : 0.4

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10 * priorityBox.ratio
                    anchors.rightMargin: 12 * priorityBox.ratio
                    spacing: 10 * priorityBox.ratio
                    OptionIcon {
                        entry: options.get(index)
                        ratio: priorityBox.ratio
                    }
                    Text {
                        text: entry.label
                        color: "#E0E1E2"
                        font.family: main.textFont
                        font.weight: Font.Medium
                        font.pixelSize: 14 * priorityBox.ratio
                        Layout.fillWidth: true
                    }
                    IconGlyph {
                        objectName: "checkMark"
                        name: "check"
                        color: "#E0E1E2"
                        pixelSize: 16 * priorityBox.ratio
                        visible: entry.value === priorityBox.currentValue
                    }
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: entry.allowed ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: priorityBox.choose(entry.index)
                }
                QuorvelToolTip {
                    objectName: "customHint"
                    title: qsTr("Set your bandwidth first")
                    visible: entryArea.containsMouse && !entry.allowed
                }
            }
        }
    }

    // An entry's glyph on a faint circle of its colour; no entry draws an empty cell.
    component OptionIcon: Item {
        id: cell
        property var entry: null
        property real ratio: 1
        Layout.preferredWidth: 20 * ratio
        Layout.preferredHeight: 20 * ratio
        Layout.alignment: Qt.AlignVCenter

        Rectangle {
            objectName: "iconCircle"
            anchors.fill: parent
            radius: width / 2
            opacity: 0.1
            color: cell.entry ? cell.entry.color : "transparent"
        }
        IconGlyph {
            anchors.centerIn: parent
            visible: cell.entry !== null
            name: cell.entry ? cell.entry.icon : ""
            color: cell.entry ? cell.entry.color : "#EBECED"
            pixelSize: 10 * cell.ratio
        }
    }
}
