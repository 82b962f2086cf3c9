import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "TweakCatalogue.js" as TweakCatalogue

// The system tweaks tab: the preset bar and one card per tweak. It owns the presets: which one
// is shown, what "Default" and "High performance" write, and the confirmation before the latter.
// The preset row and the cards reach it by its id.
Item {
    id: systemTweaksTab
    objectName: "systemTweaksTab"

    property bool isDefaultButtonSelected: true
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false
    property string actionType: "default"
    property bool newFeatureAvailable: false
    property int inputLagCheckCount: 0
    // Built anew, with all cards, when the adapter check answers or the language changes.
    property var cardsModel: TweakCatalogue.records(FpsBoostController, AppController.applicationLanguage)

    implicitHeight: gridLayout.implicitHeight

    function presetRecords() {
        return cardsModel.filter(TweakCatalogue.isPresetRecord)
    }

    function selectPreset(preset) {
        isDefaultButtonSelected = preset === "default"
        isHighPerformanceButtonSelected = preset === "high"
        isCustomButtonSelected = preset === "custom"
    }

    function getConfirmationUI(key, toggleChecked) {
        if (key === "disableEnergyEffEthernet") {
            return {
                "headerMessage": qsTr("Attention — Before you enable High Performance"),
                "rightMessage": qsTr("Yes, enable High Performance"),
                "bodyMessage": qsTr("This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes."),
                "subMessage": qsTr("Do you want to continue?")
            }
        }
        if (key === "disableWinPerfCounters" && AppController.overlayEnabled && !toggleChecked) {
            return {
                "headerMessage": qsTr("Overlay conflict"),
                "rightMessage": qsTr("Continue anyway"),
                "bodyMessage": qsTr("The \"in-game overlay\" is currently active. Enabling this feature will turn it off."),
                "subMessage": qsTr("Do you want to continue?")
            }
        }
        return { "headerMessage": "", "rightMessage": "", "bodyMessage": "", "subMessage": "" }
    }

    function showNetworkDialog(requested) {
        actionType = requested
        const networkSavingOff = FpsBoostController.disableEnergyEffEthernet
        if (requested !== "high") {
            execActionBasedOnType(requested)
            return
        }
        if (isHighPerformanceButtonSelected)
            return
        if (!networkSavingOff) {
            dialogNetworkConfirmation.open()
            return
        }
        execActionBasedOnType(requested)
    }

    function execActionBasedOnType(requested) {
        if (requested === "default")
            switchDefaultPerformance()
        else if (requested === "high")
            switchHighPerformance()
    }

    // Writes every preset tweak to `on`, one after the other on this thread, and asks for the
    // restart notice exactly when a tweak that needs a restart changes.
    function applyPreset(on) {
        let needsToRestartComputer = false
        for (const record of presetRecords()) {
            const current = FpsBoostController[record.key]
            if (current === on)
                continue
            if (record.restartComputer)
                needsToRestartComputer = true
            // Undefined runs the property's reset, which switches the tweak off where it is on.
            FpsBoostController[record.key] = on ? true : undefined
        }
        selectPreset(on ? "high" : "default")
        main.needsRestartToast = needsToRestartComputer
        main.recomputeRestartToast()
    }

    function switchHighPerformance() {
        applyPreset(true)
    }

    function switchDefaultPerformance() {
        applyPreset(false)
    }

    function updateSettingsStatus() {
        FpsBoostController.checkEnergyEfficientEthernet()
        const records = presetRecords()
        if (records.every(record => !FpsBoostController[record.key]))
            selectPreset("default")
        else if (records.every(record => FpsBoostController[record.key]))
            selectPreset("high")
        else
            selectPreset("custom")
    }

    Component.onCompleted: updateSettingsStatus()

    ModalComponent {
        id: dialogNetworkConfirmation
        objectName: "dialogNetworkConfirmation"
        width: 500
        headerText: qsTr("Attention — Before you enable High Performance")
        bodyText: qsTr("This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, enable High Performance")
        isLeftButtonFocused: false
        // Escape closes it as Cancel does.
        focus: true

        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            systemTweaksTab.execActionBasedOnType(systemTweaksTab.actionType)
            close()
        }
    }

    GridLayout {
        id: gridLayout
        objectName: "tweaksGrid"

        readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

        width: systemTweaksTab.width
        columns: main.resizeAspectRatio >= 1 ? 3 : 2
        rowSpacing: 24
        columnSpacing: 24

        Rectangle {
            id: boostButtonsRect
            objectName: "boostButtonsRect"
            color: "#111317"
            radius: 8
            Layout.columnSpan: gridLayout.columns
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            PerformanceBoostButtonsRow {
                id: buttonsRow
                anchors.fill: parent
                isDefaultButtonSelected: systemTweaksTab.isDefaultButtonSelected
                isHighPerformanceButtonSelected: systemTweaksTab.isHighPerformanceButtonSelected
                isCustomButtonSelected: systemTweaksTab.isCustomButtonSelected
            }
        }

        Repeater {
            id: gridView
            objectName: "gridView"
            model: systemTweaksTab.cardsModel

            TweakCard {
                // Equal cells, whatever the length of each card's texts.
                Layout.preferredWidth: gridLayout.cellWidth
            }
        }
    }
}
