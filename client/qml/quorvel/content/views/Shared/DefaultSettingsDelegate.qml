import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../Casing.js" as Casing
import "qrc:/qt/qml/quorvel/content/LocationHelper.js" as LocationHelper
import "qrc:/qt/qml/quorvel/content/Hotkeys.js" as Hotkeys

// One section of a settings list, drawn as a card: its title with an optional action (clear the
// traffic shaper's exceptions, or reset the section's settings), confirmed in a dialog, then one
// row per setting of the section's template. It is a list's delegate: the section entry comes as
// `model` and `index`, and the host supplies `view` ({model: template, controller}), `main` and
// optionally the speed-limit fields `textFieldSearchDownload` and `textFieldSearchUpload`.
Rectangle {
    id: defaultSettingsModelDelegate
    objectName: "defaultSettingsModelDelegate"

    property var controller
    property var modelTemplate: typeof view !== "undefined" && view ? view.model : undefined
    property bool isToggleVisible: true
    property bool isCheckBoxVisible: false
    property bool isMultiInternetToggleEnabled: false
    property bool isLoadingConnections: false
    property string currentPage: ""

    // The host's own items, placed into the card.
    property alias rowLayoutTitle: rowLayoutTitleItem.children
    property alias columnLayoutTitle: columnLayoutTitleItem.children
    property alias exceptionsRow: exceptionsRowItem.children
    property alias columnComboboxGeneralSettings: columnComboboxGeneralSettingsItem.children
    property alias columnTrafficShaperSpeedLimits: columnTrafficShaperSpeedLimitsItem.children
    property alias columnRepeaterModel: columnRepeaterModelItem.children
    property alias rowResetNetworkButton: rowResetNetworkButtonItem.children

    // The controller that keeps the exceptions the clear action removes.
    property var trafficShaperController: TrafficShaperController

    // The section entry and its place in the list, read once from the delegate's context: inside
    // the rows, `model` and `index` are the row's.
    readonly property var section: typeof model !== "undefined" ? model : null
    readonly property int sectionIndex: typeof index !== "undefined" ? index : -1
    readonly property string sectionPage: section && section.page ? section.page : ""
    readonly property string buttonToken: section && section.buttonToken ? section.buttonToken : ""
    readonly property string buttonTitle: section && section.buttonTitle ? section.buttonTitle : ""
    readonly property bool clearsExceptions: buttonToken === "clearExceptions"
    readonly property var rows: modelTemplate && Array.isArray(modelTemplate[buttonToken])
                                ? modelTemplate[buttonToken] : []
    // The controller of the redirection method and the shortcut.
    readonly property var viewController: typeof view !== "undefined" && view && view.controller
                                          ? view.controller : null
    readonly property real r: main.resizeAspectRatio
    readonly property bool isFirstGeneralSettings: sectionIndex === 0 && sectionPage === "generalSettings"

    signal multiInternetInterfaceToggled(string key, bool value)

    // The header action, once the user has confirmed it.
    function confirm() {
        if (sectionPage === "trafficShaper") {
            if (clearsExceptions)
                clearExceptions()
            else
                resetSpeedLimits()
            dialog.close()
            return
        }
        const footer = dialog.footerRectangle
        rows.forEach((row, position) => {
                         footer.asyncChangeHandler.loadIndicator.visible = true
                         footer.asyncChangeHandler.propertyVar = row.key
                         controller.asyncSetProperty(row.key, undefined, footer)
                         if (position + 1 === rows.length)
                             dialog.close()
                     })
        // A section without rows has no last reset to close the dialog after.
        if (rows.length === 0)
            dialog.close()
        if (sectionPage === "generalSettings") {
            controller.accuracyInRoute = undefined
            controller.upperProtocolForRoutes = undefined
            controller.lowerProtocolForRoutes = undefined
        }
    }

    // Over a copy: each removal shortens the controller's list.
    function clearExceptions() {
        const shaper = trafficShaperController
        const exceptions = shaper && shaper.exceptions ? Array.from(shaper.exceptions) : []
        for (const exception of exceptions)
            shaper.removeException(exception)
    }

    function resetSpeedLimits() {
        const missing = ["downloadSpeed", "uploadSpeed"].filter(name => !controller || !(name in controller))
        if (missing.length > 0)
            console.warn("[DefaultSettings] The controller has no", missing.join(" or "), "to reset")
        else {
            controller.downloadSpeed = undefined
            controller.uploadSpeed = undefined
        }
        if (typeof textFieldSearchDownload !== "undefined" && textFieldSearchDownload)
            textFieldSearchDownload.text = ""
        if (typeof textFieldSearchUpload !== "undefined" && textFieldSearchUpload)
            textFieldSearchUpload.text = ""
    }

    // The controller refuses a language it has no translation for, and then keeps the one in
    // force: only a language that took is confirmed.
    function applyLanguage(language) {
        AppController.applicationLanguage = language
        if (AppController.applicationLanguage !== language) {
            languageComboBox.selectedId = Qt.binding(() => AppController.applicationLanguage)
            main.showToast(qsTr("Language not available"), "error", 4, true)
            return
        }
        if (main.isSnackBarComponentVisible)
            main.isSnackBarComponentVisible = false
        main.showToast(qsTr("Language changed"), "success", 4, true)
    }

    function syncWindowSizeIndex() {
        if (windowSizeComboBox.currentIndex !== AppController.applicationWindowSize)
            windowSizeComboBox.currentIndex = AppController.applicationWindowSize
    }

    // The redirection method the box shows: the controller's, "auto" while it holds none.
    function shownMethod() {
        return viewController && viewController.packetRedirectionMethod ? viewController.packetRedirectionMethod : "auto"
    }

    color: "#111317"
    radius: 5
    implicitHeight: section && section.height ? section.height : 0
    width: parent ? parent.width : (section && section.width ? section.width : 0)

    BlurComponent {
        id: reloadProxy
        objectName: "reloadProxy"
        statusText: qsTr("Restarting Proxy")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: rowLayoutTitleItem
            objectName: "rowLayoutTitle"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: parent.width
            Layout.topMargin: 40 * defaultSettingsModelDelegate.r
            Layout.fillWidth: true
            // A layout fills by default: the title keeps its own height above the rows.
            Layout.fillHeight: false

            ColumnLayout {
                id: columnLayoutTitleItem
                objectName: "columnLayoutTitle"
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        objectName: "titleText"
                        text: defaultSettingsModelDelegate.section && defaultSettingsModelDelegate.section.name
                              ? defaultSettingsModelDelegate.section.name : ""
                        color: "#FFFFFF"
                        wrapMode: Text.WordWrap
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: 30 * defaultSettingsModelDelegate.r
                        font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    }

                    Button {
                        id: headerButton
                        objectName: "headerButton"
                        visible: defaultSettingsModelDelegate.buttonTitle !== ""
                        text: defaultSettingsModelDelegate.buttonTitle
                        hoverEnabled: false
                        leftPadding: 15 * defaultSettingsModelDelegate.r
                        rightPadding: 15 * defaultSettingsModelDelegate.r
                        topPadding: 10 * defaultSettingsModelDelegate.r
                        bottomPadding: 10 * defaultSettingsModelDelegate.r
                        palette.buttonText: "#878D97"
                        font.family: main.textFont
                        font.pointSize: 10
                        font.bold: true
                        Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                        contentItem: Text {
                            text: headerButton.text
                            font: headerButton.font
                            color: headerButton.palette.buttonText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            color: "transparent"
                            radius: 4
                            border.width: 1
                            border.color: "#212630"
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        onClicked: dialog.open()
                    }
                }

                ModalComponent {
                    id: dialog
                    objectName: "dialog"
                    headerText: defaultSettingsModelDelegate.clearsExceptions ? qsTr("Clear Exceptions")
                                                                              : qsTr("Reset Settings")
                    bodyText: defaultSettingsModelDelegate.clearsExceptions
                              ? qsTr(" Are you sure you want to clear those exceptions? ")
                              : qsTr("Are you sure you want to reset the settings?")
                    buttonLeftText: qsTr("Cancel")
                    buttonRightText: qsTr("Confirm")
                    controller: defaultSettingsModelDelegate.controller

                    onOpenedChanged: main.overlay = opened
                    onLeftButtonClicked: close()
                    onRightButtonClicked: defaultSettingsModelDelegate.confirm()
                }

                RowLayout {
                    id: exceptionsRowItem
                    objectName: "exceptionsRow"
                    property var generalModel: defaultSettingsModelDelegate.section
                    Layout.fillWidth: true
                }

                ColumnLayout {
                    id: columnComboboxGeneralSettingsItem
                    objectName: "columnComboboxGeneralSettings"
                    Layout.fillWidth: true
                }

                ColumnLayout {
                    id: columnTrafficShaperSpeedLimitsItem
                    objectName: "columnTrafficShaperSpeedLimits"
                    Layout.fillWidth: true
                }
            }
        }

        ColumnLayout {
            id: columnRepeaterModelItem
            objectName: "columnRepeaterModel"
            property var modelColumn: defaultSettingsModelDelegate.section
            spacing: 0
            Layout.preferredWidth: parent.width
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 35 * defaultSettingsModelDelegate.r

            RowLayout {
                objectName: "languageRow"
                visible: defaultSettingsModelDelegate.isFirstGeneralSettings
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 40 * defaultSettingsModelDelegate.r

                Text {
                    text: qsTr("Interface Language")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.r
                    Layout.fillWidth: true
                }

                Quorvel_ComboBox {
                    id: languageComboBox
                    objectName: "languageComboBox"

                    // A selection before completion is the language in force, not a choice.
                    property bool initialized: false

                    iconText: "language"
                    model: LocationHelper.getLanguages()
                    textRole: "description"
                    valueRole: "acronym"
                    selectedId: AppController.applicationLanguage
                    // Sized, not left to the layout: the box's own height follows its height.
                    // Wide enough for the longest language name beside the icon and the chevron.
                    width: 213
                    height: 48
                    Layout.preferredWidth: 213
                    Layout.preferredHeight: 48
                    Layout.topMargin: 24
                    Layout.rightMargin: 39

                    Component.onCompleted: initialized = true
                    onSelectedIdChanged: {
                        if (initialized && selectedId !== AppController.applicationLanguage)
                            defaultSettingsModelDelegate.applyLanguage(selectedId)
                    }
                }
            }
            MenuSeparatorCustom {
                visible: defaultSettingsModelDelegate.isFirstGeneralSettings
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                Layout.topMargin: 20 * defaultSettingsModelDelegate.r
            }

            RowLayout {
                objectName: "windowSizeRow"
                visible: defaultSettingsModelDelegate.isFirstGeneralSettings
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 40 * defaultSettingsModelDelegate.r

                Text {
                    text: qsTr("Window Size")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.r
                    Layout.fillWidth: true
                }

                Quorvel_ComboBox {
                    id: windowSizeComboBox
                    objectName: "windowSizeComboBox"

                    iconText: "windowSize"
                    showValueInButton: true
                    textRole: "description"
                    valueRole: "label"
                    // The index is the stored size: 0 the large window, 1 the small one.
                    model: [{
                            "id": 0,
                            "label": "1440x810",
                            "description": qsTr("Max. (1440 x 810)")
                        }, {
                            "id": 1,
                            "label": "1080x607",
                            "description": qsTr("Min. (1080 x 607)")
                        }]
                    // As high as the language box above it, and never too narrow for the size
                    // beside the icon and the chevron.
                    width: Math.max(200 * defaultSettingsModelDelegate.r, 182)
                    height: 48
                    Layout.preferredWidth: width
                    Layout.preferredHeight: height
                    Layout.rightMargin: 39 * defaultSettingsModelDelegate.r
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.r

                    Component.onCompleted: defaultSettingsModelDelegate.syncWindowSizeIndex()
                    onWidthChanged: defaultSettingsModelDelegate.syncWindowSizeIndex()
                    // Every pick of the user's, also of the size already chosen. The new scale
                    // resizes this box, whose width change puts the stored size back on show
                    // before the pick is stored: the pick is kept aside and shown again after.
                    onActivated: {
                        const picked = currentIndex
                        main.resizeAspectRatio = picked === 0 ? 1 : 0.75
                        AppController.applicationWindowSize = picked
                        defaultSettingsModelDelegate.syncWindowSizeIndex()
                        main.showToast(qsTr("Window Size changed"), "success", 4, true)
                    }
                }
            }
            MenuSeparatorCustom {
                visible: defaultSettingsModelDelegate.isFirstGeneralSettings
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                Layout.topMargin: 20 * defaultSettingsModelDelegate.r
            }

            Repeater {
                id: repeaterModel
                objectName: "repeaterModel"
                model: defaultSettingsModelDelegate.isLoadingConnections ? 0 : defaultSettingsModelDelegate.rows

                delegate: ColumnLayout {
                    id: columnRepeaterChildren
                    objectName: "columnRepeaterChildren"

                    required property var modelData
                    required property int index

                    readonly property bool permitted: modelData.checkPermission === true
                    readonly property alias columnRepeaterChildren: columnRepeaterChildren
                    readonly property alias rowRepeaterChildren: rowRepeaterChildren
                    readonly property alias toggleSwitchSetting: toggleSwitchSetting
                    // The check box's dimming, shared by the label and the description.
                    readonly property real textOpacity: defaultSettingsModelDelegate.currentPage === "MultiInternet"
                                                        && !checkBoxComponent.enabled ? 0.4 : 1

                    spacing: 0
                    Layout.fillWidth: true
                    Layout.minimumHeight: 84

                    RowLayout {
                        id: rowRepeaterChildren
                        objectName: "rowRepeaterChildren"
                        Layout.fillWidth: true
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.rightMargin: 40 * defaultSettingsModelDelegate.r
                        // Above the whole row rather than above its label alone, which would
                        // leave the label below the line of the switch and the warning.
                        Layout.topMargin: 10 * defaultSettingsModelDelegate.r

                        ToggleSwitch {
                            id: toggleSwitchSetting
                            objectName: "toggleSwitchSetting"
                            visible: defaultSettingsModelDelegate.isToggleVisible
                                     && columnRepeaterChildren.modelData.isToggle === true
                            controller: defaultSettingsModelDelegate.controller
                            propertyAsyncHandler: columnRepeaterChildren.modelData.key
                            message: ""
                            isChecked: columnRepeaterChildren.permitted && !!defaultSettingsModelDelegate.controller
                                       && defaultSettingsModelDelegate.controller[columnRepeaterChildren.modelData.key]
                                          === true
                            enabled: columnRepeaterChildren.permitted
                            Layout.alignment: Qt.AlignVCenter

                            // An asynchronous controller writes the change itself; only a plain
                            // toggle is reported here, with the state it turns to.
                            onChange: {
                                const event = columnRepeaterChildren.modelData.mixpanelEvent
                                if (!isAsync && event)
                                    AppController.track(event, {
                                                            "enabled": !isChecked
                                                        })
                            }
                        }

                        CheckBoxComponent {
                            id: checkBoxComponent
                            objectName: "checkBoxComponent"
                            visible: defaultSettingsModelDelegate.isCheckBoxVisible
                            enabled: defaultSettingsModelDelegate.isMultiInternetToggleEnabled
                            autoToggle: false
                            checked: columnRepeaterChildren.modelData.enable === true
                            Layout.alignment: Qt.AlignVCenter

                            onClickedImpl: value => {
                                               checked = value
                                               defaultSettingsModelDelegate.multiInternetInterfaceToggled(
                                                   columnRepeaterChildren.modelData.key, value)
                                           }
                        }

                        Text {
                            objectName: "labelText"
                            text: columnRepeaterChildren.modelData.text ?? ""
                            color: "#FFFFFF"
                            opacity: columnRepeaterChildren.textOpacity
                            wrapMode: Text.WordWrap
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                            Layout.fillWidth: true
                        }

                        ComboBoxComponent {
                            id: packetsComboBox
                            objectName: "packetsComboBox"

                            readonly property var redirectionMethodsModel: [{
                                    "id": "auto",
                                    "label": qsTr("Automatic (Recommended)")
                                }, {
                                    "id": "winpkf",
                                    "label": qsTr("TUN pair")
                                }, {
                                    "id": "nfsdk",
                                    "label": qsTr("Netfilter")
                                }]

                            visible: columnRepeaterChildren.modelData.key === "packetRedirectionMethod"
                            model: redirectionMethodsModel
                            valueRole: "id"
                            textRole: "label"
                            topText: ""
                            checkedColor: "#191D24"
                            controller: defaultSettingsModelDelegate.viewController
                            selectedId: defaultSettingsModelDelegate.shownMethod()
                            Layout.preferredWidth: Math.max(150, currentText.length * 10)
                            Layout.minimumWidth: 150
                            Layout.rightMargin: defaultSettingsModelDelegate.width / 100
                            Layout.alignment: Qt.AlignVCenter

                            // The pick is only asked of the controller, which may refuse it: the box
                            // goes back to showing the controller's method, and only a method that
                            // took restarts the proxy and is reported.
                            onActivated: {
                                const method = selectedId
                                const target = defaultSettingsModelDelegate.viewController
                                selectedId = Qt.binding(() => defaultSettingsModelDelegate.shownMethod())
                                if (!target)
                                    return
                                target.packetRedirectionMethod = method
                                if (target.packetRedirectionMethod !== method)
                                    return
                                reloadProxy.open()
                                reloadProxy.close()
                                AppController.track("settings_routes_pktsredir", {
                                                        "method": method
                                                    })
                            }
                        }

                        TextField {
                            id: hotkeyTextField
                            objectName: "hotkeyTextField"

                            readonly property string hotKey: defaultSettingsModelDelegate.viewController
                                                             ? Hotkeys.label(defaultSettingsModelDelegate.viewController
                                                                             .hotkeyToStopAllConnections) : ""

                            visible: columnRepeaterChildren.modelData.key === "hotkeyToStop"
                            text: hotKey
                            hoverEnabled: true
                            color: "#ffffff"
                            placeholderText: qsTr("Select a key")
                            placeholderTextColor: "#555C68"
                            font.family: main.textFont
                            font.pixelSize: 14
                            verticalAlignment: TextInput.AlignVCenter
                            Layout.preferredWidth: 200 * defaultSettingsModelDelegate.r
                            Layout.preferredHeight: 40 * defaultSettingsModelDelegate.r
                            Layout.rightMargin: 10 * defaultSettingsModelDelegate.r
                            Layout.alignment: Qt.AlignVCenter

                            background: Rectangle {
                                objectName: "textFieldSearchNavbarRectangle"
                                color: "#191D24"
                                radius: 6
                                border.color: "#191D24"
                                implicitWidth: 100 * defaultSettingsModelDelegate.r
                                implicitHeight: 24 * defaultSettingsModelDelegate.r
                            }

                            Keys.onReleased: event => {
                                                 const value = Hotkeys.captured(event.key, event.modifiers)
                                                 const target = defaultSettingsModelDelegate.viewController
                                                 if (value === null || !target)
                                                     return
                                                 text = Hotkeys.label(value)
                                                 target.hotkeyToStopAllConnections = value
                                             }
                        }

                        Text {
                            id: exclamationMarkButton
                            objectName: "exclamationMarkButton"
                            visible: !columnRepeaterChildren.permitted
                                     || columnRepeaterChildren.modelData.restartComputer === true
                            text: Icons.glyph("exclamation")
                            color: columnRepeaterChildren.permitted ? "#555C68" : "#EC4046"
                            font.family: Icons.family
                            font.pixelSize: 14 * defaultSettingsModelDelegate.r
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            Layout.preferredWidth: 14
                            Layout.preferredHeight: 14
                            Layout.alignment: Qt.AlignVCenter
                        }

                        Text {
                            id: exclamationText
                            objectName: "exclamationText"
                            visible: exclamationMarkButton.visible
                            text: columnRepeaterChildren.permitted ? qsTr("You will have to restart your computer")
                                                                   : qsTr("Functionality unavailable")
                            color: "#555C68"
                            wrapMode: Text.WordWrap
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 12
                            horizontalAlignment: Text.AlignRight
                            Layout.rightMargin: 20 * defaultSettingsModelDelegate.r
                            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        }
                    }

                    Text {
                        objectName: "auxText"
                        text: columnRepeaterChildren.modelData.auxText ?? ""
                        visible: text !== ""
                        color: "#555C68"
                        opacity: columnRepeaterChildren.textOpacity
                        wrapMode: Text.WordWrap
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                        Layout.fillWidth: true
                        Layout.rightMargin: 40 * defaultSettingsModelDelegate.r
                        // Under the label, past the switch.
                        Layout.leftMargin: defaultSettingsModelDelegate.currentPage === "MultiInternet"
                                           ? 54 * defaultSettingsModelDelegate.r
                                           : toggleSwitchSetting.width + rowRepeaterChildren.spacing
                                             + rowRepeaterChildren.Layout.leftMargin
                        Layout.bottomMargin: text === "" ? 0 : 25
                    }

                    MenuSeparatorCustom {
                        objectName: "rowSeparator"
                        visible: columnRepeaterChildren.index + 1 < defaultSettingsModelDelegate.rows.length
                                 && defaultSettingsModelDelegate.sectionPage !== "profile"
                        Layout.fillWidth: true
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                    }
                }
            }

            RowLayout {
                id: rowResetNetworkButtonItem
                objectName: "rowResetNetworkButton"
                visible: defaultSettingsModelDelegate.sectionIndex === 1
                Layout.preferredWidth: parent.width
            }
        }

        // The card's height is the section's: what the rows leave stays empty below them.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
