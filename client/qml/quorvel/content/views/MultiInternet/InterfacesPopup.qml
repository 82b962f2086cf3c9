import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import "../../Markup.js" as Markup
import "../../Scripts.js" as Scripts

// The side panel in which the user gives every interface a place in the priority order. It works
// on its own copy of the controller's list, records each priority when it becomes visible, saves
// only a complete order free of duplicates that differs from that record, and puts the record
// back whenever it closes.
WindowSheet {
    id: interfacesPopup
    objectName: "interfacesPopup"

    // Copies, so that the choices never reach the controller's own objects.
    property var interfacesData: Array.from(typeof MultiInternetController !== "undefined"
                                            && MultiInternetController.networkInterfacesModel || [],
                                            entry => Object.assign({}, entry))
    readonly property var orderOptions: {
        const options = []
        const count = interfacesData ? interfacesData.length : 0
        for (let i = 1; i <= count; ++i)
            options.push({ "label": Scripts.getLocalizedOrdinalLabel(i), "value": i })
        return options
    }

    signal requestPrimaryConfirmation

    function validateSaveButton() {
        const priorities = interfacesData.map(entry => entry.priority)
        const allChosen = priorities.every(priority => priority > 0)
        const distinct = new Set(priorities).size === priorities.length
        const changed = interfacesData.some(entry => entry.priority !== entry._originalOrder)
        saveButton.enabled = allChosen && distinct && changed
    }
    // Re-evaluates everything that reads the copy; from here on it no longer follows the controller.
    function refreshRows() {
        listView.forceLayout()
        interfacesData = interfacesData
    }
    function choosePriority(row, optionIndex) {
        if (optionIndex < 0)
            return
        const selectedValue = orderOptions[optionIndex].value
        if (interfacesData[row].priority === selectedValue)
            return
        interfacesData[row].priority = selectedValue
        // The one that held the place waits for a new one; nobody else moves.
        for (let other = 0; other < interfacesData.length; ++other) {
            if (other !== row && interfacesData[other].priority === selectedValue)
                interfacesData[other].priority = 0
        }
        listView.forceLayout()
        validateSaveButton()
        interfacesData = interfacesData
    }
    function save() {
        const priorities = {}
        for (const entry of interfacesData) {
            if (entry.macAddress && entry.priority > 0)
                priorities[entry.macAddress] = entry.priority
        }
        if (MultiInternetController.setNetworkInterfacesPriorities(priorities)) {
            main.showToast(qsTr("Network priority set!"), "success", 5, true, "",
                           qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
            close()
        } else {
            // The system's reason when it refused (a helper this user may not start says how to
            // get the right), as plain text; otherwise the priorities given were not complete.
            const why = MultiInternetController.priorityError
            main.showToast(qsTr("Failed to set network priority!"), "error", 5, true, "",
                           why ? Markup.escapeMarkup(why) : qsTr("Please check your configuration and try again."))
        }
    }

    width: 609
    modal: true
    padding: 0

    T.Overlay.modal: Rectangle {
        objectName: "interfacesPopupDim"
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        color: "#111317"
        radius: 20
    }

    // The opacity runs over the same numbers as x, all above 1: the panel stays opaque as it slides.
    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width - interfacesPopup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: interfacesPopup.parent ? interfacesPopup.parent.width - interfacesPopup.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        for (const entry of interfacesData)
            entry._originalOrder = entry.priority
        validateSaveButton()
    }
    onClosed: {
        for (const entry of interfacesData)
            entry.priority = entry._originalOrder
        saveButton.enabled = false
        refreshRows()
    }

    Connections {
        target: typeof MultiInternetController !== "undefined" ? MultiInternetController : null
        ignoreUnknownSignals: true

        function onIpAddressRenewNeededChanged(needed) {
            if (needed !== true)
                return
            interfacesPopup.close()
            interfacesPopup.requestPrimaryConfirmation()
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            objectName: "popupTitle"
            text: qsTr("Set network priority order")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 18
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: 36
            Layout.topMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 24
            Layout.leftMargin: 20
            Layout.fillWidth: true
        }

        ListView {
            id: listView
            objectName: "listView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            model: interfacesPopup.interfacesData.slice().sort((a, b) => a.priority - b.priority)

            ScrollBar.vertical: CustomScrollBar {
                objectName: "popupScrollBar"
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                horizontalPadding: 2
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                background: null

                contentItem: Rectangle {
                    implicitWidth: 8
                    radius: 20
                    color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                    HoverHandler {
                        id: flickableScrollHover
                    }
                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }
                }
            }

            delegate: InterfacePriorityRow {
                popup: interfacesPopup
                width: listView.width - 24
                x: 12
            }
        }

        Rectangle {
            objectName: "divider"
            color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 16
        }

        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 78

            ToolButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter
                onClicked: interfacesPopup.close()

                background: Rectangle {
                    radius: 6
                    color: "transparent"
                }
                contentItem: Text {
                    id: cancelButtonText
                    objectName: "cancelButtonText"
                    text: qsTr("Cancel")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            ToolButton {
                id: saveButton
                objectName: "saveButton"
                enabled: false
                Layout.preferredHeight: 44
                Layout.preferredWidth: saveButtonText.implicitWidth + 38
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter

                background: Rectangle {
                    objectName: "saveButtonBackground"
                    radius: 6
                    color: saveButton.enabled ? "#F52929" : "#242933"
                    opacity: saveButtonMouseArea.pressed ? 0.4 : 1

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 100
                        }
                    }
                }
                contentItem: Text {
                    id: saveButtonText
                    objectName: "saveButtonText"
                    text: qsTr("Save changes")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: saveButton.enabled ? 1 : 0.4
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }

                MouseArea {
                    id: saveButtonMouseArea
                    objectName: "saveButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: interfacesPopup.save()
                }
                QuorvelToolTip {
                    objectName: "saveToolTip"
                    title: qsTr("Select a priority for each network.")
                    visible: saveButtonMouseArea.containsMouse
                }
            }
        }
    }
}
