import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "LastSessionCard"
    when: windowShown

    // The members of the main window the card reads and calls.
    property var main: FakeMain {
        property var ratingRequests: []
        function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
            ratingRequests.push([connectionId, appName, appIcon, expanded])
        }
    }
    property QtObject popOverCSAT: QtObject {
        property bool answered: false
        property int chosenRating: 0
    }
    property QtObject pagesLoader: QtObject {
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }

    // The card's cell in the home page's banner row, half the row beside the banner: the row is
    // taller than the card, whose panel runs on below its 250 pixels at the full-size window.
    Window {
        id: stage
        width: 600
        height: 370
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: cardComponent
        LastSessionData {
            x: 20
            y: 20
            height: 250
        }
    }

    readonly property var session: AppController.lastSessionData

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
        main.ratingRequests = []
        popOverCSAT.answered = false
        popOverCSAT.chosenRating = 0
        pagesLoader.navigations = []
        stage.width = 600
    }

    // As wide as half the banner row, unless the test asks for another width.
    function cleanup() {
        ViewHarness.useCatalogue(testCase, "")
    }

    function open(properties) {
        const card = createTemporaryObject(cardComponent, stage.contentItem, properties || {})
        verify(card !== null)
        if (!properties || properties.width === undefined)
            card.width = main.resizeAspectRatio < 1 ? 420 : 560
        tryVerify(() => !isPolishScheduled(part(card, "rowLayout")), 5000, "the card is laid out")
        return card
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function figure(card, name) {
        return ViewHarness.find(part(card, name), "value").text
    }
    // A game session of 12 minutes that was rated possible.
    function recordGame() {
        session.appName = "Counter-Strike 2"
        session.appIcon = "image://appicon/730"
        session.duration = "12:09"
        session.connectionId = "5b0c1e7a-3f8e-4a55-9a0b-2c4d6e8f1a23"
        session.isGame = true
        session.minPing = 18
        session.maxPing = 64
        session.avgPing = 27
        session.avgJitter = 3
        session.pktLossPerc = 1
        session.available = true
    }
    function colouredFaces(card) {
        return ["bad", "regular", "great"].filter(face => String(part(card, "face_" + face).source).endsWith(
                                                      "_selected.png"))
    }
    // The middle of the link in a text: the text knows where its link is.
    function linkPoint(text) {
        for (let y = 1; y < text.height; y += 2)
            for (let x = 0; x < text.width; ++x)
                if (text.linkAt(x, y) === "#")
                    return Qt.point(x + 4, y + 3)
        fail("no link in " + text.text)
    }

    function test_empty_state_data() {
        return [
            { "tag": "no record object", "noObject": true },
            { "tag": "nothing recorded", "noObject": false },
            { "tag": "figures kept but unavailable", "noObject": false, "figures": true }
        ]
    }
    function test_empty_state(data) {
        if (data.figures) {
            recordGame()
            session.available = false
        }
        if (data.noObject)
            AppController.lastSessionData = null
        const card = open()
        verify(part(card, "exceptionsRectangle").visible)
        verify(!part(card, "rowLayout").visible)
        verify(part(card, "fixedRectangle").visible)
        verify(!part(card, "errorView").visible)
        const empty = part(card, "emptyState")
        compare(part(empty, "titleText").text, "No connections yet")
        compare(part(empty, "explanationText").text, "View data from your last session here and rate its quality.")
        verify(part(empty, "auxText").text.indexOf("Add connection") > 0)
        compare(part(empty, "iconGlyph").name, "signalStream")

        const link = part(empty, "auxText")
        const point = linkPoint(link)
        mouseClick(link, point.x, point.y)
        compare(pagesLoader.navigations, [["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null]])
        compare(main.ratingRequests.length, 0)
    }

    function test_figures_data() {
        return [
            { "tag": "zeros", "figures": [0, 0, 0, 0], "duration": "00:59",
              "texts": ["0 ms", "0 ms", "0 ms", "0 %"] },
            { "tag": "a session", "figures": [18, 27, 3, 1], "duration": "01:02:05",
              "texts": ["18 ms", "27 ms", "3 ms", "1 %"] },
            { "tag": "a day or more", "figures": [240, 1999, 87, 100], "duration": "1 day+",
              "texts": ["240 ms", "1999 ms", "87 ms", "100 %"] }
        ]
    }
    function test_figures(data) {
        const card = open()
        // Recorded after the card was made: it follows the record by itself.
        session.appName = "Valorant"
        session.appIcon = "image://appicon/42"
        session.duration = data.duration
        session.minPing = data.figures[0]
        session.avgPing = data.figures[1]
        session.avgJitter = data.figures[2]
        session.pktLossPerc = data.figures[3]
        session.available = true
        verify(part(card, "rowLayout").visible)
        verify(!part(card, "exceptionsRectangle").visible)
        compare(part(card, "appNameText").text, "Valorant")
        compare(part(card, "imgGameLastSession").iconSource, "image://appicon/42")
        compare(part(card, "durationText").text, data.duration)
        compare(["lowerPing", "averagePing", "averageJitter", "packetLoss"].map(name => figure(card, name)),
                data.texts)
    }

    TextMetrics {
        id: wordMetrics
    }

    // Equal quarters where there is room; in the compact card no English heading wraps, and a
    // German one wraps between its words, never inside one. The dividers meet in one line either
    // way.
    function test_figure_columns_data() {
        return [
            { "tag": "r 1", "scale": 1, "equal": true },
            { "tag": "r 1, alone in the row", "scale": 1, "width": 1148, "equal": true },
            { "tag": "r 0.75", "scale": 0.75, "equal": false },
            { "tag": "r 0.75 German", "scale": 0.75, "equal": false, "language": "de_DE" }
        ]
    }
    function test_figure_columns(data) {
        main.resizeAspectRatio = data.scale
        recordGame()
        if (data.language)
            verify(ViewHarness.useCatalogue(testCase, data.language))
        const card = open(data.width ? { "width": data.width } : {})
        const row = part(card, "figuresRow")
        const columns = ["lowerPing", "averagePing", "averageJitter", "packetLoss"].map(name => part(card, name))
        let left = 0
        tryVerify(() => columns.every(column => !isPolishScheduled(column)), 5000, "the columns are laid out")
        const dividers = columns.map(column => part(column, "heading").height)
        compare(Math.min(...dividers), Math.max(...dividers), "the headings end in one line")
        for (const column of columns) {
            fuzzyCompare(column.x, left, 0.5, column.objectName)
            left = column.x + column.width
            const heading = part(column, "heading")
            if (data.language) {
                wordMetrics.font = heading.font
                for (const word of heading.text.split(/\s+/)) {
                    wordMetrics.text = word
                    verify(wordMetrics.advanceWidth <= heading.width + 0.5,
                           "\"" + word + "\" (" + wordMetrics.advanceWidth + ") fits " + heading.width)
                }
            } else {
                compare(heading.lineCount, 1, column.objectName)
            }
            if (data.equal)
                fuzzyCompare(column.width, row.width / 4, 0.5, column.objectName)
        }
        fuzzyCompare(left, row.width, 0.5, "the four fill the row")
        if (data.language)
            verify(ViewHarness.saveScreenshot(stage, "figure_columns_" + data.language) !== "")
    }

    function test_long_name_cut_after_two_lines() {
        recordGame()
        session.appName = "The Elder Scrolls Online: Gold Road Collector's Edition with every chapter and "
                + "every downloadable content pack released so far"
        const card = open()
        const name = part(card, "appNameText")
        tryVerify(() => name.truncated)
        compare(name.lineCount, 2)
    }

    // Which rating element a session shows: the button to rate, the given rating, or neither.
    function test_rating_elements_data() {
        return [
            { "tag": "game, rateable", "game": true, "id": "c-1", "answered": false, "button": true, "faces": false },
            { "tag": "game without a connection", "game": true, "id": "", "answered": false, "button": false,
              "faces": false },
            { "tag": "game, rated", "game": true, "id": "c-1", "answered": true, "button": false, "faces": true },
            { "tag": "game without a connection, rated", "game": true, "id": "", "answered": true,
              "button": false, "faces": true },
            { "tag": "program", "game": false, "id": "c-1", "answered": false, "button": false, "faces": false },
            { "tag": "program, rated", "game": false, "id": "c-1", "answered": true, "button": false,
              "faces": false }
        ]
    }
    function test_rating_elements(data) {
        recordGame()
        session.isGame = data.game
        session.connectionId = data.id
        popOverCSAT.answered = data.answered
        popOverCSAT.chosenRating = data.answered ? 2 : 0
        const card = open()
        compare(part(card, "openPopOverCSATButton").visible, data.button)
        compare(part(card, "popOverCSATVisualAnswer").visible, data.faces)
    }

    function test_faces_data() {
        return [
            { "tag": "no answer yet", "rating": 0, "coloured": [] },
            { "tag": "bad", "rating": 1, "coloured": ["bad"] },
            { "tag": "regular", "rating": 2, "coloured": ["regular"] },
            { "tag": "great", "rating": 3, "coloured": ["great"] },
            { "tag": "out of range", "rating": 4, "coloured": [] }
        ]
    }
    function test_faces(data) {
        recordGame()
        const card = open()
        popOverCSAT.chosenRating = data.rating
        popOverCSAT.answered = true
        verify(part(card, "popOverCSATVisualAnswer").visible)
        compare(colouredFaces(card), data.coloured)
        for (const face of ["bad", "regular", "great"])
            compare(part(card, "face_" + face).status, Image.Ready, face)
    }

    function test_rate_click() {
        recordGame()
        const card = open()
        const button = part(card, "openPopOverCSATButton")
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "color", Qt.color("#242933"))
        mouseClick(button)
        compare(main.ratingRequests, [["5b0c1e7a-3f8e-4a55-9a0b-2c4d6e8f1a23", "Counter-Strike 2",
                                       "image://appicon/730", true]])
        mouseMove(card, 5, 5)
        tryCompare(button, "color", Qt.color("transparent"))
    }

    // The button is as wide as its glyph, its text and their paddings: nothing spills out.
    function test_rate_button_holds_its_text() {
        recordGame()
        const card = open()
        const button = part(card, "openPopOverCSATButton")
        const text = part(card, "openPopOverCSATButtonText")
        const glyph = part(card, "openPopOverCSATButtonIcon")
        compare(button.width, glyph.width + text.width + 40)
        const left = glyph.mapToItem(button, 0, 0).x
        const right = button.width - text.mapToItem(button, text.width, 0).x
        compare(left, 14)
        compare(right, 14)
        verify(button.mapToItem(card, button.width, 0).x <= card.width - 24 + 0.5, "inside the card")
    }

    function test_error_mode_data() {
        return [
            { "tag": "with a session", "record": true, "scale": 1 },
            { "tag": "with nothing recorded", "record": false, "scale": 0.75 }
        ]
    }
    function test_error_mode(data) {
        main.resizeAspectRatio = data.scale
        if (data.record)
            recordGame()
        const card = open({ "isErrorMode": true })
        verify(part(card, "labelTitle").visible)
        verify(!part(card, "fixedRectangle").visible)
        const error = part(card, "errorView")
        verify(error.visible)
        tryCompare(error, "height", 250 * data.scale)
        compare(error.width, card.width)
    }

    function test_screenshots_data() {
        const rows = []
        for (const scale of [1, 0.75]) {
            const r = "r" + scale
            rows.push({ "tag": "game " + r, "shot": "game_" + r, "scale": scale, "record": "game" })
            rows.push({ "tag": "rated game " + r, "shot": "rated_" + r, "scale": scale, "record": "game",
                        "rating": 3 })
            rows.push({ "tag": "program " + r, "shot": "program_" + r, "scale": scale, "record": "program" })
            rows.push({ "tag": "alone in the row " + r, "shot": "wide_" + r, "scale": scale, "record": "game",
                        "width": scale === 1 ? 1148 : 843 })
            rows.push({ "tag": "empty " + r, "shot": "empty_" + r, "scale": scale })
            rows.push({ "tag": "error " + r, "shot": "error_" + r, "scale": scale, "error": true })
        }
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        if (data.record) {
            recordGame()
            if (data.record === "program") {
                session.appName = "OBS Studio"
                session.appIcon = "image://appicon/9"
                session.isGame = false
                session.duration = "1 day+"
            }
        }
        if (data.rating) {
            popOverCSAT.chosenRating = data.rating
            popOverCSAT.answered = true
        }
        const properties = { "isErrorMode": data.error === true }
        if (data.width)
            properties.width = data.width
        stage.width = (data.width || 560) + 40
        tryCompare(stage.contentItem, "width", stage.width)
        const card = open(properties)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.shot) !== "")
    }
}
