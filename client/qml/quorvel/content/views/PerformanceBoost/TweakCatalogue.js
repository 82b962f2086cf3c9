// The system tweaks the PC boost page offers, in display and preset order. Each call builds new
// records, asking the controller once more which tweaks this computer can apply: the Windows-only
// ones answer false here and show as unavailable.

// The language is passed only so that a binding on the list is worked out again when it changes.
function records(controller, language) {
    const available = key => controller.isTweakAvailable(key)
    // Each unavailable record carries why, for its marker to say.
    const withReasons = list => list.map(entry => Object.assign(entry, {
                                                                  "unavailableReason": entry.checkPermission ? ""
                                                                      : String(controller.tweakUnavailableReason(entry.key) ?? "")
                                                              }))
    return withReasons([{
            "icon": "crosshairs",
            "mainText": qsTr("Reduce input lag"),
            "auxText": qsTr("Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control."),
            "notRecommendedText": qsTr("If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup."),
            "mixpanelEvent": "tweaks_input_lag_toggle",
            "key": "enableInputLagReducer",
            "restartComputer": false,
            "checkPermission": available("enableInputLagReducer"),
            "visible": controller.isInputLagReducerAvailable(),
            "isNewFeature": true
        }, {
            "icon": "keyboard",
            "mainText": qsTr("Reduce keyboard input time"),
            "auxText": qsTr("Decreases the key repeat interval through operating system settings."),
            "notRecommendedText": qsTr("If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off."),
            "mixpanelEvent": "tweaks_keyboard_response",
            "key": "quickKeys",
            "restartComputer": false,
            "checkPermission": available("quickKeys"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "heartbeat",
            "mainText": qsTr("Turn off Windows performance counters"),
            "auxText": qsTr("Disable Windows monitoring to free up CPU resources and improve game performance."),
            "notRecommendedText": qsTr("If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC's performance, you might prefer to keep monitoring enabled."),
            "mixpanelEvent": "tweaks_win_perf_counter",
            "key": "disableWinPerfCounters",
            "restartComputer": true,
            "checkPermission": available("disableWinPerfCounters"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "rocket",
            "mainText": qsTr("Maximum performance for games"),
            "auxText": qsTr("Prioritizes processing for the game, minimizing the impact of other programs."),
            "notRecommendedText": qsTr("If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?"),
            "mixpanelEvent": "tweaks_max_game_priority",
            "key": "maxGamesPriority",
            "restartComputer": false,
            "checkPermission": available("maxGamesPriority"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "arrowDownShortWide",
            "mainText": qsTr("Minimum priority for background processes"),
            "auxText": qsTr("Lowers your own background programs' priority for the game. System services are left alone."),
            "notRecommendedText": qsTr("If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks."),
            "mixpanelEvent": "tweaks_gameprioritization_toggle",
            "key": "minSystemPriority",
            "restartComputer": false,
            "checkPermission": available("minSystemPriority"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "networkWired",
            "mainText": qsTr("Turn off Network power-saving"),
            "auxText": qsTr("Disables Network power-saving features to improve connection stability."),
            "notRecommendedText": qsTr("If you're just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way."),
            "mixpanelEvent": "tweaks_energyefficientethernet_toggle",
            "key": "disableEnergyEffEthernet",
            "restartComputer": false,
            "checkPermission": controller.energyEffEthernetSupported && available("disableEnergyEffEthernet"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "videoCamera",
            "mainText": qsTr("Turn off Game Bar background recordings"),
            "auxText": qsTr("Disables automatic recordings and captures to free up resources and improve FPS."),
            "notRecommendedText": qsTr("If you enjoy automatically capturing your best plays and don't want to miss any epic clips, you might prefer to keep this feature enabled."),
            "mixpanelEvent": "tweaks_gamebar_toggle",
            "key": "disableGameBar",
            "restartComputer": false,
            "checkPermission": controller.canDisableGameBar() && available("disableGameBar"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "microchip",
            "mainText": qsTr("Keep all cores active"),
            "auxText": qsTr("Keeps all CPU cores active to ensure maximum performance."),
            "notRecommendedText": qsTr("If your goal is to save energy and you're playing something less demanding, you might not need all cores active all the time."),
            "mixpanelEvent": "tweaks_coreparking_toggle",
            "key": "disableCoreParking",
            "restartComputer": true,
            "checkPermission": available("disableCoreParking"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "history",
            "mainText": qsTr("Turn off NTFS Last Access Time stamp"),
            "auxText": qsTr("Disables recent files logging to improve disk performance."),
            "notRecommendedText": qsTr("If you use your PC for work with many files and need the access history for organization or backup, it's better to keep this enabled."),
            "mixpanelEvent": "tweaks_ntfslastaccess_toggle",
            "key": "disableNtfsLastAccess",
            "restartComputer": true,
            "checkPermission": available("disableNtfsLastAccess"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "database",
            "mainText": qsTr("Turn off SuperFetch"),
            "auxText": qsTr("Disable SuperFetch to free up more RAM for the game."),
            "notRecommendedText": qsTr("If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use."),
            "mixpanelEvent": "tweaks_superfetch_toggle",
            "key": "disableSuperFetch",
            "restartComputer": false,
            "checkPermission": controller.canDisableSuperFetch() && available("disableSuperFetch"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "search",
            "mainText": qsTr("Turn off Windows file indexing"),
            "auxText": qsTr("Disable Windows file indexing, freeing up the disk for other activities."),
            "notRecommendedText": qsTr("If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled."),
            "mixpanelEvent": "tweaks_windowssearch_toggle",
            "key": "disableWindowsSearch",
            "restartComputer": false,
            "checkPermission": available("disableWindowsSearch"),
            "visible": true,
            "isNewFeature": false
        }, {
            "icon": "circleBolt",
            "mainText": qsTr("Ultimate performance mode"),
            "auxText": qsTr("Enable Ultimate performance power plan."),
            "notRecommendedText": qsTr("If you're using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life."),
            "mixpanelEvent": "tweaks_ultimatepowerplan_toggle",
            "key": "enableUltimatePerfPlan",
            "restartComputer": false,
            "checkPermission": controller.isPowerConfigAvailable() && available("enableUltimatePerfPlan"),
            "visible": true,
            "isNewFeature": false
        }])
}

// Whether a record takes part in the presets and in the preset shown: the keyboard tweak is
// the user's own choice and never switched by a preset.
function isPresetRecord(record) {
    return record.checkPermission && record.key !== "quickKeys"
}
