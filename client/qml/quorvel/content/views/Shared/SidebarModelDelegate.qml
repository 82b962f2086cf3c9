import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvel

// One button of the sidebar: an icon (or the logo when it has no label) that names its page in a
// tool tip, tints itself while hovered and turns red while its page is shown. It lives in the
// sidebar's column and reads the sidebar's width and state through the id `sideBarItem`.
Rectangle {
    id: button

    // An icon name of `Icons`; for the logo, the picture's address.
    required property string image
    // Already translated; the empty label makes the logo.
    required property string text
    // The left margin in the wide "left" state.
    required property int leftMargin
    // The page names for which this entry is the current one.
    property var subPages: []
    // Whether the entry tracks hovering and shows the pointing hand at all.
    property bool hovered: true
    property bool isLogo: text === ""
    property bool isNewFeature: false
    property bool networkMapRunning: false
    // Builds without the multi-internet views have no such controller, and then no dot.
    property var multiInternetController: typeof MultiInternetController !== "undefined" ? MultiInternetController
                                                                                       : null

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool isCurrent: Array.prototype.indexOf.call(subPages || [], pagesLoader.currentPage) !== -1
    // The sidebar's own translation of the label, so the two always agree.
    readonly property bool showsGlowDot: text === qsTranslate("Sidebar", "Multi internet") && !!multiInternetController
                                         && multiInternetController.enableMultiInternet === true
                                         && main.hasOneInterfaceEnabled

    signal clicked

    state: "middle"
    radius: 10
    // Transparent in the hover colour itself, so the fade does not pass through black.
    color: buttonMouseArea.containsMouse && !isLogo ? "#1C2026" : "#001C2026"

    // In the entry's top right corner, clear of its icon and inside the narrow sidebar.
    Loader {
        objectName: "newFeatureMarker"
        active: button.isNewFeature
        visible: active
        anchors.right: parent.right
        anchors.top: parent.top
        sourceComponent: Image {
            width: 16
            height: 16
            source: "qrc:/qt/qml/quorvel/content/assets/images/newfeatureicon.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    Loader {
        objectName: "multiInternetDot"
        active: button.showsGlowDot
        visible: active
        anchors.right: parent.right
        anchors.rightMargin: -5
        anchors.top: parent.top
        anchors.topMargin: -5
        sourceComponent: GlowDotComponent {
            dotColor: "#FFA63A"
            width: 22
            height: 22
        }
    }

    // Just left of the entry, at the window's edge while the sidebar is narrow.
    Rectangle {
        objectName: "currentPageBar"
        width: 5 * button.ratio
        height: button.height * 0.6
        radius: 4
        color: button.isCurrent ? "#ec4046" : "transparent"
        anchors.right: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: sideBarItem.state !== "close" ? 6 : button.ratio < 1 ? 0.25 : 9
    }

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    states: [
        State {
            name: "left"
            PropertyChanges {
                target: button
                Layout.leftMargin: button.leftMargin
                Layout.preferredWidth: sideBarItem.width * 0.91
            }
        },
        State {
            name: "middle"
            PropertyChanges {
                target: button
                Layout.leftMargin: Math.ceil((sideBarItem.width - 50) / 2)
                Layout.preferredWidth: 50
            }
        }
    ]
    transitions: [
        Transition {
            from: "middle"
            to: "left"
            NumberAnimation {
                duration: 0
            }
        },
        Transition {
            from: "left"
            to: "middle"
            NumberAnimation {
                duration: 0
            }
        }
    ]

    Loader {
        id: quorvelLoaderLogo
        objectName: "logoPicture"
        active: button.isLogo
        visible: active
        anchors.centerIn: parent
        width: 28
        sourceComponent: Image {
            width: 28
            anchors.centerIn: parent
            source: button.image
            // Drawn at the size it is shown, so the outline stays sharp.
            sourceSize.width: 28
            fillMode: Image.PreserveAspectFit
        }
    }

    Rectangle {
        objectName: "currentPageTint"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.8
        radius: 4
        opacity: 0.1
        color: button.isCurrent ? "#ec4046" : "transparent"
    }

    IconGlyph {
        id: textIcon
        objectName: "textIcon"
        visible: !button.isLogo
        anchors.centerIn: parent
        name: button.isLogo ? "" : button.image
        color: button.isCurrent ? "#ec4046" : "#ffffff"
        pixelSize: Math.max(16 * button.ratio, 13)
    }

    MouseArea {
        id: buttonMouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: button.hovered
        onClicked: button.clicked()

        HoverHandler {
            cursorShape: button.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    QuorvelToolTip {
        id: toolTip
        objectName: "toolTip"
        title: button.text
        isNewFeature: button.isNewFeature
        visible: buttonMouseArea.containsMouse && !button.isLogo && !main.overlay && !button.networkMapRunning
    }

    Connections {
        target: typeof NetworkMapController !== "undefined" ? NetworkMapController : null

        function onNetworkMapStarted() {
            button.networkMapRunning = true
        }
        function onNetworkMapCompleted(success) {
            button.networkMapRunning = false
        }
    }
}
