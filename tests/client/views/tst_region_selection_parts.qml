import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The region selection page's small parts, each alone and driven only by its properties.
TestCase {
    id: testCase
    name: "RegionSelectionParts"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 900
        height: 620
        visible: true
        color: "#0B0C0F"

        Item {
            id: area
            x: 24
            y: 24
            width: 320
            height: 560
        }
    }

    Component {
        id: cardComponent
        CardServerSelection {
            width: 320
        }
    }
    Component {
        id: faqComponent
        DropDownFAQ {
            width: 272
        }
    }
    Component {
        id: buttonComponent
        FAQButton {}
    }
    Component {
        id: dialogComponent
        ModalWhatsTheDifference {
            faqTexts: testCase.faqTexts
        }
    }

    SignalSpy {
        id: spy
    }
    TextMetrics {
        id: tagged
    }
    TextMetrics {
        id: words
    }

    readonly property var faqTexts: ({
                                         "auto": { "title": "Automatic server selection", "primaryText": "Auto text.",
                                             "secondaryText": "<font color='#EBECED'><b>When to use it?</b></font> Auto hint." },
                                         "manual": { "title": "Manual server selection", "primaryText": "Manual text.",
                                             "secondaryText": "<font color='#EBECED'><b>When to use it?</b></font> Manual hint, long enough to wrap over more than one line of the box." },
                                         "community": { "title": "Community server selection", "primaryText": "Community text.",
                                             "secondaryText": "<font color='#EBECED'><b>When to use it?</b></font> Community hint." }
                                     })

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        spy.clear()
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }
    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function screenshot(label) {
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, label) !== "")
    }
    function watch(target, signalName) {
        spy.clear()
        spy.target = target
        spy.signalName = signalName
    }

    function test_card_data() {
        return [
            { "tag": "automatic, available", "type": "automatic", "selected": false, "enabled": true,
                "border": "#00000000", "ring": ["#00000000", "#d0d5dd"], "dot": false, "badge": "Recommended",
                "badgeColors": ["#132925", "#22eba3"], "title": "#ebeced", "text": "Choose a region.", "textColor": "#878d97" },
            { "tag": "manual, available", "type": "manual", "selected": false, "enabled": true,
                "border": "#00000000", "ring": ["#00000000", "#d0d5dd"], "dot": false, "badge": "",
                "title": "#ebeced", "text": "Choose a region.", "textColor": "#878d97" },
            { "tag": "available, selected", "type": "manual", "selected": true, "enabled": true,
                "border": "#22eba3", "ring": ["#22eba3", "#00000000"], "dot": true, "badge": "",
                "title": "#ebeced", "text": "Choose a region.", "textColor": "#878d97" },
            { "tag": "selected while the tutorial runs", "type": "automatic", "selected": true, "enabled": true,
                "tutorial": true, "border": "#00000000", "ring": ["#22eba3", "#00000000"], "dot": true,
                "badge": "Recommended", "badgeColors": ["#132925", "#22eba3"], "title": "#ebeced", "text": "Choose a region.",
                "textColor": "#878d97" },
            { "tag": "unavailable", "type": "community", "selected": false, "enabled": false,
                "border": "#00000000", "ring": ["#191d24", "#313741"], "dot": false, "badge": "Not Available",
                "badgeColors": ["#202225", "#878d97"], "title": "#555c68",
                "text": "This Game does not have community server selection.", "textColor": "#313741" },
            { "tag": "unavailable, selected", "type": "automatic", "selected": true, "enabled": false,
                "border": "#22eba3", "ring": ["#22eba3", "#00000000"], "dot": true, "badge": "Not Available",
                "badgeColors": ["#202225", "#878d97"], "title": "#555c68",
                "text": "This Game does not have automatic server selection.", "textColor": "#313741" },
            { "tag": "another key", "type": "relay", "selected": false, "enabled": true, "border": "#00000000",
                "ring": ["#00000000", "#d0d5dd"], "dot": false, "badge": "", "title": "#ebeced", "text": "Choose a region.",
                "textColor": "#878d97" }
        ]
    }
    function test_card(data) {
        main.isTutorialRunning = data.tutorial === true
        const card = createTemporaryObject(cardComponent, area, {
                                               "type": data.type, "selected": data.selected, "enabled": data.enabled,
                                               "cardTitle": "Some server selection", "cardAuxText": "Choose a region."
                                           })
        verify(card !== null)
        waitForRendering(stage.contentItem)
        compare(String(card.border.color), data.border)
        const ring = part(card, "selectorRing")
        compare([String(ring.color), String(ring.border.color)], data.ring)
        compare(part(card, "innerDot").visible, data.dot)
        const badge = part(card, "badge")
        compare(badge.visible, data.badge !== "")
        if (data.badge !== "") {
            const label = part(card, "recTextAuto")
            compare(label.text, data.badge)
            compare([String(badge.color), String(label.color)], data.badgeColors)
            compare(badge.width, label.width + 15)
        }
        compare(String(part(card, "titleLabel").color), data.title)
        compare(part(card, "descriptionLabel").text, data.text)
        compare(String(part(card, "descriptionLabel").color), data.textColor)
        compare(card.height, 162)

        // A click reports once on an available card, the selected one too, and never otherwise.
        watch(card, "mouseAreaClicked")
        mouseClick(card)
        mouseClick(card, 40, 40)
        compare(spy.count, data.enabled ? 2 : 0)
        compare(part(card, "clickArea").cursorShape, data.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor)
        compare(card.selected, data.selected, "the card never selects itself")

        if (data.tutorial) {
            main.isTutorialRunning = false
            compare(String(card.border.color), "#22eba3", "the border returns with the tutorial's end")
        }
        if (!data.enabled) {
            card.enabled = true
            mouseClick(card)
            compare(spy.count, 1)
        }
    }

    function test_cards_screenshot() {
        const states = [["automatic", true, true], ["manual", false, true], ["community", false, false]]
        let y = 0
        for (const [type, selected, enabled] of states) {
            const card = createTemporaryObject(cardComponent, area, {
                                                   "type": type, "selected": selected, "enabled": enabled, "y": y,
                                                   "cardTitle": type.charAt(0).toUpperCase() + type.slice(1) + " server selection",
                                                   "cardAuxText": "Choose the region you're going to play, and we will find our closest server."
                                               })
            verify(card !== null)
            y += 186
        }
        screenshot("cards")
    }

    function test_faq_entry() {
        const entry = createTemporaryObject(faqComponent, area, {
                                                "title": "Automatic", "primaryText": "The first paragraph of the answer.",
                                                "secondaryText": faqTexts.auto.secondaryText
                                            })
        verify(entry !== null)
        compare(entry.height, 51)
        const chevron = part(entry, "iconChevronDown")
        compare(chevron.rotation, 360)

        // The entry never opens itself: a click only asks.
        watch(entry, "openInfo")
        mouseClick(part(entry, "headerBar"))
        mouseClick(part(entry, "headerBar"), 10, 10)
        compare(spy.count, 2)
        compare(entry.rectTextDropdown.visible, false)
        compare(entry.height, 51)

        entry.rectTextDropdown.visible = true
        compare(chevron.rotation, 180)
        const answer = entry.rectTextDropdown
        compare(answer.height, part(entry, "labelAutoInfoFirst").height + part(entry, "labelAutoInfoSecond").height + 15)
        tryCompare(entry, "height", 51 + answer.height)
        screenshot("faq_entry_open")

        // The lead-in is formatted, not shown as tags: on one line the paragraph is as wide as its
        // words, well short of the tagged text.
        const wide = createTemporaryObject(faqComponent, area, { "width": 2000, "secondaryText": faqTexts.auto.secondaryText })
        wide.rectTextDropdown.visible = true
        const second = part(wide, "labelAutoInfoSecond")
        tagged.font = second.font
        tagged.text = faqTexts.auto.secondaryText
        words.font = second.font
        words.text = "When to use it? Auto hint."
        verify(Math.abs(second.contentWidth - words.advanceWidth) < 20, second.contentWidth + " vs " + words.advanceWidth)
        verify(second.contentWidth < tagged.advanceWidth - 100)
        wide.destroy()

        entry.rectTextDropdown.visible = false
        compare(chevron.rotation, 360)
        tryCompare(entry, "height", 51)
        entry.visible = false
        compare(entry.visible, false)
    }

    function test_faq_button() {
        const button = createTemporaryObject(buttonComponent, area, { "buttonText": "Automatic", "isSelected": true })
        verify(button !== null)
        compare(button.implicitWidth, part(button, "label").implicitWidth + 28)
        compare(button.implicitHeight, part(button, "label").implicitHeight + 24)
        watch(button, "buttonClicked")
        mouseClick(button)
        compare(spy.count, 1, "a selected button still reports")
        compare(button.isSelected, true, "its look is its embedder's")
        const label = part(button, "label")
        const frame = part(button, "frame")
        compare([String(label.color), String(frame.border.color)], ["#ebeced", "#22eba3"])
        mousePress(button)
        compare([String(label.color), String(frame.border.color)], ["#ebeced", "#22eba3"], "pressing changes nothing")
        mouseRelease(button)
        compare(spy.count, 2)
        button.isSelected = false
        compare([String(label.color), String(frame.border.color)], ["#878d97", "#00000000"])
        mouseClick(button)
        compare(button.isSelected, false)
        compare(spy.count, 3)
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, stage.contentItem)
        verify(dialog !== null)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }
    function texts(dialog) {
        return [part(dialog.contentItem, "titleLabel").text, part(dialog.contentItem, "descriptionLabel").text]
    }
    function highlights(dialog) {
        return ["faqButtonAutomatic", "faqButtonManual", "faqButtonCommunity"].map(name => part(dialog.contentItem, name).isSelected)
    }

    function test_dialog() {
        const dialog = openDialog()
        compare([dialog.width, dialog.height], [383, 385])
        compare(highlights(dialog), [true, false, false])
        compare(texts(dialog), ["Automatic server selection", "Auto text."])
        screenshot("dialog_auto")

        mouseClick(part(dialog.contentItem, "faqButtonManual"))
        compare(highlights(dialog), [false, true, false])
        compare(texts(dialog), ["Manual server selection", "Manual text."])
        screenshot("dialog_manual")
        mouseClick(part(dialog.contentItem, "faqButtonCommunity"))
        compare(highlights(dialog), [false, false, true])
        compare(texts(dialog), ["Community server selection", "Community text."])
        screenshot("dialog_community")
        // The highlighted one again: no highlight, the same texts; once more, highlighted.
        mouseClick(part(dialog.contentItem, "faqButtonCommunity"))
        compare(highlights(dialog), [false, false, false])
        compare(texts(dialog), ["Community server selection", "Community text."])
        mouseClick(part(dialog.contentItem, "faqButtonCommunity"))
        compare(highlights(dialog), [false, false, true])

        // Escape closes it, and so does the cross; it opens again as it was left.
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        mouseClick(part(dialog.header, "closeArea"))
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(highlights(dialog), [false, false, true])
        compare(texts(dialog), ["Community server selection", "Community text."])

        // A press outside closes it.
        mouseClick(stage.contentItem, 5, 5)
        tryCompare(dialog, "visible", false)
    }

    function test_dialog_link() {
        const dialog = openDialog()
        const footer = part(dialog.footer, "labelFindOutMore")
        verify(footer.text.indexOf("href=\"https://quorvel.test/knowledgebase\"") >= 0, footer.text)
        footer.linkActivated("https://quorvel.test/knowledgebase")
        compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0]),
                ["https://quorvel.test/knowledgebase"])
        compare(dialog.opened, true, "the dialog stays open")
        // The hint hangs 5 px right of its icon and wraps inside 0.87 of the text column.
        const icon = part(dialog.contentItem, "hintIcon")
        const hint = part(dialog.contentItem, "hintLabel")
        compare(hint.x, icon.width + 5)
        compare(hint.width, part(dialog.contentItem, "columnLayoutFAQ").width * 0.87)
        // The link, found by the pointer: the cursor turns to the hand over "FAQ" only.
        const area = part(dialog.footer, "linkArea")
        compare(area.cursorShape, Qt.ArrowCursor)
    }
}
