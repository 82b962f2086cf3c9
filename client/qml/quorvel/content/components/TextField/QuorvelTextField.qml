import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The forms' single-line input: a floating label in a dark box, and a validation of the trimmed
// text once typing has paused, shown as an orange border with a message under the box and
// reported to the form. The field never blocks input; the form decides what an invalid text
// stops.
TextField {
    id: root

    required property string labelText
    property string errorMessage: ""
    // A regular expression the trimmed text must match; null leaves the judgement to `required`.
    property var validatorRegex: null
    property int debounceMs: 400
    property bool required: false
    // Written only by the validation: until the first one, no error shows and the field is not
    // yet valid.
    property bool valid: false
    property bool error: false
    property color bgDefault: "#191D24"
    property color bgDisabled: "#313741"
    property color bgHover: "#242933"

    // A web address: http or https in any case, host labels of letters, digits, hyphens or
    // underscores ending in a name of two or more letters, an optional port 1-65535 and an
    // optional path, query or fragment without white space. Users set it as `validatorRegex`.
    readonly property var websitePattern: /^https?:\/\/(?:[a-z0-9_-]{1,63}\.)+[a-z]{2,}(?::(?:6553[0-5]|655[0-2]\d|65[0-4]\d{2}|6[0-4]\d{3}|[1-5]\d{4}|[1-9]\d{0,3}))?(?:[\/?#]\S*)?$/i

    readonly property bool labelRaised: activeFocus || text !== ""

    signal validationChanged(bool valid)

    function validateNow() {
        const trimmed = root.text.trim()
        if (root.validatorRegex) {
            // A global expression keeps its last match position between tests; each validation
            // judges the whole text afresh.
            root.validatorRegex.lastIndex = 0
            root.valid = root.validatorRegex.test(trimmed)
            root.error = !root.valid
        } else if (root.required) {
            root.valid = trimmed !== ""
            root.error = !root.valid
        } else {
            root.valid = true
            root.error = false
        }
        root.validationChanged(root.valid)
    }

    Layout.preferredHeight: 48
    Layout.fillWidth: true
    implicitWidth: 0
    color: enabled ? "#EBECED" : "#6B7280"
    font.family: main.textFont
    font.pixelSize: 14
    verticalAlignment: TextInput.AlignVCenter
    topPadding: labelRaised ? 16 : 0

    // Programmatic changes count as typing: a form clearing the field is judged too.
    onTextChanged: validateTimer.restart()

    Timer {
        id: validateTimer
        interval: root.debounceMs
        repeat: false
        onTriggered: root.validateNow()
    }

    background: Rectangle {
        objectName: "fieldBox"
        radius: 6
        color: !root.enabled ? root.bgDisabled
                             : root.activeFocus ? root.bgDefault
                                                : hoverHandler.hovered ? root.bgHover : root.bgDefault
        border.color: root.error ? "#EB8322" : root.activeFocus ? "#555C68" : "transparent"
        border.width: root.error || root.activeFocus ? 1 : 0

        Text {
            objectName: "floatingLabel"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.top: parent.top
            anchors.topMargin: root.labelRaised ? 6 : 16
            text: root.labelText
            font.family: main.textFont
            font.pixelSize: root.labelRaised ? 10 : 14
            color: !root.enabled ? "#111317"
                                 : root.activeFocus ? "#9AA3AF" : root.text !== "" ? "#555C68" : "#6B7280"

            Behavior on anchors.topMargin {
                NumberAnimation {
                    duration: 120
                }
            }
            Behavior on font.pixelSize {
                NumberAnimation {
                    duration: 120
                }
            }
            Behavior on color {
                ColorAnimation {
                    duration: 120
                }
            }
        }

        HoverHandler {
            id: hoverHandler
            cursorShape: Qt.IBeamCursor
        }
    }

    // Outside the box and not part of the field's height: a form leaves room for it below.
    Text {
        objectName: "errorText"
        visible: root.error
        text: root.errorMessage
        color: "#EB8322"
        font.family: main.textFont
        font.pixelSize: 12
        leftPadding: 4
        anchors.top: root.bottom
        anchors.topMargin: 4
        width: root.width
        wrapMode: Text.Wrap
    }
}
