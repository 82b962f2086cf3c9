import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The controls of the real-time monitoring tab on their own: the chart option and ping method
// drop-downs, the series button, the cloud region list and its picker.
TestCase {
    id: testCase
    name: "RealTimeControls"
    when: windowShown

    property var main: FakeMain {}
    // What the page and the cloud card's loader lend the region picker.
    property int amazonServersCurrentIndex: 0
    property var amazonServersListModel: regions

    AmazonServersListModel {
        id: regions
    }

    Window {
        id: stage
        width: 800
        // Room for the list's ten rows below its box and clear of the window's edges, as the
        // program's window has at either size: a shorter window shortens the list, which scrolls.
        height: 700
        visible: true
        color: "#111317"
    }

    Component {
        id: chartBox
        CustomComboboxChart {
            height: 44
            width: comboBoxWidth
            model: [{ "label": "All metrics", "value": "all" }, { "label": "Jitter", "value": "jitter" },
                { "label": "A much longer entry", "value": "long" }]
        }
    }
    Component {
        id: protocolBox
        CustomComboboxServerProtocol {
            width: 256
            height: 48
            model: ["ICMP (Default)", "UDP", "TCP"]
        }
    }
    Component {
        id: seriesButton
        ButtonSelectServer {
            height: 28
            width: buttonWidth
            indicatorColor: "#22EBDF"
        }
    }
    Component {
        id: regionPicker
        ComboBoxAmazonServer {
            width: 80
            height: 24
        }
    }

    function init() {
        AppController.reset()
        DiagnosticsController.reset()
        main.resizeAspectRatio = 1
        amazonServersCurrentIndex = 0
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function place(component, properties) {
        const item = createTemporaryObject(component, stage.contentItem, properties || {})
        verify(item !== null)
        waitForRendering(stage.contentItem)
        return item
    }

    function test_the_chart_box_is_as_wide_as_its_label_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_the_chart_box_is_as_wide_as_its_label(data) {
        main.resizeAspectRatio = data.ratio
        const box = place(chartBox)
        const text = part(box, "textCombo")
        const chevron = part(box, "indicator")
        const expected = () => Math.floor(text.implicitWidth + chevron.implicitWidth + 36 * data.ratio)
        compare(box.comboBoxWidth, expected())
        const narrow = box.comboBoxWidth
        box.currentIndex = 2
        tryCompare(box, "comboBoxWidth", expected())
        verify(box.comboBoxWidth > narrow)
        // The face text keeps its size at every scale; the chevron follows the scale.
        compare(text.font.pixelSize, 14)
        compare(chevron.font.pixelSize, Math.floor(14 * data.ratio))
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        compare(box.popup.width, box.width)
        compare(box.popup.y, box.height + 6 * data.ratio)
        tryCompare(box.popup.contentItem, "count", 3)
        compare(box.popup.height, 3 * 40 * data.ratio)
        keyClick(Qt.Key_Escape)
    }

    function test_an_empty_chart_box() {
        const box = place(chartBox, { "model": [] })
        compare(part(box, "textCombo").text, "")
        compare(box.comboBoxWidth, Math.floor(part(box, "indicator").implicitWidth + 36))
    }

    function test_a_disabled_chart_box_ignores_the_pointer() {
        const box = place(chartBox, { "enabled": false })
        mouseMove(box, box.width / 2, box.height / 2)
        wait(0)
        compare(part(box, "face").color, Qt.color("#191D24"))
        compare(part(box, "textCombo").color, Qt.color("#878D97"))
        mouseClick(box)
        verify(!box.popup.visible)
        box.enabled = true
        mouseMove(box, box.width / 2 + 1, box.height / 2)
        tryCompare(part(box, "face"), "color", Qt.color("#242933"))
        compare(part(box, "textCombo").color, Qt.color("#EBECED"))
    }

    function test_the_protocol_box_shows_its_caption_over_the_method() {
        const box = place(protocolBox)
        compare(part(box, "textCombo").text, "ICMP (Default)")
        box.currentIndex = 2
        compare(part(box, "textCombo").text, "TCP")
        compare(part(box, "textCombo").color, Qt.color("#EBECED"))
        mouseMove(box, 10, 10)
        tryCompare(part(box, "face"), "color", Qt.color("#242933"))
    }

    function test_the_series_button_data() {
        return [{ "tag": "empty name r 1", "name": "", "ratio": 1 },
                { "tag": "empty name r 0.75", "name": "", "ratio": 0.75 },
                { "tag": "a name", "name": "Gateway", "ratio": 1 }]
    }
    function test_the_series_button(data) {
        main.resizeAspectRatio = data.ratio
        const button = place(seriesButton, { "serverName": data.name })
        const label = part(button, "rootText")
        fuzzyCompare(button.buttonWidth, label.implicitWidth + 8 + 42 * data.ratio, 1)
        fuzzyCompare(label.width, label.implicitWidth, 1)
        const dot = part(button, "indicator")
        compare(dot.width, 8)
        compare(dot.height, 8)
        // Only `checked` changes the look.
        compare(part(button, "buttonBackground").color, Qt.color("transparent"))
        compare(label.color, Qt.color("#878D97"))
        mouseClick(button)
        verify(button.checked)
        compare(part(button, "buttonBackground").color, Qt.color("#191D24"))
        compare(label.color, Qt.color("#EBECED"))
    }

    function test_a_long_series_name_is_cut() {
        const button = place(seriesButton, { "serverName": "a-very-long-host-name.example.org" })
        button.width = 120
        waitForRendering(stage.contentItem)
        const label = part(button, "rootText")
        verify(label.truncated)
        compare(part(button, "indicator").width, 8)
    }

    function test_find_a_region_data() {
        return [{ "tag": "row 0", "endpoint": "127.0.0.10", "name": "US West" },
                { "tag": "row 5", "endpoint": "127.0.0.15", "name": "South America" },
                { "tag": "row 9", "endpoint": "127.0.0.19", "name": "Asia Pacific SE" },
                { "tag": "no row", "endpoint": "192.0.2.1", "name": undefined },
                { "tag": "empty", "endpoint": "", "name": undefined },
                { "tag": "a number", "endpoint": 10, "name": undefined }]
    }
    function test_find_a_region(data) {
        const row = regions.find(data.endpoint)
        compare(row === undefined ? undefined : row.name, data.name)
        if (row)
            compare(row.AWSEndpoint, data.endpoint)
    }

    function test_the_region_rows() {
        compare(regions.count, 10)
        compare(regions.get(5).AWSServer, "São Paulo / sa-east-1")
        compare(regions.get(3).flag, "DE")
        const endpoints = new Set()
        for (let i = 0; i < regions.count; ++i)
            endpoints.add(regions.get(i).AWSEndpoint)
        compare(endpoints.size, 10)
    }

    function test_the_region_picker_follows_the_committed_row() {
        const picker = place(regionPicker)
        compare(part(picker, "continentText").text, "NA")
        amazonServersCurrentIndex = 3
        compare(picker.currentIndex, 3)
        compare(part(picker, "continentText").text, "EU")
        verify(String(part(picker, "languageIconSelected").source).endsWith("flags/DE.png"))
    }

    function test_the_region_list_width_data() {
        return [{ "tag": "ru r 1", "language": "ru_RU", "ratio": 1, "width": 290 },
                { "tag": "ru r 0.75", "language": "ru_RU", "ratio": 0.75, "width": 270 },
                { "tag": "pt r 1", "language": "pt_BR", "ratio": 1, "width": 230 },
                { "tag": "es r 0.75", "language": "es_ES", "ratio": 0.75, "width": 215 },
                { "tag": "en r 1", "language": "en_US", "ratio": 1, "width": 200 },
                { "tag": "en r 0.75", "language": "en_US", "ratio": 0.75, "width": 181 },
                { "tag": "en while the scale moves", "language": "en_US", "ratio": 0.9, "width": 181 }]
    }
    function test_the_region_list_width(data) {
        AppController.applicationLanguage = data.language
        main.resizeAspectRatio = data.ratio
        const picker = place(regionPicker)
        picker.popup.open()
        tryVerify(() => picker.popup.opened)
        // At least the language's own width, and wide enough for every row's name and city.
        verify(picker.popup.width >= data.width, "the list is " + picker.popup.width + " wide")
        tryCompare(picker.popup.contentItem, "count", 10)
        // All ten rows show at once.
        compare(picker.popup.height, picker.popup.contentItem.contentHeight)
        const texts = () => ItemSearch.allWhere(picker.popup.contentItem.contentItem, item => item instanceof Text)
        tryVerify(() => texts().length >= 20, 5000, "a name and a city per row")
        compare(texts().filter(text => text.truncated).map(text => text.text), [], "rows cut short")
        picker.popup.close()
        AppController.applicationLanguage = "en_US"
    }
}
