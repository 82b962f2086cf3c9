import QtQuick

// One route of the route diagram: a one-pixel line with the route's bridge cards on it and a ping
// badge for each hop. One bridge sits in the middle with a badge either side, spread with the
// line's width; two bridges flank a middle badge at fixed gaps.
Rectangle {
    id: routeComponent

    property bool isMultiBridge: false
    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property string bs2Name: ""
    property string bs2Route: ""
    property string bs2Region: ""
    property string bsPing: ""
    property string bs2Ping: ""
    property string fsPing: ""

    readonly property real ratio: main.resizeAspectRatioDiagram
    // One width for every badge of the link, set by the final hop's text: a longer word than
    // "timeout" (a translated "Auto") needs the wider badge.
    readonly property real badgeWidth: (fsPing.length > 7 ? 70 : 50) * ratio
    readonly property real sideGap: isMultiBridge ? 30 * ratio : 0.13 * width

    color: "#313741"
    implicitHeight: 1
    implicitWidth: parent ? 1.5 * parent.width : 0

    PingComponent {
        id: pingLeftSide
        objectName: "pingLeftSide"
        ping: routeComponent.bsPing
        width: routeComponent.badgeWidth
        height: 28
        anchors.right: serverComponent.left
        anchors.rightMargin: routeComponent.sideGap
        anchors.verticalCenter: parent.verticalCenter
    }

    Loader {
        id: pingMiddleBridgeLoader
        objectName: "pingMiddleBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.centerIn: parent

        sourceComponent: PingComponent {
            objectName: "pingMiddleBridge"
            ping: routeComponent.bs2Ping
            width: routeComponent.badgeWidth
            height: 28
        }
    }

    PingComponent {
        id: pingRightSide
        objectName: "pingRightSide"
        ping: routeComponent.fsPing
        width: routeComponent.badgeWidth
        height: 28
        anchors.left: routeComponent.isMultiBridge ? serverBridgeLoader.right : serverComponent.right
        anchors.leftMargin: routeComponent.sideGap
        anchors.verticalCenter: parent.verticalCenter
    }

    ServerComponent {
        id: serverComponent
        objectName: "serverComponent"
        bsName: routeComponent.bsName
        bsRoute: routeComponent.bsRoute
        bsRegion: routeComponent.bsRegion
        width: 148 * routeComponent.ratio
        height: 78 * routeComponent.ratio
        // Centred alone, or 30 × s left of the middle badge; one anchor whose margin moves, as
        // switching between two anchors leaves the card where the first one put it.
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: routeComponent.isMultiBridge ? routeComponent.badgeWidth / 2 + 30 * routeComponent.ratio
                                                          : -width / 2
        anchors.verticalCenter: parent.verticalCenter
    }

    Loader {
        id: serverBridgeLoader
        objectName: "serverBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.left: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.right : undefined
        anchors.leftMargin: routeComponent.isMultiBridge ? 30 * routeComponent.ratio : 0
        anchors.verticalCenter: parent.verticalCenter

        sourceComponent: ServerComponent {
            objectName: "serverBridge"
            bsName: routeComponent.bs2Name
            bsRoute: routeComponent.bs2Route
            bsRegion: routeComponent.bs2Region
            width: 148 * routeComponent.ratio
            height: 78 * routeComponent.ratio
        }
    }
}
