import QtQuick
import QtQuick.Layouts
import AppsModel
import quorvel

// The "#, A-Z" column beside the library grid. A click scrolls the grid to the first switched-off
// app of that initial in the grid's own order (switched-on apps first, names in the locale's
// order), or to the top when there is none; the grid's tiles mark the initial they pass while it
// is flicked.
ColumnLayout {
    id: letterColumn

    required property GridView grid
    required property var appsList
    property alias list: alphabeticalIndexListView
    readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
        "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]
    readonly property real scale: main.resizeAspectRatio

    // The letter a name is filed under: its first character upper-cased, "#" for digits and
    // every other character outside A-Z.
    function initialOf(name) {
        const first = String(name).charAt(0).toUpperCase()
        return first >= "A" && first <= "Z" && first.length === 1 ? first : "#"
    }

    function firstRowOf(letter) {
        for (let row = 0; row < appsList.rowCount(); ++row) {
            const index = appsList.index(row, 0)
            if (appsList.data(index, AppsModel.Enabled) !== true
                    && initialOf(appsList.data(index, AppsModel.Name)) === letter)
                return row
        }
        return -1
    }

    function jumpTo(letterIndex, letter) {
        alphabeticalIndexListView.currentIndex = letterIndex
        const row = firstRowOf(letter)
        if (row < 0)
            grid.positionViewAtBeginning()
        else
            grid.positionViewAtIndex(row, GridView.Beginning)
    }

    Layout.preferredWidth: 12
    Layout.fillHeight: true
    spacing: 0

    Item {
        Layout.fillHeight: true
    }

    ListView {
        id: alphabeticalIndexListView
        objectName: "alphabeticalIndexListView"

        function updateCurrentLetterIndex(letter) {
            if (letter < "A")
                currentIndex = 0
            else
                currentIndex = letterColumn.letters.indexOf(letter)
        }

        model: letterColumn.letters
        visible: !searchNotFound
        interactive: false
        spacing: 2 * letterColumn.scale
        cacheBuffer: 0
        highlightFollowsCurrentItem: true
        Layout.preferredWidth: 20
        Layout.minimumHeight: contentHeight
        Layout.maximumHeight: contentHeight
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignHCenter

        highlight: Rectangle {
            color: "#555C68"
            radius: parent ? parent.width / 2 : 0
        }

        delegate: Text {
            id: letterText
            objectName: "letter_" + modelData

            required property string modelData
            required property int index
            readonly property bool current: ListView.isCurrentItem

            text: modelData
            width: ListView.view.width
            height: (font.pixelSize + 4) * letterColumn.scale
            font.family: main.textFont
            font.pixelSize: current ? 18 * letterColumn.scale : Math.max(14 * letterColumn.scale, 12)
            color: indexMouseArea.containsMouse ? "#EC4046" : current ? "#EBECED" : "#555C68"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            MouseArea {
                id: indexMouseArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: letterColumn.jumpTo(letterText.index, letterText.modelData)
            }
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
