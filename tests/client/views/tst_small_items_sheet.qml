import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// Every small shared item on one sheet, at both window scales, to be looked at together.
TestCase {
    id: testCase
    name: "SmallItemsSheet"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 1480
        height: 720
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: sheetComponent
        Item {
            id: sheet
            readonly property real r: main.resizeAspectRatio
            property alias modal: modal
            anchors.fill: parent

            HeaderSettings {
                id: header
                page: "profile"
                pageTitle: "Profile"
                pageDescription: "Your account, your plan and the devices you have signed in on."
                sourceImage: "qrc:/qt/qml/quorvel/content/assets/images/pageHeros/1440x810/Profile.png"
            }

            Column {
                x: 20
                y: header.height + 20
                spacing: 16

                Row {
                    spacing: 10
                    StatusTag { status: "optimized" }
                    StatusTag { status: "available" }
                    StatusTag { status: "unavailable" }
                }

                Row {
                    spacing: 10
                    Triangle { width: 40 * sheet.r; height: 40 * sheet.r; triangleWidth: 30 * sheet.r; triangleHeight: 30 * sheet.r }
                    Triangle { width: 40 * sheet.r; height: 40 * sheet.r; triangleWidth: 30 * sheet.r; triangleHeight: 30 * sheet.r; fill: false }
                    Item {
                        width: 40 * sheet.r
                        height: 40 * sheet.r
                        Rectangle { id: grey; anchors.fill: parent; color: "#808080"; radius: 6; visible: false }
                        Colorize { anchors.fill: parent; source: grey; hue: 0.6 }
                    }
                }

                Warning {
                    iconSource: "exclamation"
                    textColor: "#111317"
                    messageText: "Turn the optimization on first."
                }

                Warning {
                    width: 440 * sheet.r
                    iconSource: "exclamation"
                    backgroundColor: "transparent"
                    borderColor: "#212630"
                    iconWidth: 24 * sheet.r
                    iconHeight: 24 * sheet.r
                    borderRadius: 10
                    fontSize: Math.max(14 * sheet.r, 12)
                    messageText: "The tutorial restarts your network adapter once, which drops every connection for a few seconds."
                }
            }

            Row {
                x: 480 * sheet.r
                y: header.height + 20
                spacing: 20

                CardComponent {
                    width: 300 * sheet.r
                    height: 260 * sheet.r
                    headerText: "Connection"
                    colorRectangle: "#111317"
                    dotColor: "#22EBA3"
                    cardData: [{ "key": "Ping", "value": "23 ms" }, { "key": "Packet loss", "value": "0 %" },
                               { "key": "Route", "value": "Frankfurt → Amsterdam" }, { "key": "Bridge", "value": "fra-2" },
                               { "key": "Final server", "value": "ams-7" }, { "key": "Jitter", "value": "2 ms" },
                               { "key": "Protocol", "value": "UDP" }, { "key": "Started", "value": "10:02" }]
                }
                CardComponent {
                    width: 260 * sheet.r
                    height: 260 * sheet.r
                    headerText: "Log"
                    colorRectangle: "#111317"
                    dotColor: "#EB8322"
                    isLogCard: true
                    cardData: [{ "value": "10:02 Connected to Frankfurt" },
                               { "value": "10:04 Route changed to the spare bridge after three unanswered probes" }]
                }
            }

            Item {
                id: modalArea
                x: parent.width - width
                y: header.height
                width: 420
                height: parent.height - header.height

                GeneralModalComponent {
                    id: modal
                    image: "generalOnboarding/firstPage.png"
                    mainText: "Your route is ready"
                    secondaryText: "Quorvel found a faster way to your game server."
                    secondaryColor: "#22EBA3"
                    buttonText: "Start playing"
                    closePolicy: Popup.NoAutoClose
                }
            }
        }
    }

    function test_sheet_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_sheet(data) {
        main.resizeAspectRatio = data.ratio
        ProfileController.email = "player@example.com"
        const sheet = createTemporaryObject(sheetComponent, stage.contentItem)
        verify(sheet !== null)
        sheet.modal.open()
        tryCompare(sheet.modal, "opened", true)
        tryCompare(ViewHarness.find(sheet.modal.background, "picture"), "status", Image.Ready)
        // The canvases paint on a frame of their own.
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}
