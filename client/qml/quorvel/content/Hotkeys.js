.pragma library

// The connection-restart shortcut as the views show and capture it: a Qt key code combined with
// the keyboard-modifier flags held with it.

// The text of a combination: the held modifiers in a fixed order, by the names the user's keyboard
// gives them, then the key. No key at all (nothing chosen yet) is the empty text, so a field shows
// its placeholder.
function label(value) {
    const key = value & 0x01FFFFFF
    if (key === 0)
        return ""
    let prefix = ""
    if (value & Qt.ShiftModifier)
        prefix += qsTr("SHIFT") + "+"
    if (value & Qt.ControlModifier)
        prefix += qsTr("CTRL") + "+"
    if (value & Qt.AltModifier)
        prefix += qsTr("ALT") + "+"
    // The logo key, which Linux desktops call Super.
    if (value & Qt.MetaModifier)
        prefix += qsTr("SUPER") + "+"
    if (key >= Qt.Key_F1 && key <= Qt.Key_F35)
        return prefix + "F" + (key - Qt.Key_F1 + 1)
    return prefix + String.fromCharCode(value & 0xFF)
}

// The combination a released key makes with the modifiers still held, or null for a release that
// makes none: modifiers alone and the editing and movement keys are no shortcut.
function captured(key, modifiers) {
    if ([Qt.Key_Shift, Qt.Key_Control, Qt.Key_Alt, Qt.Key_AltGr, Qt.Key_Meta].indexOf(key) >= 0)
        return null
    if (key > 255 && (key < Qt.Key_F1 || key > Qt.Key_F35))
        return null
    return key | modifiers
}
