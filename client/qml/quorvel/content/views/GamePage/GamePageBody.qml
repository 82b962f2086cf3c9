import QtQuick
import QtQuick.Layouts
import quorvel

// The game page below its header: the route diagram while there is a route to draw, otherwise a
// card that says why there is none and links to the way out. The unavailable server wins over
// everything: its diagram would draw a route that carries nothing.
Item {
    id: mainlyRect

    required property Item page

    signal changeServerClicked

    // The height follows the page's own flag, not the diagram's visibility: with the server
    // unavailable the card takes the diagram's place without the page jumping.
    Layout.preferredWidth: parent ? parent.width : 0
    Layout.preferredHeight: page.diagramVisible ? diagram.height : emptyRectangle.height
    Layout.bottomMargin: 40

    ColumnLayout {
        id: columnLayoutGamePage
        objectName: "columnLayoutGamePage"
        width: mainlyRect.width
        height: mainlyRect.height
        spacing: 0

        DiagramPage {
            id: diagram
            objectName: "diagram"
            visible: mainlyRect.page.diagramVisible && !GamePageController.serverUnavailable
            appId: mainlyRect.page.appId
            gameName: mainlyRect.page.gameName
            gameIcon: mainlyRect.page.gameIcon
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
        }

        Rectangle {
            id: emptyRectangle
            objectName: "emptyRectangle"

            // The compact card is shorter than the scale alone would make it.
            readonly property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1
            readonly property bool isNoRouteSelected: !mainlyRect.page.showDisableButton

            visible: !diagram.visible && (GamePageController.showEmptyState || isNoRouteSelected
                                          || GamePageController.serverUnavailable)
            color: "#111317"
            // Bound as well as laid out, so that a hidden card still reports the height it would take.
            height: 402 * resizeAspectRatioEmptyState
            Layout.preferredWidth: columnLayoutGamePage.width
            Layout.preferredHeight: height
            // Kept under the header when it stands in for a taller diagram.
            Layout.alignment: Qt.AlignTop

            EmptyStateComponent {
                id: emptyStateServerUnavailable
                objectName: "emptyStateServerUnavailable"
                visible: GamePageController.serverUnavailable
                width: emptyRectangle.width
                anchors.centerIn: parent
                imageSource: "qrc:/qt/qml/quorvel/content/assets/images/serverUnavailableIcon.png"
                noResultText: qsTr("Server unavailable")
                textNotFound: qsTr("Looks like this selected server is taking a break.")
                auxTextNotFound: qsTr("Pick another one to keep gaming smooth. <a href=\"#\">Change server</a>")

                onLinkActivatedAction: mainlyRect.changeServerClicked()
            }

            EmptyStateComponent {
                id: emptyStateNoRouteSelected
                objectName: "emptyStateNoRouteSelected"
                visible: emptyRectangle.isNoRouteSelected && !emptyStateServerUnavailable.visible
                width: emptyRectangle.width
                anchors.centerIn: parent
                iconSource: "globe"
                noResultText: qsTr("No game route yet")
                textNotFound: qsTr("Select route to improve gameplay. Diagram will appear.")
                auxTextNotFound: qsTr("Need guidance? <a href=\"#\">Tutorial</a>")

                onLinkActivatedAction: main.startTutorial()
            }
        }
    }
}
