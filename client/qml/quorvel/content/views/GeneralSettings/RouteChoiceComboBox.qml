import QtQuick
import quorvel

// A route setting's drop-down: it shows the controller's value until the user (or restore
// defaults) picks an entry, writes each new choice to the controller and reports it to analytics
// under `event` with the choice's label. The entries are records {id, label}, and an entry whose
// shown label differs from what analytics has always been told carries that as `reported`.
Quorvel_ComboBox {
    id: box

    // The GeneralSettingsController property the list edits.
    required property string setting
    required property string event
    // The key of the label in the analytics properties.
    required property string payloadKey
    // Only a value other than the controller's is written and reported.
    property bool writesChangesOnly: false
    // For a setting the controller may refuse: a choice counts only once the controller holds it,
    // and the list keeps showing the controller's value, also after a pick.
    property bool confirmsWrites: false
    // A function(id) that takes a choice over before it is written, returning true when it has.
    property var takesOver: null

    // After a write and its report, with the label of the choice.
    signal written(string label)

    function entryOf(id) {
        return Array.isArray(model) ? model.find(candidate => candidate.id === id) : undefined
    }
    function labelOf(id) {
        const entry = entryOf(id)
        return entry !== undefined && entry.label ? entry.label : id
    }

    // The controller's value as last reported. The selection is bound to this copy rather than to
    // the controller, so that writing back a value the controller already holds (which it reports
    // again) does not re-enter the binding; a pick or restore defaults replaces the binding.
    property string controllerValue: ""
    property QtObject followed: null
    // The value the box is built with is not a choice.
    property bool created: false

    function readController() {
        controllerValue = controller ? (controller[setting] ?? "") : ""
        if (confirmsWrites && created && controller && selectedId !== controllerValue)
            selectedId = controllerValue
    }

    // Writes the choice; a refused one puts the controller's value back on show. Returns whether
    // the controller took it.
    function writeConfirmed(id) {
        controller[setting] = id
        if (!confirmsWrites || controller[setting] === id)
            return true
        selectedId = controller[setting] ?? ""
        return false
    }
    function follow() {
        if (followed)
            followed[setting + "Changed"].disconnect(readController)
        followed = controller ?? null
        if (followed)
            followed[setting + "Changed"].connect(readController)
        readController()
    }

    controller: GeneralSettingsController
    selectedId: controllerValue
    valueRole: "id"
    textRole: "label"
    height: 44
    textColor: "#EBECED"

    Component.onCompleted: {
        follow()
        // Without a controller there is no value to show; the box would otherwise show its first
        // entry.
        if (selectedId === "")
            currentIndex = -1
        created = true
    }
    Component.onDestruction: {
        if (followed)
            followed[setting + "Changed"].disconnect(readController)
    }
    onControllerChanged: {
        if (created)
            follow()
    }

    // A retranslation builds the entries anew: the choice stays shown.
    onModelChanged: {
        if (!Array.isArray(model))
            return
        const index = model.findIndex(entry => entry.id === selectedId)
        if (index >= 0 && currentIndex !== index)
            currentIndex = index
    }

    onSelectedIdChanged: {
        if (selectedId === "") {
            currentIndex = -1
            return
        }
        if (!created || !controller || (writesChangesOnly && selectedId === controller[setting]))
            return
        if (takesOver && takesOver(selectedId))
            return
        if (!writeConfirmed(selectedId))
            return
        const label = labelOf(selectedId)
        const entry = entryOf(selectedId)
        const properties = {}
        properties[payloadKey] = entry !== undefined && entry.reported ? entry.reported : label
        AppController.track(event, properties)
        written(label)
    }
}
