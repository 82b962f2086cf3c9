import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "ConsoleLog"
    when: windowShown

    Component {
        id: logComponent
        ConsoleLog {}
    }

    function init() {
        AppController.reset()
    }

    // Lines as the client's writer for this window makes them.
    function line(colour, level, text) {
        return "<font color='" + colour + "'>[" + level + "] " + text + "</font>"
    }

    function openLog() {
        const log = createTemporaryObject(logComponent, testCase)
        verify(log !== null)
        tryVerify(() => log.visible, 3000, "the window shows itself when created")
        return log
    }

    // The visible lines; "<br>" becomes the document's line separator.
    function shownLines(log) {
        const area = ViewHarness.find(log, "logList")
        return area.getText(0, area.length).split("\u2028")
    }

    function test_window() {
        const log = openLog()
        compare(log.title, "Log Window")
        compare(log.width, 800)
        compare(log.height, 600)
        compare(ViewHarness.find(log, "logList").font.family, "DejaVu Sans Mono")
    }

    // The first line shows the window once; later ones leave it as the user left it.
    function test_shown_by_the_first_line_only() {
        const log = openLog()
        // Hidden before its first line, so that the line's show can be seen.
        log.hide()
        compare(log.shown, false)
        AppController.newLogLine(line("", "Info ", "first"))
        compare(log.visible, true)
        compare(log.shown, true)
        AppController.newLogLine(line("", "Info ", "second"))
        compare(log.visible, true)
        log.close()
        compare(log.visible, false)
        AppController.newLogLine(line("orange", "Warning", "third"))
        AppController.newLogLine(line("", "Info ", "fourth"))
        wait(50)
        compare(log.visible, false, "a closed window stays closed")
        compare(shownLines(log), ["[Info ] first", "[Info ] second", "[Warning] third", "[Info ] fourth"],
                "lines are still collected")
    }

    // Escaped markup from a line's text shows as text; the cursor follows the newest line.
    function test_escaped_markup_shows_as_text() {
        const log = openLog()
        AppController.newLogLine(line("red", "Error", "[RemoteConfig] &lt;img src=&quot;https://x/y.png&quot;&gt; &amp; %1"))
        const area = ViewHarness.find(log, "logList")
        compare(shownLines(log), ["[Error] [RemoteConfig] <img src=\"https://x/y.png\"> & %1"])
        compare(area.cursorPosition, area.length)
    }

    // Errors red, warnings orange, the rest in the text colour.
    function test_level_colours() {
        const log = openLog()
        AppController.newLogLine(line("red", "Error", "[RemoteConfig] WWWWWWWWWWWWWWWWWWWW"))
        AppController.newLogLine(line("orange", "Warning", "BannerCarousel WWWWWWWWWWWWWWWWWWWW"))
        AppController.newLogLine(line("", "Info ", "[ImagesCache] WWWWWWWWWWWWWWWWWWWW"))
        waitForRendering(log.contentItem)
        const picture = grabImage(log.contentItem)
        // The strongest pixel of each kind in the rows of the three lines.
        const found = { "red": false, "orange": false, "text": false }
        for (let y = 0; y < 80; ++y) {
            for (let x = 0; x < 400; ++x) {
                const c = picture.pixel(x, y)
                if (c.r > 0.6 && c.g < 0.25 && c.b < 0.25)
                    found.red = true
                else if (c.r > 0.6 && c.g > 0.35 && c.g < 0.75 && c.b < 0.25)
                    found.orange = true
                else if (c.r > 0.8 && c.g > 0.8 && c.b > 0.8)
                    found.text = true
            }
        }
        compare(found, { "red": true, "orange": true, "text": true })
        verify(ViewHarness.saveScreenshot(log) !== "")
    }
}
