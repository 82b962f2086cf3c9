import QtQuick
import QtQuick.Window
import QtTest

// The form controls' tests: a window of their own, which renders and can be grabbed like the
// program's windows and takes the keys; the main window's members the controls read; and the
// lookups the tests share.
TestCase {
    id: testCase

    property MainStandIn main: MainStandIn {}
    property Window stage: Window {
        width: 400
        height: 200
        visible: true
        color: "#111317"
    }

    when: windowShown

    function initTestCase() {
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }

    function spy(target, signalName) {
        return spyComponent.createObject(target, { "target": target, "signalName": signalName })
    }

    // Opens a drop-down with a click and returns its list once its rows are made: every row, or
    // up to the one given for a list that scrolls.
    function openList(box, lastRow) {
        mouseClick(box)
        tryVerify(() => box.popup.opened, 3000, "the list opened")
        const list = part(box, "list")
        tryVerify(() => list.count > 0 && list.itemAtIndex(lastRow === undefined ? list.count - 1 : lastRow) !== null,
                  3000, "the rows are made")
        return list
    }

    property Component spyComponent: Component {
        SignalSpy {}
    }
}
