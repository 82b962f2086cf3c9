import QtQuick
import QtQuick.Controls.Basic

// Ties a drop-down's choice to its string selectedId through valueRole: the key selects the
// first entry that carries it, on completion and on each of its changes (a new model alone does
// not re-select), and the box's onActivated writes the picked entry's value back with write().
// Without a valueRole the key is neither read nor written.
QtObject {
    id: valueKey

    // A ComboBox with a string property selectedId.
    required property ComboBox box
    // An empty key leaves the shown entry rather than selecting nothing.
    property bool emptyKeepsIndex: false

    // A key bound before the model or valueRole arrive waits for the completion, which applies it.
    property bool complete: false

    function select() {
        if (!complete || box.valueRole === "" || (emptyKeepsIndex && box.selectedId === ""))
            return
        box.currentIndex = box.indexOfValue(box.selectedId)
    }

    // Replaces a page's binding on selectedId: from the user's first pick on the box keeps the key.
    function write() {
        if (box.valueRole !== "")
            box.selectedId = box.valueAt(box.currentIndex) ?? ""
    }

    Component.onCompleted: {
        complete = true
        select()
    }

    property Connections keyChanges: Connections {
        target: valueKey.box
        function onSelectedIdChanged() {
            valueKey.select()
        }
    }
}
