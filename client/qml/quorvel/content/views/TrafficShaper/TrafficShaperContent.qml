import QtQuick
import QtQuick.Layouts
import quorvel

// The traffic shaper page's working content while the shaper shapes on a measured line: the
// bandwidth and health cards, then the process list, each reaching the page's values and
// functions through `page`, and below them the programs excepted from the limits.
ColumnLayout {
    id: content
    objectName: "trafficShaperContent"

    required property var page

    width: parent ? parent.width : 0
    spacing: 24

    RowLayout {
        objectName: "cardsRow"
        spacing: 24
        Layout.fillWidth: true

        BandwidthCard {
            page: content.page
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 0
        }
        HealthCard {
            Layout.preferredHeight: 144
            Layout.preferredWidth: 304 * main.resizeAspectRatio
        }
    }

    ProcessListCard {
        id: processListCard
        page: content.page
        Layout.fillWidth: true
    }

    Exceptions {
        objectName: "exceptions"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        Layout.bottomMargin: 25
    }

    // Keeps the priorities' empty state off the window's lower edge in the compact size.
    Item {
        visible: processListCard.emptyStateLoader.visible && main.resizeAspectRatio < 1
        Layout.preferredHeight: 30
    }
}
