import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "MenuSeparatorCustom"
    when: windowShown

    property var main: QtObject {
        property real resizeAspectRatio: 1
    }

    Window {
        id: stage
        width: 400
        height: 200
        visible: true
        color: "#111317"
    }

    Component {
        id: separatorComponent
        MenuSeparatorCustom {}
    }

    // The two placements of the views: a rule across a column and a rule between two labels.
    Component {
        id: layoutsComponent
        ColumnLayout {
            property alias horizontal: horizontal
            property alias vertical: vertical
            x: 20
            y: 20
            width: 360
            spacing: 20 * main.resizeAspectRatio
            Text {
                text: "Above"
                color: "#EBECED"
            }
            MenuSeparatorCustom {
                id: horizontal
                Layout.fillWidth: true
                Layout.leftMargin: 30 * main.resizeAspectRatio
                Layout.rightMargin: 30 * main.resizeAspectRatio
            }
            RowLayout {
                spacing: 12
                Text {
                    text: "Left"
                    color: "#EBECED"
                }
                MenuSeparatorCustom {
                    id: vertical
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    text: "Right"
                    color: "#EBECED"
                }
            }
        }
    }

    function test_outside_a_layout_it_has_no_length() {
        const line = createTemporaryObject(separatorComponent, stage.contentItem)
        verify(line !== null)
        compare(line.width, 0)
        compare(line.height, 1)
        compare(line.color, Qt.color("#191D24"))
        line.width = stage.width
        compare(line.width, stage.width, "its user gives the length")
    }

    function test_rules_in_layouts_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    // The vertical rule is 1 × 20 at every scale; the horizontal one spans its column.
    function test_rules_in_layouts(data) {
        main.resizeAspectRatio = data.ratio
        const layouts = createTemporaryObject(layoutsComponent, stage.contentItem)
        verify(layouts !== null)
        compare(layouts.vertical.width, 1)
        compare(layouts.vertical.height, 20)
        compare(layouts.horizontal.height, 1)
        compare(layouts.horizontal.width, 360 - 2 * 30 * data.ratio)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.ratio) !== "")
    }
}
