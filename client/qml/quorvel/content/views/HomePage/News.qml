import QtQuick
import QtQuick.Layouts
import quorvel

// The news block: its heading only in this build; the posts come with the news list.
ColumnLayout {
    property bool isErrorMode: false

    spacing: 16

    SectionHeading {
        objectName: "newsHeading"
        text: qsTr("Stay in")
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
