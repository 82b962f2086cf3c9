import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "NotificationPresenters"
    when: windowShown

    // One second of the presenters' timers, shortened so that a timeout of 5 takes half a second.
    readonly property int second: 100

    // What the presenters read from the window, by the names the window gives them.
    property var main: FakeMain {
        property bool isToastAutoHideVisible: false
        property bool isSnackBarComponentVisible: false
        property var xmlHttpRequest: undefined
        property var timeoutTimer: Timer {
            interval: 10000
        }
    }
    property QtObject toastMessage: QtObject {
        property string message: ""
        property string auxMessage: ""
        property string buttonMessage: ""
        property string iconSource: ""
    }
    property QtObject toastMessageAutoHide: QtObject {
        property string message: ""
        property string auxMessage: ""
        property string severity: ""
        property string iconSource: ""
        property string buttonMessage: ""
        property int autohideTimeoutSec: 0
    }
    property QtObject snackBarComponent: QtObject {
        property string message: ""
        property string severity: ""
        property string iconSource: ""
        property string iconColor: ""
        property string bgColor: ""
        property string buttonMessage: ""
        property string auxMessage: ""
        property int autohideTimeoutSec: 0
        property bool isMultiInternetContext: false
    }
    property QtObject pagesLoader: QtObject {
        property string currentPage: "HomePage"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName])
        }
    }

    // The host's severity styles: accent, background and glyph.
    readonly property var styles: ({
            "success": ["#22EBA3", "#0C211D", "\uf00c"],
            "warning": ["#EB8322", "#22180F", "\uf06a"],
            "error": ["#EB8322", "#211810", "\uf057"],
            "info": ["#4083FF", "#101826", "\uf05a"]
        })

    Window {
        id: stage
        width: 1400
        height: 960
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: toastComponent
        ToastMessageComponent {
            x: 20
            y: 20
            width: 1000
            height: implicitHeight
        }
    }
    Component {
        id: autoHideComponent
        ToastMessageAutoHideComponent {
            x: 20
            y: 20
            width: 1000
            height: 84 * main.resizeAspectRatio
            secondMs: testCase.second
            // As the window shows it.
            visible: opacity > 0
        }
    }
    Component {
        id: snackBarComponentFactory
        SnackBarComponent {
            x: 20
            y: 20
            secondMs: testCase.second
        }
    }

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        main.isToastAutoHideVisible = true
        main.isSnackBarComponentVisible = true
        main.xmlHttpRequest = undefined
        main.timeoutTimer.stop()
        pagesLoader.currentPage = "HomePage"
        pagesLoader.navigations = []
        for (const host of [toastMessage, toastMessageAutoHide, snackBarComponent]) {
            host.message = ""
            host.auxMessage = ""
            host.buttonMessage = ""
            host.iconSource = ""
        }
        toastMessageAutoHide.autohideTimeoutSec = 0
        snackBarComponent.autohideTimeoutSec = 0
        snackBarComponent.iconColor = ""
        snackBarComponent.isMultiInternetContext = false
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(component, properties) {
        const item = createTemporaryObject(component, stage.contentItem, properties || {})
        verify(item !== null)
        tryVerify(() => !isPolishScheduled(item), 5000, "the presenter is laid out")
        waitForRendering(stage.contentItem)
        return item
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function visibleParts(item, names) {
        return names.filter(name => part(item, name).visible)
    }
    function countSignal(signal) {
        const counter = { "count": 0 }
        signal.connect(() => ++counter.count)
        return counter
    }

    // Persistent toast

    function test_persistent_height_data() {
        return [
            { "tag": "r 1", "scale": 1, "height": 108 },
            { "tag": "r 0.75", "scale": 0.75, "height": 92 }
        ]
    }
    function test_persistent_height(data) {
        main.resizeAspectRatio = data.scale
        toastMessage.message = "Short"
        const toast = open(toastComponent)
        compare(toast.height, data.height)
        // A message that wraps stays inside the same height.
        toastMessage.message = "A long message that wraps. ".repeat(20)
        compare(toast.implicitHeight, data.height)
    }

    function test_persistent_parts_data() {
        const all = ["messageIcon", "messageActionButton", "messageDivider", "messageCloseButton"]
        return [
            { "tag": "button", "icon": "\uf05a", "button": "Restart", "noInternet": false, "page": "HomePage",
              "shown": all },
            { "tag": "no button", "icon": "\uf05a", "button": "", "noInternet": false, "page": "HomePage",
              "shown": ["messageIcon", "messageCloseButton"] },
            { "tag": "no glyph", "icon": "", "button": "Restart", "noInternet": false, "page": "HomePage",
              "shown": ["messageActionButton", "messageDivider", "messageCloseButton"] },
            { "tag": "no internet, home page", "icon": "\uf06a", "button": "Help center", "noInternet": true,
              "page": "HomePage", "shown": ["messageIcon", "messageActionButton"] },
            { "tag": "no internet, help page", "icon": "\uf06a", "button": "Help center", "noInternet": true,
              "page": "Help", "shown": ["messageIcon"] },
            { "tag": "help page, ordinary toast", "icon": "\uf06a", "button": "Retry", "noInternet": false,
              "page": "Help", "shown": all }
        ]
    }
    function test_persistent_parts(data) {
        pagesLoader.currentPage = data.page
        toastMessage.message = "No internet connection detected."
        toastMessage.auxMessage = "Check your connection."
        toastMessage.iconSource = data.icon
        toastMessage.buttonMessage = data.button
        const toast = open(toastComponent, { "isNoInternetToast": data.noInternet })
        compare(visibleParts(toast, ["messageIcon", "messageActionButton", "messageDivider", "messageCloseButton"]),
                data.shown)
        const label = part(toast, "messageLabel")
        const icon = part(toast, "messageIcon")
        if (data.icon === "") {
            compare(label.mapToItem(toast, 0, 0).x, 38)
        } else {
            compare(icon.mapToItem(toast, 0, 0).x, 22)
            compare(label.mapToItem(toast, 0, 0).x, 22 + icon.width + 16)
        }
        if (data.shown.indexOf("messageCloseButton") >= 0) {
            // The close mark stays at the right end, button or not.
            const close = part(toast, "messageCloseButton")
            compare(close.mapToItem(toast, close.width, 0).x, toast.width - 16 - 15)
        }
    }

    function test_persistent_buttons_in_tutorial() {
        toastMessage.message = "Restart your computer to apply the changes."
        toastMessage.buttonMessage = "Restart"
        const toast = open(toastComponent)
        const closes = countSignal(toast.buttonClose)
        const actions = countSignal(toast.buttonAction)
        main.isTutorialRunning = true
        mouseClick(part(toast, "messageCloseButton"))
        mouseClick(part(toast, "messageActionButton"))
        compare([closes.count, actions.count], [0, 1])
        main.isTutorialRunning = false
        mouseClick(part(toast, "messageCloseButton"))
        compare([closes.count, actions.count], [1, 1])
        verify(toast.visible, "the host, not the toast, hides it")
    }

    // Auto-hide toast

    function test_auto_hide_countdown() {
        toastMessageAutoHide.message = "Routes applied"
        toastMessageAutoHide.severity = "success"
        toastMessageAutoHide.autohideTimeoutSec = 5
        const toast = open(autoHideComponent)
        const bar = part(toast, "progressBar")
        compare([bar.visible, bar.from, bar.to], [true, 0, 45])
        compare(String(part(toast, "progressFill").color), "#22eba3")
        const values = []
        bar.valueChanged.connect(() => values.push(bar.value))
        tryCompare(main, "isToastAutoHideVisible", false, 10000, "the display time ran out")
        verify(toast.visible, "the toast fades rather than vanishing")
        tryCompare(toast, "visible", false, 10000, "the fade ended")
        compare(toast.opacity, 0)
        // The line fills to its end, then runs on from one step: the progress timer is never stopped.
        tryVerify(() => values.indexOf(45) > 0 && values.length > values.indexOf(45) + 1, 10000,
                  "the line was full and ran on")
        const full = values.indexOf(45)
        verify(values.slice(0, full).every((value, index) => index === 0 || value > values[index - 1]),
               "the line only grew while counting")
        compare(values[full + 1], 1)
    }

    function test_auto_hide_without_timeout() {
        toastMessageAutoHide.message = "Stays"
        const toast = open(autoHideComponent)
        compare(part(toast, "progressBar").visible, false)
        compare([part(toast, "timerToast").running, part(toast, "timerProgressbar").running], [false, false])
        compare([toast.visible, toast.opacity, main.isToastAutoHideVisible], [true, 1, true])
    }

    function test_auto_hide_timeout_changes() {
        toastMessageAutoHide.message = "Counting"
        toastMessageAutoHide.autohideTimeoutSec = 50
        const toast = open(autoHideComponent)
        const bar = part(toast, "progressBar")
        tryVerify(() => bar.value > 1, 5000, "the line fills")
        // Another time keeps the line where it is, against the new end.
        const before = bar.value
        toastMessageAutoHide.autohideTimeoutSec = 60
        verify(bar.value >= before && bar.to === 540, "kept " + bar.value + " of " + bar.to)
        verify(part(toast, "timerToast").running)
        // No time at all stops both timers and empties the line.
        toastMessageAutoHide.autohideTimeoutSec = 0
        compare([bar.value, bar.visible], [0, false])
        compare([part(toast, "timerToast").running, part(toast, "timerProgressbar").running], [false, false])
        compare(main.isToastAutoHideVisible, true)
    }

    function test_auto_hide_close() {
        toastMessageAutoHide.message = "Closed by hand"
        toastMessageAutoHide.buttonMessage = "Undo"
        toastMessageAutoHide.autohideTimeoutSec = 50
        const toast = open(autoHideComponent)
        const closes = countSignal(toast.buttonClose)
        const actions = countSignal(toast.buttonAction)
        mouseClick(part(toast, "messageActionButton"))
        compare(actions.count, 1)
        verify(part(toast, "timerToast").running, "the button leaves the countdown running")
        main.isTutorialRunning = true
        mouseClick(part(toast, "messageCloseButton"))
        compare([closes.count, toast.visible], [0, true])
        main.isTutorialRunning = false
        mouseClick(part(toast, "messageCloseButton"))
        compare([closes.count, toast.visible, toast.opacity, part(toast, "progressBar").value], [1, false, 1, 0])
        compare([part(toast, "timerToast").running, part(toast, "timerProgressbar").running], [false, false])
    }

    function test_auto_hide_floors_data() {
        return [
            { "tag": "r 1", "scale": 1, "message": 18, "aux": 14, "close": 22, "button": 10 },
            { "tag": "r 0.75", "scale": 0.75, "message": 15, "aux": 12, "close": 18, "button": 9 }
        ]
    }
    function test_auto_hide_floors(data) {
        main.resizeAspectRatio = data.scale
        toastMessageAutoHide.message = "Sizes"
        toastMessageAutoHide.buttonMessage = "Act"
        const toast = open(autoHideComponent)
        compare([part(toast, "messageLabel").font.pixelSize, part(toast, "auxMessageLabel").font.pixelSize,
                 part(toast, "messageCloseButton").font.pixelSize,
                 part(toast, "messageActionButton").font.pointSize],
                [data.message, data.aux, data.close, data.button])
    }

    // Snack bar

    function test_snack_bar_hides_on_tick_data() {
        return [
            { "tag": "4 s", "timeout": 4, "ticks": 277 },
            { "tag": "5 s", "timeout": 5, "ticks": 347 },
            { "tag": "10 s", "timeout": 10, "ticks": 693 }
        ]
    }
    function test_snack_bar_hides_on_tick(data) {
        snackBarComponent.message = "Saved"
        // Counted at the real second, whose steps are the ones the table names.
        const snack = open(snackBarComponentFactory, { "secondMs": 1000 })
        const timer = part(snack, "timerProgressbar")
        let ticks = 0
        let hiddenAt = 0
        timer.triggered.connect(() => ++ticks)
        main.isSnackBarComponentVisibleChanged.connect(() => hiddenAt = hiddenAt || ticks)
        snackBarComponent.autohideTimeoutSec = data.timeout
        tryVerify(() => hiddenAt !== 0, 60000, "the bar filled")
        // The flag falls inside the tick, before this test's handler counts it.
        compare(hiddenAt + 1, data.ticks)
        compare(part(snack, "progressBar").value, 9 * data.timeout)
    }

    function test_snack_bar_layout() {
        snackBarComponent.message = "Saved"
        const snack = open(snackBarComponentFactory)
        compare([snack.width, snack.height], [313, 65])
        compare(visibleParts(snack, ["snackBarIcon", "auxMessageLabel", "messageActionButton", "progressBar"]), [])
        // An empty colour draws the glyph and the line in the light grey.
        snackBarComponent.iconSource = "\uf00c"
        compare(String(part(snack, "snackBarIcon").color), "#e0e1e2")
        snackBarComponent.iconColor = "#22EBA3"
        snackBarComponent.autohideTimeoutSec = 100
        compare(String(part(snack, "progressFill").color), "#22eba3")
        snackBarComponent.auxMessage = "A second line that is long enough to wrap onto several lines of the card."
        tryVerify(() => snack.height > 65, 5000, "the card grows with its content")
        compare(snack.height, part(snack, "contentLayout").implicitHeight + 32)
        // A new message starts the bar over; a timeout of 0 empties and hides it.
        tryVerify(() => part(snack, "progressBar").value > 0)
        snackBarComponent.message = "Saved again"
        verify(part(snack, "progressBar").value < 1, "the bar restarted")
        snackBarComponent.autohideTimeoutSec = 0
        compare([part(snack, "progressBar").value, part(snack, "progressBar").visible], [0, false])
        compare([part(snack, "timerProgressbar").running, main.isSnackBarComponentVisible], [false, true])
    }

    function test_snack_bar_close() {
        snackBarComponent.message = "Saved"
        snackBarComponent.autohideTimeoutSec = 100
        const snack = open(snackBarComponentFactory)
        const closes = countSignal(snack.buttonClose)
        main.isTutorialRunning = true
        mouseClick(part(snack, "messageCloseButton"))
        compare([closes.count, main.isSnackBarComponentVisible], [0, true])
        main.isTutorialRunning = false
        mouseClick(part(snack, "messageCloseButton"))
        compare([closes.count, main.isSnackBarComponentVisible], [1, false])
        compare([part(snack, "timerProgressbar").running, part(snack, "progressBar").value], [false, 0])
    }

    function test_snack_bar_aux_link_data() {
        return [
            { "tag": "multi-internet", "multiInternet": true, "glyph": "\uf057", "linkColor": "#ffffff" },
            { "tag": "authenticated page wait", "multiInternet": false, "glyph": "\uf08e", "linkColor": "#878d97" }
        ]
    }
    function test_snack_bar_aux_link(data) {
        let aborted = 0
        main.xmlHttpRequest = { "abort": () => ++aborted }
        main.timeoutTimer.start()
        snackBarComponent.message = "Multi Internet needs attention — inactive status."
        snackBarComponent.iconSource = "\uf08e"
        snackBarComponent.isMultiInternetContext = data.multiInternet
        snackBarComponent.auxMessage = "<a href=\"https://elsewhere.example\">Open it</a> to check."
        const snack = open(snackBarComponentFactory)
        compare(part(snack, "snackBarIcon").text, data.glyph)
        const aux = part(snack, "auxMessageLabel")
        compare(String(aux.linkColor), data.linkColor)
        compare(aux.linkAt(5, aux.height / 2), "https://elsewhere.example")
        mouseMove(aux, 5, aux.height / 2)
        tryCompare(part(snack, "auxLinkCursor"), "cursorShape", Qt.PointingHandCursor)
        mouseClick(aux, 5, aux.height / 2)
        compare(AppController.count("openUrl"), 0)
        if (data.multiInternet) {
            compare(pagesLoader.navigations, [["views/MultiInternet/MultiInternet.qml", "MultiInternet"]])
            compare([main.isSnackBarComponentVisible, aborted, main.timeoutTimer.running], [false, 0, true])
        } else {
            compare(pagesLoader.navigations, [])
            compare([main.isSnackBarComponentVisible, aborted, main.timeoutTimer.running], [true, 1, false])
        }
        // Without a pending request the link only stops the timer.
        main.xmlHttpRequest = undefined
        snack.activateLink("x")
    }

    // Links in the message lines of all three

    function test_message_links_data() {
        const rows = []
        for (const presenter of ["toast", "autoHide", "snackBar"]) {
            rows.push({ "tag": presenter + ", web link", "presenter": presenter,
                        "message": "<a href=\"https://www.quorvel.com/help\">Help</a> is here",
                        "target": "https://www.quorvel.com/help", "hand": true })
            rows.push({ "tag": presenter + ", view anchor", "presenter": presenter,
                        "message": "<a href=\"mi\">Open</a> the page", "target": "mi", "hand": false })
            rows.push({ "tag": presenter + ", http outside the link", "presenter": presenter,
                        "message": "<a href=\"mi\">Open</a> the http page", "target": "mi", "hand": true })
        }
        return rows
    }
    function test_message_links(data) {
        const host = { "toast": toastMessage, "autoHide": toastMessageAutoHide, "snackBar": snackBarComponent }
        const factory = { "toast": toastComponent, "autoHide": autoHideComponent, "snackBar": snackBarComponentFactory }
        host[data.presenter].message = data.message
        const item = open(factory[data.presenter])
        const label = part(item, "messageLabel")
        const restColor = String(label.color)
        compare(String(label.linkColor), restColor)
        compare(label.linkAt(4, 6), data.target)
        mouseMove(label, 4, 6)
        tryCompare(label, "hoveredLink", data.target)
        compare(String(label.linkColor), "#808d82")
        const cursor = part(label, "linkCursor")
        compare(cursor.enabled && cursor.cursorShape === Qt.PointingHandCursor, data.hand)
        mouseClick(label, 4, 6)
        compare(AppController.lastArgs("openUrl"), [data.target])
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryCompare(label, "hoveredLink", "")
        compare(String(label.linkColor), restColor)
    }

    // Pictures: every presenter in three severities, and the no-internet toast, at both scales.

    Component {
        id: sheetComponent
        Item {
            anchors.fill: parent

            Column {
                x: 20
                y: 20
                spacing: 12

                Repeater {
                    model: ["success", "warning", "error"]
                    ToastMessageComponent {
                        required property string modelData
                        width: 1000
                        height: implicitHeight
                        message: "Routes for " + modelData + " were applied to your game."
                        auxMessage: "Some system tweaks require a restart to take effect."
                        buttonMessage: modelData === "error" ? "" : "Restart"
                        iconSource: testCase.styles[modelData][2]
                        color: testCase.styles[modelData][1]
                        borderColor: testCase.styles[modelData][0]
                        iconColor: testCase.styles[modelData][0]
                    }
                }
                ToastMessageComponent {
                    width: 1000
                    height: implicitHeight
                    isNoInternetToast: true
                    message: "No internet connection detected."
                    auxMessage: "Check your connection or contact your internet provider. If your internet is working, please reach out to our support team."
                    buttonMessage: "Help center"
                    iconSource: testCase.styles.warning[2]
                    color: testCase.styles.warning[1]
                    borderColor: testCase.styles.warning[0]
                    iconColor: testCase.styles.warning[0]
                }
                Repeater {
                    model: ["success", "warning", "info"]
                    ToastMessageAutoHideComponent {
                        required property string modelData
                        width: 1000
                        height: 84 * main.resizeAspectRatio
                        message: "Language changed to " + modelData
                        auxMessage: modelData === "info" ? "" : "The views now use the language you chose."
                        buttonMessage: modelData === "warning" ? "Undo" : ""
                        severity: modelData
                        // Long enough to be pictured part-way.
                        autohideTimeoutSec: 4
                        secondMs: 1000
                        iconSource: testCase.styles[modelData][2]
                        color: testCase.styles[modelData][1]
                        borderColor: testCase.styles[modelData][0]
                        iconColor: testCase.styles[modelData][0]
                    }
                }
            }
            Column {
                x: 1060
                y: 20
                spacing: 12

                Repeater {
                    model: ["success", "warning", "error"]
                    SnackBarComponent {
                        required property string modelData
                        message: ({ "success": "Game requested!",
                                      "warning": "Multi Internet needs attention — inactive status.",
                                      "error": "Request limit reached" })[modelData]
                        auxMessage: ({ "success": "We'll take a look at your request soon.",
                                       "warning": "The Wi-Fi interface disconnected; only 1 active interface remains. <a href=\"mi\">Open Multi Internet</a> to check.",
                                       "error": "You've hit the limit. Try again in 24 hours." })[modelData]
                        isMultiInternetContext: modelData === "warning"
                        autohideTimeoutSec: modelData === "success" ? 4 : 0
                        secondMs: 1000
                        iconSource: testCase.styles[modelData][2]
                        iconColor: testCase.styles[modelData][0]
                    }
                }
                SnackBarComponent {
                    message: "Saved"
                    iconSource: testCase.styles.info[2]
                    iconColor: testCase.styles.info[0]
                }
            }
        }
    }

    function test_screenshots_data() {
        return [
            { "tag": "r 1", "scale": 1, "suffix": "r1" },
            { "tag": "r 0.75", "scale": 0.75, "suffix": "r075" }
        ]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        const sheet = open(sheetComponent)
        // Some way into the countdowns, so that their lines show.
        wait(800)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.suffix) !== "", "the picture was saved")
    }
}
