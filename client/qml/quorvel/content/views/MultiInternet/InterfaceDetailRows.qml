import QtQuick
import QtQuick.Layouts
import quorvel

// The provider and address lines of an interface, shared by its card and its priority row: each
// label at its natural width, so the values of different lines start where their labels end.
ColumnLayout {
    id: rows

    required property var record
    // Both IPv4 addresses on one line, as the narrower priority rows have them.
    property bool oneIpv4Line: false

    spacing: 8

    component Label: Text {
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
    }

    RowLayout {
        spacing: 4
        Layout.fillWidth: true

        Label {
            text: qsTr("Provider:")
        }
        InterfaceDetailText {
            objectName: "providerText"
            hoverAreaName: "providerTextMouseArea"
            value: rows.record.isp
            Layout.fillWidth: true
        }
    }
    // Declared in both places below; only the shown one carries the names.
    component PublicIpv4: InterfaceDetailText {
        objectName: visible ? "publicIpText" : ""
        hoverAreaName: visible ? "publicIPMouseArea" : ""
        value: rows.record.publicIPv4
        fallback: qsTr("Supports only IPv6")
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        Label {
            text: qsTr("Interface IPv4:")
        }
        InterfaceDetailText {
            objectName: "ipv4Text"
            value: rows.record.ipv4
            fallback: qsTr("Supports only IPv6")
            elides: false
        }
        Label {
            visible: rows.oneIpv4Line
            text: qsTr("Public IPv4:")
        }
        PublicIpv4 {
            visible: rows.oneIpv4Line
        }
        Item {
            visible: !rows.oneIpv4Line
            Layout.fillWidth: true
        }
    }
    RowLayout {
        visible: !rows.oneIpv4Line
        spacing: 8
        Layout.fillWidth: true

        Label {
            text: qsTr("Public IPv4:")
        }
        PublicIpv4 {}
    }
    RowLayout {
        spacing: 4

        Label {
            text: qsTr("Public IPv6:")
        }
        InterfaceDetailText {
            objectName: "publicIpv6Text"
            value: rows.record.publicIPv6
            fallback: qsTr("Supports only IPv4")
            elides: false
        }
    }
}
