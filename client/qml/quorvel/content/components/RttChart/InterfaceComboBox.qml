import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The choice of the network interface whose routes a connection's chart shows: "All" first, then
// one entry per interface. It only offers a choice while the connection is carried over Multi
// Internet on at least two interfaces; otherwise it shows, dimmed, the first interface of the
// application's list.
ComboBox {
    id: root

    property bool usesMultiInternet: false
    property real ratioDiagram: 1
    property real indicatorMargin: 15 * ratioDiagram
    property real checkmarkMargin: 14

    // Absent until the program has a multi-internet controller: then there is no list at all.
    readonly property var applicationInterfaces: typeof MultiInternetController !== "undefined"
                                                 ? MultiInternetController.gamePageNetworkInterfacesModel : null
    // Counts the changes of the application's list, which announces them only as model signals.
    property int applicationInterfacesRevision: 0
    // The rows of the application-wide list, "All" included; 0 without a list.
    readonly property int applicationRowCount: {
        void applicationInterfacesRevision
        return applicationInterfaces ? applicationInterfaces.rowCount() : 0
    }
    // The first interface of the application-wide list, or nothing when it holds only "All".
    readonly property string firstInterfaceName: {
        void applicationInterfacesRevision
        const interfaces = applicationInterfaces
        if (!interfaces || interfaces.rowCount() <= 1)
            return ""
        return interfaces.data(interfaces.index(1, 0), 257) ?? ""
    }

    Connections {
        target: root.applicationInterfaces
        ignoreUnknownSignals: true

        function onRowsInserted() { ++root.applicationInterfacesRevision }
        function onRowsRemoved() { ++root.applicationInterfacesRevision }
        function onDataChanged() { ++root.applicationInterfacesRevision }
        function onModelReset() { ++root.applicationInterfacesRevision }
    }

    enabled: count > 2 && usesMultiInternet
    // The content spans the box; its texts keep their own margins.
    leftPadding: 0
    rightPadding: 0
    Layout.preferredWidth: Math.max(154, Math.min(textMeasurer.width + indicatorIcon.width + 50, 284))
    Layout.preferredHeight: 44
    Layout.alignment: Qt.AlignVCenter

    Behavior on Layout.preferredWidth {
        NumberAnimation {
            duration: 100
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Text {
        id: textMeasurer
        visible: false
        text: root.currentText
        font.family: main.textFont
        font.pixelSize: 14
    }

    contentItem: Item {
        Text {
            objectName: "shownText"
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 52
            anchors.verticalCenter: parent.verticalCenter
            text: root.enabled ? root.currentText : root.firstInterfaceName
            opacity: root.enabled ? 1 : 0.4
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }

    indicator: Text {
        id: indicatorIcon
        objectName: "indicatorIcon"
        anchors.right: parent.right
        anchors.rightMargin: root.indicatorMargin
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.glyph("chevronDown")
        color: "#EBECED"
        opacity: root.enabled ? 1 : 0.4
        font.family: main.fontAwesome
        font.pixelSize: 14
    }

    background: Rectangle {
        radius: 4
        color: root.enabled ? "#191D24" : "#242933"
    }

    popup: Popup {
        y: root.height + 8
        width: root.width
        height: 48 * root.count * root.ratioDiagram
        padding: 0

        contentItem: ListView {
            objectName: "list"
            clip: true
            interactive: false
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
        }

        background: Rectangle {
            color: "#191D24"
            radius: 4
        }
    }

    delegate: ItemDelegate {
        id: row

        required property var modelData
        required property int index

        width: root.width
        height: 48 * root.ratioDiagram
        padding: 0

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: 4
            color: row.index === root.currentIndex ? "#242933" : "#191D24"
        }

        contentItem: Item {
            Text {
                objectName: "rowText"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: checkmark.left
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            Text {
                id: checkmark
                objectName: "checkmark"
                anchors.right: parent.right
                anchors.rightMargin: root.checkmarkMargin
                anchors.verticalCenter: parent.verticalCenter
                visible: row.index === root.currentIndex
                text: Icons.glyph("check")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 12
            }
        }
    }
}
