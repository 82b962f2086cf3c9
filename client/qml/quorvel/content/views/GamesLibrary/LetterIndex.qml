import QtQuick
import QtQuick.Layouts
import AppsModel
import quorvel

// The "#, A-Z" column beside the library grid. A click scrolls the grid to the first switched-off
// app of that initial in the grid's own order (switched-on apps first, names in the locale's
// order), or to the top when there is none; the grid's tiles mark the initial they pass while it
// is flicked.
Item {
    id: letterColumn

    required property GridView grid
    required property var appsList
    property alias list: alphabeticalIndexListView
    readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
        "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]
    readonly property real scale: main.resizeAspectRatio
    // A short window (the small size with the banner above the page) shrinks the letters, down to
    // a type still read with ease, and below that the column scrolls: no letter is out of reach,
    // and a chevron at the end it scrolls towards says there are more (a click pages on).
    // The part of their full size the column's height leaves room for, the current letter's row
    // being larger by its bigger type.
    readonly property real fullRowHeight: (Math.max(14 * scale, 12) + 4) * scale
    readonly property real fullSpacing: 2 * scale
    readonly property real fullHeight: letters.length * (fullRowHeight + fullSpacing) + 4 * scale * scale
    readonly property real fit: Math.max(0.75, Math.min(1, height / fullHeight))
    readonly property real signHeight: 14
    // Whether the letters overflow the column: then the chevrons take their rows above and below.
    readonly property bool overflows: alphabeticalIndexListView.contentHeight > height + 1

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
        interactive: contentHeight > height + 1
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds
        spacing: letterColumn.fullSpacing * letterColumn.fit
        cacheBuffer: 0
        highlightFollowsCurrentItem: true
        width: 20
        height: letterColumn.overflows ? letterColumn.height - 2 * letterColumn.signHeight
                                       : Math.min(contentHeight, letterColumn.height)
        anchors.centerIn: parent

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
            readonly property real fullPixelSize: current ? 18 * letterColumn.scale : Math.max(14 * letterColumn.scale, 12)

            text: modelData
            width: ListView.view.width
            // Never shorter than the letter as its type draws it, nor that type below 10 px:
            // what the column cannot then hold, it scrolls to.
            height: Math.max(implicitHeight, (fullPixelSize + 4) * letterColumn.scale * letterColumn.fit)
            font.family: main.textFont
            font.pixelSize: Math.max(10, fullPixelSize * letterColumn.fit)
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

    // The signs that the column holds more letters above or below, each a click to page that way.
    component ScrollSign: IconGlyph {
        id: sign

        property int direction: 1

        visible: letterColumn.overflows && (direction > 0 ? !alphabeticalIndexListView.atYEnd
                                                          : !alphabeticalIndexListView.atYBeginning)
        width: alphabeticalIndexListView.width
        height: letterColumn.signHeight
        pixelSize: 10
        color: signArea.containsMouse ? "#EC4046" : "#878D97"
        anchors.horizontalCenter: alphabeticalIndexListView.horizontalCenter

        MouseArea {
            id: signArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                const list = alphabeticalIndexListView
                const end = list.contentHeight - list.height + list.originY
                list.contentY = Math.max(list.originY, Math.min(end, list.contentY + sign.direction * list.height * 0.8))
            }
        }
    }
    ScrollSign {
        objectName: "lettersAbove"
        name: "chevronUp"
        direction: -1
        anchors.bottom: alphabeticalIndexListView.top
    }
    ScrollSign {
        objectName: "lettersBelow"
        name: "chevronDown"
        direction: 1
        anchors.top: alphabeticalIndexListView.bottom
    }
}
