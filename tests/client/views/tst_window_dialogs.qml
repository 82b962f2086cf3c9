import QtQuick
import QtQuick.Layouts
import QtTest
import quorvel

// Every modal, drawer and pop-over of the pages in the real window, at both window sizes and with
// the "No internet connection detected." banner pushing the page down: each lies inside the window
// with all its buttons, and leaving it gives the page its input back.
TestCase {
    id: testCase
    name: "WindowDialogs"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    Component {
        id: probeComponent
        MouseArea {
            property bool reached: false
            anchors.fill: parent
            z: 10000
            onClicked: reached = true
        }
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        LoginController.reset()
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        GeneralSettingsController.reset()
        TrafficShaperController.reset()
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function settle(pages) {
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0 && pages.status === Loader.Ready, 10000, "the page has arrived")
    }

    function openWindow(preset, page, pageName) {
        AppController.applicationWindowSize = preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        pages.navigate(page, pageName)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === pageName, 10000)
        part(main, "windowMessages").setInternetConnection(false)
        tryVerify(() => part(main, "toastMessage").active && pages.Layout.topMargin > 0, 5000, "the banner is shown")
        settle(pages)
        return pages
    }

    // The item's rectangle in the window, rounded outwards by a pixel for the anti-aliased edges.
    function inWindow(item) {
        const topLeft = item.mapToItem(null, 0, 0)
        return topLeft.x >= -1 && topLeft.y >= -1 && topLeft.x + item.width <= main.width + 1
                && topLeft.y + item.height <= main.height + 1
    }
    function rect(item) {
        const topLeft = item.mapToItem(null, 0, 0)
        return [Math.round(topLeft.x), Math.round(topLeft.y), Math.round(item.width), Math.round(item.height)]
    }

    function test_dialogs_fit_and_let_go_data() {
        const cases = [
            { "name": "bandwidth drawer", "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper",
                "open": pages => pages.item.bandwidthDrawer.active = true,
                "dialog": pages => pages.item.bandwidthDrawer.item,
                "buttons": ["cancelButton", "startTestBtn"], "leave": "cancelButton" },
            { "name": "tutorial offer", "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
                "open": pages => pages.item.showInitialTutorialModal(),
                "dialog": pages => part(pages.item, "ftueStartModal").item,
                "buttons": ["ftueClose", "ftueSkip", "ftueStart"], "leave": "ftueClose" },
            { "name": "reset to default", "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
                "open": pages => mouseClick(part(pages.item, "resetToDefautsButton")),
                "dialog": pages => part(pages.item, "modalRestoreDefaultSettings").item,
                "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
            { "name": "rating pop-over", "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
                "open": pages => main.openPopOverCSAT(7, "Demo Arena", "", true),
                "dialog": pages => part(main, "popOverCSAT").item,
                "buttons": ["closeButton", "sendButton"], "leave": "closeButton" },
            { "name": "restart shortcut", "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
                "open": pages => part(pages.item, "modalApplyHotkey").active = true,
                "dialog": pages => part(pages.item, "modalApplyHotkey").item,
                "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
            { "name": "driver install", "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
                "open": pages => part(pages.item, "modalNdisInstall").active = true,
                "dialog": pages => part(pages.item, "modalNdisInstall").item,
                "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
            { "name": "network reset", "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
                "open": pages => part(pages.item, "modalResetNetworkSettings").active = true,
                "dialog": pages => part(pages.item, "modalResetNetworkSettings").item,
                "buttons": ["leftButton", "rightButton"], "leave": "leftButton" }
        ]
        const rows = []
        for (const entry of cases) {
            for (const preset of [0, 1]) {
                const row = Object.assign({}, entry)
                row.preset = preset
                row.tag = entry.name + (preset === 0 ? " r1" : " r0.75")
                rows.push(row)
            }
        }
        return rows
    }
    function test_dialogs_fit_and_let_go(data) {
        const pages = openWindow(data.preset, data.page, data.pageName)
        data.open(pages)
        // A popup says it is open; the pop-over is an item of the window, open while shown.
        const isOpen = dialog => dialog.opened !== undefined ? dialog.opened : dialog.visible
        tryVerify(() => data.dialog(pages) && isOpen(data.dialog(pages)), 5000, "it opens")
        const dialog = data.dialog(pages)
        // Slid or faded in completely.
        wait(300)
        waitForRendering(main.contentItem)
        // A popup is drawn by its item, the parent of its content.
        const frame = dialog.opened !== undefined ? dialog.contentItem.parent : dialog
        verify(inWindow(frame), "it lies inside the window: " + rect(frame) + " in " + [main.width, main.height])
        for (const name of data.buttons) {
            const button = part(dialog, name)
            verify(button.visible, name)
            verify(inWindow(button), name + " lies inside the window: " + rect(button))
        }
        verify(ViewHarness.saveScreenshot(main, data.tag.replace(/[ ,]+/g, "_")) !== "")

        mouseClick(part(dialog, data.leave))
        tryVerify(() => !data.dialog(pages) || !data.dialog(pages).visible, 5000, "it goes")
        tryVerify(() => !main.overlay, 5000, "nothing dims the window")
        const probe = createTemporaryObject(probeComponent, pages.item)
        mouseClick(probe)
        verify(probe.reached, "a click reaches the page")
    }
}
