import QtQuick
import quorvel

// The statistics block: its heading only in this build; the figures come with the statistics.
Item {
    property bool isErrorMode: false

    SectionHeading {
        objectName: "aboutHeading"
        text: qsTr("About Quorvel")
    }
}
