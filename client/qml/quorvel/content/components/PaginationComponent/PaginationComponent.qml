import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The page selector of paged lists: Previous, a window of at most maxDisplayedPages page
// buttons with an ellipsis at either end, and Next. Pages count from 1; the user sets the page
// count, the window size and the first page, and reads currentPage.
Item {
    id: root

    property int currentPage: 0
    property int totalPages: 0
    property int maxDisplayedPages: 0
    // The window shows pages startIndex + 1 onwards.
    property int startIndex: 0
    property bool showEllipsis: totalPages > maxDisplayedPages

    // Moves the window so that it shows the current page. Stepping forward past the window jumps a
    // whole window ahead (or to the last one); stepping back before it slides one page at a time.
    function updateStartIndex() {
        const lastWindowStart = totalPages - maxDisplayedPages
        if (currentPage > lastWindowStart + 1)
            startIndex = Math.max(lastWindowStart, 0)
        else if (currentPage > startIndex + maxDisplayedPages || currentPage <= startIndex)
            startIndex = currentPage - 1
    }

    function goTo(page) {
        currentPage = page
        updateStartIndex()
    }

    function goPrevious() {
        if (currentPage > 1)
            goTo(currentPage - 1)
    }

    function goNext() {
        if (currentPage < totalPages)
            goTo(currentPage + 1)
    }

    // Jumps to the first or the last page. Only a window at least 800 wide has room for them.
    component Ellipsis: ToolButton {
        background: Rectangle {
            color: "transparent"
        }
        contentItem: Text {
            text: "..."
            color: "#313741"
            font.family: main.textFont
            font.weight: Font.DemiBold
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Button {
            id: previousButton
            objectName: "previousButton"

            // Dark whenever it cannot be used, also before any page exists.
            readonly property color textColor: enabled ? "#EBECED" : "#313741"

            Layout.alignment: Qt.AlignVCenter
            enabled: root.currentPage > 1
            onClicked: root.goPrevious()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                color: "transparent"
            }

            contentItem: RowLayout {
                spacing: 5

                Text {
                    objectName: "previousArrow"
                    Layout.alignment: Qt.AlignVCenter
                    text: Icons.glyph("arrowLeft")
                    color: previousButton.textColor
                    font.family: Icons.family
                    font.pixelSize: 22 * main.resizeAspectRatio

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.goPrevious()
                    }
                }
                Text {
                    text: qsTr("Previous")
                    color: previousButton.textColor
                    font.family: main.textFont
                    font.weight: Font.DemiBold
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            RowLayout {
                objectName: "pages"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.Window.width > 800 ? 25 : 15

                Ellipsis {
                    objectName: "leftEllipsis"
                    visible: root.Window.width >= 800 && root.showEllipsis && root.startIndex > 0
                    onClicked: root.goTo(1)
                }

                Repeater {
                    objectName: "pageButtons"
                    model: Math.max(Math.min(root.totalPages - root.startIndex, root.maxDisplayedPages), 0)

                    delegate: Button {
                        id: pageButtonContent

                        required property int index
                        readonly property int page: root.startIndex + index + 1
                        readonly property bool current: page === root.currentPage

                        objectName: "pageButtonContent"
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        text: page
                        enabled: !current
                        onClicked: root.currentPage = page

                        background: Rectangle {
                            id: paginationRectangleContent
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: 4
                            color: pageButtonContent.current ? "#EC4046" : "transparent"
                        }
                        contentItem: Text {
                            id: paginationNumberContent
                            text: pageButtonContent.page
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: pageButtonContent.current ? "#EBECED" : "#313741"
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                        }
                    }
                }

                Ellipsis {
                    objectName: "rightEllipsis"
                    Layout.alignment: Qt.AlignVCenter
                    visible: root.Window.width >= 800 && root.showEllipsis
                             && root.startIndex + root.maxDisplayedPages < root.totalPages
                    onClicked: root.goTo(root.totalPages)
                }
            }
        }

        Button {
            id: nextButton
            objectName: "nextButton"

            readonly property color textColor: enabled ? "#EBECED" : "#313741"

            Layout.alignment: Qt.AlignVCenter
            enabled: root.currentPage < root.totalPages
            onClicked: root.goNext()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                color: "transparent"
            }

            contentItem: RowLayout {
                spacing: 5

                Text {
                    text: qsTr("Next")
                    color: nextButton.textColor
                    font.family: main.textFont
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "nextArrow"
                    Layout.alignment: Qt.AlignVCenter
                    enabled: root.currentPage < root.totalPages
                    text: Icons.glyph("arrowRight")
                    color: nextButton.textColor
                    font.family: Icons.family
                    font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.goNext()
                    }
                }
            }
        }
    }
}
