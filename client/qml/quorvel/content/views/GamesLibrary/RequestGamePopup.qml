import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// The form that asks the service for a game the library lacks, or for a private server of one: its
// names, its web site, an optional regional block and the running processes that identify it. The
// library page makes a fresh one for every opening and destroys it on close, so nothing of a form
// survives to the next. The controller lists the processes while the form is open and sends the
// request; the main window tells the user how it went.
WindowSheet {
    id: popupRequestGame
    objectName: "popupRequestGame"

    property bool isPrivateServer: false
    property bool nameValid: false
    property bool websiteValid: false
    property bool privateServerNameValid: false
    readonly property bool processOk: identifyOption === 0
                                      || (identifyOption === 1 && GameRequestController.numSelected > 0)
    readonly property bool fieldsValid: nameValid && websiteValid && (!isPrivateServer || privateServerNameValid)
    readonly property bool requestEnabled: fieldsValid && processOk
    // 0: the user does not have the game installed; 1: the user ticks its running processes.
    property int identifyOption: 0
    property bool isRequestLoading: false
    // The fallback close of a request that got no answer; a test shortens it.
    property alias toastTimer: toastTimer

    // Validates the fields at once, so that a click right after typing is judged on what is there
    // rather than on the last delayed check.
    function isValidRequestNow() {
        tfOfficialName.validateNow()
        tfWebsite.validateNow()
        if (isPrivateServer)
            tfPrivateServerName.validateNow()
        return fieldsValid
    }

    function setIdentifyOption(mode) {
        identifyOption = mode
        if (mode === 1) {
            tfSearch.text = ""
            GameRequestController.filter = ""
        }
    }

    function regionalBlockInfo() {
        if (!regionBlockCheckbox.checked)
            return ""
        return tfAdditionalInfo.text !== "" ? tfAdditionalInfo.text : "true"
    }

    function request() {
        if (!isValidRequestNow() || isRequestLoading)
            return
        toastTimer.start()
        isRequestLoading = true
        // As typed: the checks trim, the request keeps what the user wrote.
        if (!isPrivateServer)
            GameRequestController.requestOfficialGame(tfOfficialName.text, tfWebsite.text, regionalBlockInfo())
        else
            GameRequestController.requestPrivateServer(tfOfficialName.text, tfPrivateServerName.text, tfWebsite.text,
                                                       regionalBlockInfo())
    }

    width: 609
    modal: true
    // Escape leaves as Cancel does, while Cancel is there to press: never while a request is on its way.
    closePolicy: isRequestLoading ? Popup.NoAutoClose : Popup.CloseOnEscape

    onOpened: {
        identifyOption = 0
        tfSearch.text = ""
        GameRequestController.filter = ""
        GameRequestController.startMonitor()
    }
    onClosed: {
        main.overlay = false
        GameRequestController.stopMonitor()
        tfSearch.text = ""
        GameRequestController.filter = ""
        GameRequestController.clear()
        GameRequestController.stopMonitor()
    }

    background: Rectangle {
        radius: 20
        color: "#111317"
    }

    T.Overlay.modal: Rectangle {
        radius: 20
        color: "#99000000"
    }

    Timer {
        id: toastTimer
        objectName: "toastTimer"
        interval: 5000
        repeat: false
        onTriggered: popupRequestGame.close()
    }

    Connections {
        target: GameRequestController

        function onRequestCompleted(status, errorString) {
            popupRequestGame.isRequestLoading = false
            toastTimer.stop()
            popupRequestGame.close()
        }
    }

    // The tick box of the regional block and of every process row.
    component TickBox: Rectangle {
        required property bool on
        property bool boxEnabled: true

        anchors.centerIn: parent
        implicitWidth: 16
        implicitHeight: 16
        radius: 4
        border.width: 1
        color: popupRequestGame.isRequestLoading ? (on ? "#313741" : "transparent") : (on ? "#4EEFB5" : "transparent")
        border.color: popupRequestGame.isRequestLoading ? "#555C68" : on ? "#4EEFB5" : "#555c68"

        Text {
            objectName: "checkMark"
            anchors.centerIn: parent
            visible: parent.on
            text: "\uf00c"
            font.family: main.fontAwesome
            font.pixelSize: 12
            color: !parent.boxEnabled || popupRequestGame.isRequestLoading ? "#555C68" : "#111317"
        }
    }

    component KindButton: Button {
        id: kindButton

        required property bool selected
        required property string label

        enabled: !popupRequestGame.isRequestLoading
        checkable: false
        Layout.preferredWidth: contentItem.contentWidth + 28
        Layout.preferredHeight: 44

        HoverHandler {
            id: kindHover
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Text {
            text: kindButton.label
            font.family: main.textFont
            font.pixelSize: 14
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: kindButton.selected ? "#EBECED" : popupRequestGame.isRequestLoading ? "#313741" : "#EBECED"
            opacity: kindButton.enabled ? 1 : 0.4
        }
        background: Rectangle {
            radius: 6
            border.width: 1
            color: kindButton.selected ? "#1A1F26" : "#191D24"
            border.color: kindButton.selected ? "#38F3B3"
                                              : popupRequestGame.isRequestLoading ? "transparent"
                                                                                  : kindHover.hovered ? "#38F3B3" : "transparent"
        }
    }

    component IdentifyRadioButton: Item {
        id: radioButton

        required property int value
        required property string text
        readonly property bool selected: popupRequestGame.identifyOption === value
        readonly property bool pressed: mouseArea.containsMouse

        Layout.fillWidth: true
        Layout.preferredHeight: 24

        Row {
            anchors.fill: parent
            spacing: 10

            Rectangle {
                objectName: "ring"
                width: 16
                height: 16
                radius: 11
                anchors.verticalCenter: parent.verticalCenter
                color: popupRequestGame.isRequestLoading ? (radioButton.selected ? "#313741" : "transparent")
                                                         : (radioButton.selected ? "#38F3B3" : "transparent")
                border.width: radioButton.selected ? 0 : 1
                border.color: popupRequestGame.isRequestLoading ? "#555C68" : radioButton.pressed ? "#C7CED8" : "#9AA3AF"

                Behavior on color {
                    ColorAnimation {
                        duration: 120
                    }
                }
                Behavior on border.color {
                    ColorAnimation {
                        duration: 120
                    }
                }

                Rectangle {
                    objectName: "dot"
                    width: 8
                    height: 8
                    radius: 5
                    anchors.centerIn: parent
                    color: radioButton.selected ? "#111317" : "transparent"
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: radioButton.text
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
            }
        }

        MouseArea {
            id: mouseArea
            objectName: "mouseArea"
            anchors.fill: parent
            enabled: !popupRequestGame.isRequestLoading
            hoverEnabled: false
            cursorShape: Qt.PointingHandCursor
            onClicked: popupRequestGame.setIdentifyOption(radioButton.value)
        }
    }

    contentItem: ColumnLayout {
        objectName: "popupColumn"
        enabled: !popupRequestGame.isRequestLoading

        Flickable {
            id: bodyFlick
            objectName: "bodyFlick"

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: bodyColumn.implicitHeight

            ScrollBar.vertical: CustomScrollBar {
                objectName: "bodyScrollBar"
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: bodyColumn
                objectName: "bodyColumn"
                spacing: 0
                x: 16
                width: bodyFlick.width - 32

                Text {
                    text: qsTr("Request a new game/app")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.weight: 600
                    topPadding: 10
                    leftPadding: 0
                    rightPadding: 18
                    bottomPadding: 18
                }

                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8

                    KindButton {
                        id: officialButton
                        objectName: "officialButton"
                        label: qsTr("Official")
                        selected: !popupRequestGame.isPrivateServer
                        padding: 14
                        onClicked: popupRequestGame.isPrivateServer = false
                    }
                    KindButton {
                        id: privateButton
                        objectName: "privateButton"
                        label: qsTr("Private server")
                        selected: popupRequestGame.isPrivateServer
                        leftPadding: 14
                        rightPadding: 14
                        onClicked: {
                            popupRequestGame.isPrivateServer = true
                            popupRequestGame.setIdentifyOption(1)
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }

                Rectangle {
                    id: insertInfoBox
                    objectName: "insertInfoBox"
                    color: "transparent"
                    radius: 6
                    border.width: 1
                    border.color: "#262B37"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.preferredHeight: insertInfoContent.implicitHeight + 48

                    ColumnLayout {
                        id: insertInfoContent
                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 0

                        Text {
                            text: qsTr("Insert info")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }

                        GridLayout {
                            objectName: "fieldsGrid"
                            columns: 2
                            columnSpacing: 16
                            rowSpacing: tfOfficialName.error || tfPrivateServerName.error ? 24 : 16
                            Layout.fillWidth: true
                            Layout.topMargin: 24

                            QuorvelTextField {
                                id: tfOfficialName
                                objectName: "tfOfficialName"
                                labelText: qsTr("Official name *")
                                errorMessage: qsTr("Please enter a valid official name")
                                required: true
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.row: 0
                                Layout.column: 0
                                onValidationChanged: valid => popupRequestGame.nameValid = valid
                            }
                            QuorvelTextField {
                                id: tfPrivateServerName
                                objectName: "tfPrivateServerName"
                                labelText: qsTr("Private server name *")
                                errorMessage: qsTr("Please enter a valid server name")
                                required: true
                                visible: popupRequestGame.isPrivateServer
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.row: 0
                                Layout.column: 1
                                onValidationChanged: valid => popupRequestGame.privateServerNameValid = valid
                            }
                            QuorvelTextField {
                                id: tfWebsite
                                objectName: "tfWebsite"
                                labelText: popupRequestGame.isPrivateServer ? qsTr("Private server website *")
                                                                            : qsTr("Official website *")
                                errorMessage: qsTr("Please enter the complete URL, including http:// or https://")
                                required: popupRequestGame.isPrivateServer
                                validatorRegex: /^https?:\/\/([a-zA-Z0-9\-_]{2,}\.)+[a-zA-Z]{2,}(\/[^\s]*)?$/i
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.row: popupRequestGame.isPrivateServer ? 1 : 0
                                Layout.column: popupRequestGame.isPrivateServer ? 0 : 1
                                Layout.columnSpan: popupRequestGame.isPrivateServer ? 2 : 1
                                onValidationChanged: valid => popupRequestGame.websiteValid = valid
                            }
                        }

                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            // Room for the messages under the grid's last row, which wrap to two
                            // lines for the web site.
                            Layout.topMargin: (!popupRequestGame.isPrivateServer && (tfOfficialName.error || tfWebsite.error))
                                              || (popupRequestGame.isPrivateServer && tfWebsite.error) ? 48 : 24

                            CheckBoxComponent {
                                id: regionBlockCheckbox
                                objectName: "regionBlockCheckbox"
                                enabled: !popupRequestGame.isRequestLoading
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                indicator: TickBox {
                                    on: regionBlockCheckbox.checked
                                    boxEnabled: regionBlockCheckbox.enabled
                                }
                                // Hidden text is never sent.
                                onCheckedChanged: {
                                    if (!checked)
                                        tfAdditionalInfo.text = ""
                                }
                            }

                            Text {
                                objectName: "regionBlockLabel"
                                text: qsTr("Regional block")
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: 600
                                wrapMode: Text.WordWrap

                                MouseArea {
                                    objectName: "regionBlockLabelArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        regionBlockCheckbox.checked = !regionBlockCheckbox.checked
                                        regionBlockCheckbox.clickedImpl(regionBlockCheckbox.checked)
                                    }
                                }
                            }

                            Text {
                                objectName: "helpIcon"
                                text: "\uf059"
                                color: "#555C68"
                                font.family: main.fontAwesome
                                font.pixelSize: 16

                                HoverHandler {
                                    id: helpIconHoverHandler
                                    cursorShape: Qt.PointingHandCursor
                                }

                                QuorvelToolTip {
                                    objectName: "regionBlockToolTip"
                                    visible: helpIconHoverHandler.hovered
                                    title: qsTr(" Can’t access the game because of your location? That’s a regional block.<br>Check this if access is restricted by region.<br>You can add more info below (e.g. Japan only)")
                                }
                            }

                            Item {
                                Layout.fillWidth: true
                            }
                        }

                        QuorvelTextField {
                            id: tfAdditionalInfo
                            objectName: "tfAdditionalInfo"
                            labelText: qsTr("Enter additional info (Optional)")
                            visible: regionBlockCheckbox.checked
                            enabled: !popupRequestGame.isRequestLoading
                            Layout.topMargin: 16
                        }
                    }
                }

                Rectangle {
                    id: pickProcessSection
                    objectName: "pickProcessSection"
                    color: "transparent"
                    radius: 6
                    clip: true
                    border.width: 1
                    border.color: "#262B37"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    Layout.preferredHeight: Math.max(142, pickProcessContent.implicitHeight + 40)

                    ColumnLayout {
                        id: pickProcessContent
                        objectName: "pickProcessContent"
                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 14

                        Text {
                            objectName: "sectionTitle"
                            text: popupRequestGame.isPrivateServer || popupRequestGame.identifyOption === 1
                                  ? qsTr("Pick a running process") : qsTr("Help us identify the game/app")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }

                        Text {
                            objectName: "hintText"
                            visible: popupRequestGame.isPrivateServer
                            text: qsTr("Keep the game/app open so that it appears in the selection list.")
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                        }

                        IdentifyRadioButton {
                            objectName: "option0"
                            value: 0
                            text: qsTr("I don't have it installed on my device")
                            visible: !popupRequestGame.isPrivateServer
                        }

                        IdentifyRadioButton {
                            objectName: "option1"
                            value: 1
                            text: qsTr("Pick a running process")
                            visible: !popupRequestGame.isPrivateServer
                        }

                        Rectangle {
                            objectName: "processBox"
                            visible: popupRequestGame.identifyOption === 1
                            color: "transparent"
                            radius: 6
                            clip: true
                            border.width: 1
                            border.color: "#212630"
                            Layout.fillWidth: true
                            Layout.topMargin: 5
                            Layout.preferredHeight: innerBox.implicitHeight + 24

                            ColumnLayout {
                                id: innerBox
                                objectName: "innerBox"
                                anchors.fill: parent
                                anchors.margins: 16
                                spacing: 24

                                TextField {
                                    id: tfSearch
                                    objectName: "tfSearch"

                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 44
                                    implicitWidth: 0
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    color: "#EBECED"
                                    verticalAlignment: TextInput.AlignVCenter
                                    placeholderText: ""
                                    // The icon is on the side the reading starts from, mirrored with the window.
                                    leftPadding: LayoutMirroring.enabled ? 10 : 2 * searchIconText.width
                                    rightPadding: LayoutMirroring.enabled ? 2 * searchIconText.width : 10
                                    enabled: !popupRequestGame.isRequestLoading

                                    // Typed or set, the whole text: the controller takes it literally.
                                    onTextChanged: GameRequestController.filter = text

                                    HoverHandler {
                                        id: hhSearch
                                        cursorShape: Qt.IBeamCursor
                                    }

                                    background: Rectangle {
                                        objectName: "searchBackground"
                                        radius: 6
                                        color: !tfSearch.enabled ? "#313741"
                                                                 : tfSearch.activeFocus ? "#191D24"
                                                                                        : hhSearch.hovered ? "#242933" : "#191D24"
                                        border.color: tfSearch.activeFocus ? "#555C68" : "transparent"
                                        border.width: tfSearch.activeFocus ? 1 : 0

                                        Behavior on color {
                                            ColorAnimation {
                                                duration: 120
                                            }
                                        }
                                        Behavior on border.color {
                                            ColorAnimation {
                                                duration: 120
                                            }
                                        }

                                        Text {
                                            objectName: "searchPlaceholder"
                                            text: qsTr("Search")
                                            font.family: main.textFont
                                            font.pixelSize: 14
                                            anchors.left: parent.left
                                            anchors.leftMargin: 34
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: tfSearch.text.length === 0
                                            color: !tfSearch.enabled ? "#6B7280" : tfSearch.activeFocus ? "#9AA3AF" : "#555C68"
                                        }

                                        Text {
                                            id: searchIconText
                                            text: "\uf002"
                                            font.family: main.fontAwesome
                                            font.pixelSize: 18
                                            color: "#EBECED"
                                            anchors.left: parent.left
                                            anchors.leftMargin: 10
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                    }
                                }

                                ListView {
                                    id: processListView
                                    objectName: "processListView"

                                    property int delegateHeight: 18

                                    Layout.fillWidth: true
                                    implicitHeight: contentHeight
                                    Layout.preferredHeight: implicitHeight
                                    spacing: 16
                                    clip: true
                                    interactive: false
                                    model: GameRequestController.model
                                    delegate: processDelegate
                                }
                            }
                        }
                    }
                }
            }
        }

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }

        RowLayout {
            objectName: "footer"
            spacing: 16
            Layout.preferredHeight: 78
            Layout.alignment: Qt.AlignRight

            Button {
                id: cancelButton
                objectName: "cancelButton"
                enabled: !popupRequestGame.isRequestLoading
                Layout.preferredWidth: cancelButtonText.contentWidth + 28
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                contentItem: Text {
                    id: cancelButtonText
                    text: qsTr("Cancel")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                }
                background: Rectangle {
                    color: "transparent"
                    radius: 6
                }
                onClicked: popupRequestGame.close()
            }

            // Holds the hover of the button, which a disabled button would not report: its tool
            // tip says what is missing exactly while it is disabled.
            Item {
                objectName: "requestButtonHolder"
                Layout.preferredWidth: requestButton.implicitWidth
                Layout.preferredHeight: 44
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: hhRequestBtn
                    cursorShape: Qt.PointingHandCursor
                }

                Button {
                    id: requestButton
                    objectName: "requestButton"
                    anchors.fill: parent
                    enabled: popupRequestGame.requestEnabled && !popupRequestGame.isRequestLoading
                    implicitWidth: (popupRequestGame.isRequestLoading ? loadingRowTexts.implicitWidth
                                                                      : requestButtonText.contentWidth) + 38

                    contentItem: Item {}
                    background: Rectangle {
                        objectName: "requestButtonFace"
                        radius: 6
                        color: popupRequestGame.isRequestLoading ? "#242933"
                                                                 : !requestButton.enabled ? "#191D24"
                                                                                          : hhRequestBtn.hovered ? "#EC4046" : "#F52929"
                        opacity: requestButton.pressed ? 0.7 : 1

                        Behavior on color {
                            ColorAnimation {
                                duration: 120
                            }
                        }
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 100
                            }
                        }

                        RowLayout {
                            id: loadingRowTexts
                            objectName: "loadingRowTexts"
                            anchors.centerIn: parent
                            spacing: 8
                            visible: popupRequestGame.isRequestLoading

                            Image {
                                id: loadingLogo
                                objectName: "loadingLogo"
                                source: "../../assets/images/loading-white-circle.svg"
                                sourceSize: Qt.size(16, 16)
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                Layout.alignment: Qt.AlignVCenter
                                smooth: true

                                RotationAnimation on rotation {
                                    from: 0
                                    to: 360
                                    duration: 900
                                    loops: Animation.Infinite
                                    running: popupRequestGame.isRequestLoading
                                             && Showing.seen(loadingLogo.visible, loadingLogo.Window.visibility)
                                }
                            }

                            Text {
                                text: qsTr("Processing request")
                                color: "#555C68"
                                font.family: main.textFont
                                font.pixelSize: 16
                                font.weight: 600
                            }
                        }

                        Text {
                            id: requestButtonText
                            objectName: "requestButtonText"
                            anchors.centerIn: parent
                            visible: !popupRequestGame.isRequestLoading
                            text: qsTr("Request")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: 600
                            horizontalAlignment: Text.AlignHCenter
                            opacity: requestButton.enabled ? 1 : 0.4
                        }
                    }

                    onClicked: popupRequestGame.request()
                }

                QuorvelToolTip {
                    objectName: "requestToolTip"
                    visible: hhRequestBtn.hovered && !requestButton.enabled && !popupRequestGame.isRequestLoading
                    title: popupRequestGame.fieldsValid && !popupRequestGame.processOk
                           ? qsTr("Pick a running process to continue.") : qsTr("Fill in all required fields to continue")
                }
            }
        }
    }

    Component {
        id: processDelegate

        Item {
            id: row
            objectName: "processRow_" + index

            required property int index
            required property var model

            width: processListView.width
            height: processListView.delegateHeight

            RowLayout {
                anchors.fill: parent
                spacing: 3

                CheckBox {
                    id: checkbox
                    objectName: "checkbox"
                    checked: row.model.checkState === true || row.model.checkState === Qt.Checked
                    enabled: !popupRequestGame.isRequestLoading
                    padding: 0
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    contentItem: Item {}
                    indicator: TickBox {
                        on: checkbox.checked
                        boxEnabled: checkbox.enabled

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }

                Item {
                    Layout.preferredWidth: 8
                    Layout.preferredHeight: 1
                }

                Image {
                    objectName: "processIcon"
                    source: row.model.decoration
                    sourceSize: Qt.size(16, 16)
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }

                Text {
                    objectName: "processName"
                    text: row.model.name === undefined ? "" : row.model.name
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: 500
                }

                Text {
                    objectName: "processFile"
                    text: "(" + (row.model.process === undefined ? "" : row.model.process) + ")"
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.rightMargin: 16
                }
            }

            // Over the whole row, check box included: the box only shows what the model holds.
            MouseArea {
                objectName: "rowArea"
                anchors.fill: parent
                enabled: !popupRequestGame.isRequestLoading
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    const list = processListView.model
                    list.setData(list.index(row.index, 0), !checkbox.checked, Qt.CheckStateRole)
                }
            }
        }
    }
}
