import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "ModalRegionRemovedComponent"
    when: windowShown
    width: 1080
    height: 608

    // The window members the dialog reads.
    property var main: FakeMain {}
    // The page history, recording each navigation with the app id the game page held then.
    property var pagesLoader: QtObject {
        property var navigations: []
        function navigate(pageSource, pageName, data) {
            navigations.push({ "pageSource": pageSource, "pageName": pageName, "data": data,
                               "appIdThen": GamePageController.appId })
        }
    }

    // The window's page background, under the dialog.
    function initTestCase() {
        testCase.Window.window.color = "#0B0C0F"
    }

    Component {
        id: dialogComponent
        ModalRegionRemovedComponent {}
    }

    readonly property string defaultIcon: "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"

    function init() {
        main.isAnyServerUnavailable = true
        pagesLoader.navigations = []
        GamePageController.reset()
        AppIconsController.reset()
    }

    function open(properties) {
        const dialog = createTemporaryObject(dialogComponent, testCase, properties)
        verify(dialog !== null)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }
    function part(dialog, name) {
        const item = ViewHarness.find(dialog, name)
        verify(item !== null, name)
        return item
    }

    function test_server_box_data() {
        return [
            { "tag": "icon and flag", "appId": 7, "appName": "Game A", "server": "Frankfurt 2", "countryCode": "DE",
              "icon": true, "flag": "qrc:/qt/qml/quorvel/content/assets/images/flags/DE.png" },
            { "tag": "app id 0", "appId": 0, "appName": "Game A", "server": "Frankfurt 2", "countryCode": "DE",
              "icon": false, "flag": "qrc:/qt/qml/quorvel/content/assets/images/flags/DE.png" },
            { "tag": "no country code", "appId": 7, "appName": "Game A", "server": "Frankfurt 2", "countryCode": "",
              "icon": true, "flag": "" },
            { "tag": "unknown country code", "appId": 7, "appName": "Game A", "server": "Atlantis", "countryCode": "QQ",
              "icon": true, "flag": defaultIcon },
            // Taken as it comes, with no change of case: no such flag.
            { "tag": "lower-case code", "appId": 7, "appName": "Game A", "server": "Frankfurt 2", "countryCode": "de",
              "icon": true, "flag": defaultIcon },
            // A code that would name another file shows the default icon too.
            { "tag": "code with a path", "appId": 7, "appName": "Game A", "server": "Frankfurt 2",
              "countryCode": "../../default-game-icon", "icon": true, "flag": defaultIcon }
        ]
    }
    function test_server_box(data) {
        const dialog = open({ "appId": data.appId, "appName": data.appName, "category": "fps",
                              "server": data.server, "countryCode": data.countryCode })
        compare(dialog.width, 500)
        compare(dialog.height, 278)
        const box = part(dialog, "serverBox")
        const icon = part(dialog, "appIconLoader")
        const flag = part(dialog, "flagLoader")
        const name = part(dialog, "appNameLabel")
        const server = part(dialog, "serverLabel")
        compare(icon.active, data.icon)
        compare(icon.visible, data.icon)
        compare(name.mapToItem(box, 0, 0).x, data.icon ? 16 + 24 + 8 : 16)
        compare(flag.active, data.flag !== "")
        if (data.flag === "") {
            fuzzyCompare(server.x, name.x + name.width + 8, 1)
        } else {
            fuzzyCompare(flag.x, name.x + name.width + 8 + 8, 1)
            compare(server.x, flag.x + 24 + 8)
            tryCompare(flag.item, "source", data.flag)
        }
        compare(name.text, data.appName)
        compare(server.text, data.server)
    }

    function test_long_names_are_elided() {
        const dialog = open({ "appId": 7, "countryCode": "BR", "category": "moba",
                              "appName": "A Very Long Game Name That Goes On And On Beyond The Box",
                              "server": "São Paulo 4 (backup route through the long coastal link)" })
        const box = part(dialog, "serverBox")
        const server = part(dialog, "serverLabel")
        const name = part(dialog, "appNameLabel")
        verify(server.truncated || name.truncated)
        verify(server.x + server.width <= box.width - 16 + 0.5, "the server name stays inside the box")
        compare(box.height, 56)
        compare(dialog.width, 500)
        waitForRendering(testCase)
        verify(ViewHarness.saveScreenshot(testCase.Window.window, "long_names") !== "")
    }

    function test_change_server() {
        const dialog = open({ "appId": 7, "appName": "Game A", "category": "fps", "server": "Frankfurt 2", "countryCode": "DE" })
        waitForRendering(testCase)
        verify(ViewHarness.saveScreenshot(testCase.Window.window, "dialog") !== "")
        mouseClick(part(dialog, "changeServerButton"))
        compare(pagesLoader.navigations.length, 1)
        const navigation = pagesLoader.navigations[0]
        compare(navigation.pageName, "RegionSelection")
        compare(navigation.pageSource, "views/GamePage/RegionSelection.qml")
        compare(navigation.data, { "appId": 7, "gameName": "Game A", "category": "fps" })
        compare(navigation.appIdThen, 7, "the game page's app is set first")
        compare(GamePageController.appIdWrites, [7])
        verify(main.isAnyServerUnavailable, "left for the page history to clear")
        tryCompare(dialog, "opened", false)
    }

    function test_do_it_later() {
        const dialog = open({ "appId": 7, "appName": "Game A", "category": "fps", "server": "Frankfurt 2", "countryCode": "DE" })
        mouseClick(part(dialog, "dismissButton"))
        verify(!main.isAnyServerUnavailable)
        compare(pagesLoader.navigations.length, 0)
        compare(GamePageController.appIdWrites, [])
        tryCompare(dialog, "opened", false)
    }

    function test_outside_click_does_nothing_and_escape_is_later() {
        const dialog = open({ "appId": 7, "appName": "Game A", "category": "fps", "server": "Frankfurt 2", "countryCode": "DE" })
        dialog.forceActiveFocus()
        mouseClick(testCase, 10, 10)
        verify(dialog.opened)
        verify(main.isAnyServerUnavailable)
        // Escape answers as "Do it later".
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.opened)
        verify(!main.isAnyServerUnavailable)
        compare(pagesLoader.navigations.length, 0)
    }
}
