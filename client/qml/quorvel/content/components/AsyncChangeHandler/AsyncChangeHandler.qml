import QtQuick
import QtQuick.Templates as T
import quorvel

// Lets a control change one property of a view controller without blocking the views: the
// controller writes the value on its own thread, the control shows the controller's property, and
// a spinner appears when the write takes longer than 200 ms. The controller finds this handler by
// its object name and hides `loadIndicator` once the last write this control asked for is done.
MouseArea {
    id: root
    objectName: "AsyncChangeHandler"

    property var controller
    property string propertyVar: ""
    // A dialog to open instead of writing at once; the owner calls handleDialogConfirmation when
    // the user agrees.
    property var modalRef
    // Whether a value was read from the controller since the last click: the timer then shows
    // no spinner.
    property bool operationCompleted: false
    property alias loadIndicator: loadIndicator

    // Only a switch hands its clicks over; elsewhere they reach the items below.
    enabled: parent instanceof T.Switch

    function handleDialogConfirmation() {
        if (!timerHandler.running)
            timerHandler.start()
        controller.asyncSetProperty(propertyVar, !parent.checked, parent)
    }

    onClicked: {
        loadIndicator.visible = false
        operationCompleted = false
        if (modalRef) {
            modalRef.open()
            return
        }
        handleDialogConfirmation()
    }

    Component.onCompleted: {
        const owner = parent
        if (!owner || controller === null || propertyVar === "")
            return
        if (owner instanceof T.Switch) {
            owner.checked = Qt.binding(() => {
                                           const value = root.controller === null || root.controller === undefined
                                                       ? undefined : root.controller[root.propertyVar]
                                           if (value === undefined)
                                               return false
                                           // A disabled switch shows off; being disabled or
                                           // enabled again brings no news and must not keep the
                                           // spinner away.
                                           if (!owner.enabled)
                                               return false
                                           root.operationCompleted = true
                                           return value
                                       })
        } else if (owner instanceof T.ComboBox) {
            owner.currentTextChanged.connect(() => root.controller.asyncSetProperty(root.propertyVar,
                                                                                    owner.currentText, owner))
            owner.currentIndex = Qt.binding(() => {
                                                const model = owner.model
                                                if (!model || root.controller === null || root.controller === undefined)
                                                    return -1
                                                return Array.prototype.indexOf.call(model, root.controller[root.propertyVar])
                                            })
        }
    }

    Timer {
        id: timerHandler
        objectName: "timerHandler"
        interval: 200
        repeat: false
        onTriggered: {
            if (!root.operationCompleted)
                loadIndicator.visible = true
        }
    }

    LoadComponent {
        id: loadIndicator
        objectName: "loadIndicator"
        anchors.centerIn: parent
        visible: false
        imageWidth: 30
        imageHeight: 30
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
