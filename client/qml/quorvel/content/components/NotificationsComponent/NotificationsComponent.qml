import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import quorvel
import "../../Scripts.js" as Scripts

// The service's messages to the signed-in user, one picture at a time in a modal dialog: the
// oldest waiting message first, the next one as soon as the shown one closes. A message once
// closed, however that happened, is never offered again.
Dialog {
    id: dialog

    property string content: ""
    property string contentType: ""
    readonly property bool isClickable: currentNotification !== null && !!currentNotification.content_action
                                        && currentNotification.content_action.type !== "no_action"
    // The user clicked the picture, or the service withdrew the message: its dismissal is not run.
    property bool userHasPerformedAction: false
    property var supportedContentTypes: ["image_url"]
    property var supportedTypes: ["dialog"]
    property var currentNotification: null
    // The waiting messages; the one shown is the first.
    property var notifications: []
    property bool isLoading: false
    property alias timerLoad: timerLoad

    function indexOfMessage(msgId) {
        return notifications.findIndex(message => message.id === msgId)
    }

    // Pictures come only from the service's secure addresses: a local or plain address could show
    // what the service has no business showing.
    function isAllowedContent(address) {
        return /^https:\/\/[^\/?#]+/i.test(String(address ?? ""))
    }

    function showContent(message) {
        if (message.content_type === "image_url" && !isAllowedContent(message.content)) {
            console.warn("[UserMessage] Not loading the picture of message #" + message.id + ": " + message.content)
            close()
            return
        }
        content = message.content ?? ""
        contentType = message.content_type ?? ""
    }

    function showNextNotification() {
        currentNotification = notifications[0]
        userHasPerformedAction = false
        content = ""
        open()
        showContent(currentNotification)
    }

    function handleAction(action) {
        Scripts.handleUserMessagesAction(action)
        close()
    }

    // The game page's parameters, which the action handler looks up by this name.
    function getPageParameters(appId) {
        return GamePageController.getAppInfoById(appId)
    }

    // The dialog takes the shape of its picture: wide ones 820 × 400, any other 600 × 600.
    function sizeFor(image) {
        const wide = image.status === Image.Ready && image.implicitWidth > image.implicitHeight
        width = (wide ? 820 : 600) * main.resizeAspectRatio
        height = (wide ? 400 : 600) * main.resizeAspectRatio
    }

    function finishCurrent() {
        if (currentNotification !== null)
            ErrorInterface.dontShowUserMessageAnymore(currentNotification.id)
        if (notifications.length === 0)
            return
        currentNotification = notifications[0]
        if (currentNotification.dismiss_action && !userHasPerformedAction)
            handleAction(currentNotification.dismiss_action)
        notifications = notifications.slice(1)
        currentNotification = null
        if (notifications.length > 0)
            showNextNotification()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Escape leaves as the close mark does; closing by either way finishes the message.
    closePolicy: Popup.CloseOnEscape
    focus: true
    implicitWidth: 820
    implicitHeight: 400
    padding: 0

    T.Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    onOpenedChanged: {
        main.overlay = opened
        isLoading = opened
        if (!opened)
            finishCurrent()
    }

    background: Rectangle {
        color: "#111317"
        radius: 6
        border.width: 1
        border.color: "#242933"

        Loader {
            id: imageLoader
            objectName: "imageLoader"
            anchors.fill: parent
            active: dialog.contentType === "image_url"
            visible: active
            sourceComponent: Image {
                id: urlImage
                objectName: "urlImage"

                property real resizeAspect: resizeAspectRatio
                // The first value of the scale is no change: until its picture is in, the dialog
                // keeps its size.
                property bool created: false

                source: dialog.content
                fillMode: Image.Stretch
                opacity: dialog.isLoading ? 0.3 : 1
                Component.onCompleted: created = true
                onResizeAspectChanged: {
                    if (created)
                        dialog.sizeFor(urlImage)
                }
                onStatusChanged: {
                    if (status === Image.Ready) {
                        ErrorInterface.notifyUserMessageShown(dialog.currentNotification.id)
                        dialog.sizeFor(urlImage)
                    } else if (status === Image.Error) {
                        dialog.close()
                    }
                    dialog.isLoading = false
                }

            }
        }

        LoadComponent {
            objectName: "loading"
            anchors.fill: parent
            visible: dialog.isLoading
            auxText: qsTr("Loading...")
        }
    }

    // Over the whole picture, the header's strip included: the popup's background takes no clicks.
    MouseArea {
        objectName: "imageArea"
        y: -dialog.topPadding - (dialog.header ? dialog.header.height : 0)
        width: dialog.width
        height: dialog.height
        visible: imageLoader.active
        cursorShape: dialog.isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            dialog.userHasPerformedAction = true
            const action = dialog.currentNotification ? dialog.currentNotification.content_action : null
            if (action)
                dialog.handleAction(action)
        }
    }

    header: Rectangle {
        id: headerRectangle
        implicitHeight: 20
        implicitWidth: dialog.width
        color: "transparent"
        radius: 4

        Text {
            id: closeButton
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10
            anchors.rightMargin: 10
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 22 * resizeAspectRatio

            MouseArea {
                anchors.fill: parent
                onClicked: dialog.close()

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    Timer {
        id: timerLoad
        objectName: "timerLoad"

        property bool isUpdate: false

        interval: 2000
        onTriggered: {
            if (isUpdate) {
                dialog.showContent(dialog.currentNotification)
            } else {
                dialog.userHasPerformedAction = true
                dialog.close()
            }
            dialog.isLoading = false
        }
    }

    Connections {
        id: connectionsNotifications
        target: ErrorInterface

        function onUserMessageAdded(msg_id, msg) {
            if (!msg || dialog.supportedContentTypes.indexOf(msg.content_type) < 0
                    || dialog.supportedTypes.indexOf(msg.type) < 0)
                return
            dialog.notifications = dialog.notifications.concat([msg])
            const count = dialog.notifications.length
            main.notificationsLength = count
            if (main.visibility !== Window.Maximized)
                tray.showMessage(qsTr("There is a new message for you"),
                                 qsTr("%n new message(s)", "", count))
            if (!dialog.opened)
                dialog.showNextNotification()
        }

        function onUserMessageUpdated(msg_id, msg) {
            const index = dialog.indexOfMessage(msg_id)
            if (index < 0 || !msg)
                return
            if (dialog.opened && index === 0) {
                dialog.isLoading = true
                dialog.currentNotification = msg
                timerLoad.isUpdate = true
                timerLoad.start()
            }
            const queue = dialog.notifications.slice()
            queue[index] = msg
            dialog.notifications = queue
        }

        function onUserMessageRemoved(msg_id) {
            const index = dialog.indexOfMessage(msg_id)
            if (index < 0)
                return
            if (dialog.opened && index === 0) {
                dialog.isLoading = true
                timerLoad.isUpdate = false
                timerLoad.start()
                return
            }
            dialog.notifications = dialog.notifications.filter((message, at) => at !== index)
        }
    }
}
