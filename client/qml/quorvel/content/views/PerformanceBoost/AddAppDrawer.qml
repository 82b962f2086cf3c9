import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import quorvel

// The panel that puts programs on the RAM cleaner's allow list: ticked running programs on one
// tab, chosen or dropped program files on the other. Add sends the visible tab's paths and closes;
// the page creates a new drawer for every opening and destroys it once closed.
WindowSheet {
    id: addAppDrawer
    objectName: "addAppDrawer"

    property bool isRunningProcessTab: true
    // The chosen files, in the order chosen: {filePath}.
    property ListModel selectedFilesModel: ListModel {}
    // The same paths as an array, replaced (never changed in place) so that bindings follow.
    property var selectedFilePaths: []

    readonly property bool canAdd: isRunningProcessTab ? ProcessPicker.numSelected > 0 : selectedFilePaths.length > 0

    function updateSelectedFilePaths() {
        const paths = []
        for (let row = 0; row < selectedFilesModel.count; ++row)
            paths.push(selectedFilesModel.get(row).filePath)
        selectedFilePaths = paths
    }
    function normalizePath(path) {
        return path.replace(/\\/g, "/")
    }
    function baseName(path) {
        const normalized = normalizePath(path)
        const slash = normalized.lastIndexOf("/")
        return slash < 0 ? normalized : normalized.slice(slash + 1)
    }
    // The local path of a file URL, decoded: the allow list compares it with the paths of running
    // programs, which are never encoded. Anything but a local file URL gives "".
    function localPath(url) {
        const text = url.toString()
        const prefix = "file://"
        if (!text.startsWith(prefix + "/"))
            return ""
        try {
            return decodeURIComponent(text.slice(prefix.length))
        } catch (error) {
            return ""
        }
    }
    // A path already chosen is silently kept once.
    function addFile(path) {
        if (path === "" || selectedFilePaths.indexOf(path) >= 0)
            return
        selectedFilesModel.append({ "filePath": path })
        updateSelectedFilePaths()
    }
    function removeFile(row) {
        selectedFilesModel.remove(row)
        updateSelectedFilePaths()
    }
    function programPaths(urls) {
        return urls.map(localPath).filter(path => path !== "" && ProcessPicker.isProgramFile(path))
    }
    // Other files of the drop are skipped without a word.
    function addDroppedUrls(urls) {
        for (const path of programPaths(urls))
            addFile(path)
    }
    function addToAllowList() {
        const paths = isRunningProcessTab ? ProcessPicker.getSelectedProcesses() : selectedFilePaths.slice()
        if (paths.length > 0) {
            AppController.track("ram_cleaner_allow_list", {
                                    "selection": isRunningProcessTab ? "running_process" : "browser_file"
                                })
            RamOptimizer.addExceptions(paths)
            main.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                           qsTr("%n App(s) added in allow list.", "", paths.length))
        }
        close()
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 688
    modal: false
    dim: false

    background: Rectangle {
        radius: 8
        color: "#111317"
    }

    Component.onCompleted: ProcessPicker.startMonitor(RamOptimizer.exceptions.map(entry => entry.path))
    Component.onDestruction: ProcessPicker.stopMonitor()

    onClosed: {
        if (main.overlay !== undefined)
            main.overlay = false
        selectedFilePaths = []
        selectedFilesModel.clear()
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            objectName: "drawerHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            color: "#111317"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 24

                Text {
                    objectName: "drawerTitle"
                    text: qsTr("Add app")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.weight: 500
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    objectName: "drawerSubtitle"
                    text: qsTr("Keep your essential apps untouched")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            color: "#111317"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                TabButton {
                    objectName: "runningProcessButton"
                    label: qsTr("Running process")
                    selected: addAppDrawer.isRunningProcessTab
                    onClicked: addAppDrawer.isRunningProcessTab = true
                }
                TabButton {
                    objectName: "browseFileButton"
                    label: qsTr("Browse file")
                    selected: !addAppDrawer.isRunningProcessTab
                    onClicked: addAppDrawer.isRunningProcessTab = false
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            color: "#111317"

            StackLayout {
                objectName: "pageStack"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.bottomMargin: 24
                currentIndex: addAppDrawer.isRunningProcessTab ? 0 : 1

                // The running programs to tick; the ticks live in the picker's model.
                ColumnLayout {
                    objectName: "runningProcessPage"
                    spacing: 24

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: "#232529"

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.topMargin: 24
                            anchors.bottomMargin: 24
                            anchors.leftMargin: 24
                            spacing: 24

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8

                                Text {
                                    text: qsTr("Choose from active processes")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 16
                                    font.weight: 500
                                    Layout.fillWidth: true
                                }
                                Item {
                                    Layout.preferredWidth: 24
                                    Layout.preferredHeight: 24
                                }
                            }

                            ListView {
                                id: processListView
                                objectName: "processListView"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.rightMargin: -4
                                spacing: 16
                                // Rows scrolled past the frame's padding would cross its border.
                                clip: true
                                model: ProcessPicker.model
                                delegate: processDelegate

                                ScrollBar.vertical: CustomScrollBar {
                                    objectName: "processScrollBar"
                                    policy: ScrollBar.AlwaysOn
                                    horizontalPadding: 13
                                    background: null
                                    contentItem: Rectangle {
                                        implicitWidth: 8
                                        radius: 20
                                        color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                                        Behavior on color {
                                            ColorAnimation {
                                                duration: 150
                                                easing.type: Easing.Linear
                                            }
                                        }
                                        HoverHandler {
                                            id: flickableScrollHover
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Component {
                        id: processDelegate

                        RowLayout {
                            id: row
                            objectName: "processRow_" + index

                            required property int index
                            required property var model

                            width: processListView.width
                            height: 18
                            spacing: 8

                            function toggle() {
                                const list = processListView.model
                                list.setData(list.index(row.index, 0), !(row.model.checkState === true), Qt.CheckStateRole)
                            }

                            CheckBox {
                                id: checkbox
                                objectName: "checkbox"
                                checked: row.model.checkState === true
                                padding: 0
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                                contentItem: Item {}
                                indicator: Rectangle {
                                    objectName: "checkIndicator"
                                    anchors.centerIn: parent
                                    implicitWidth: 16
                                    implicitHeight: 16
                                    radius: 4
                                    border.width: 1
                                    color: checkbox.checked ? "#4EEFB5" : "transparent"
                                    border.color: checkbox.checked ? "#4EEFB5" : "#555c68"

                                    Text {
                                        anchors.centerIn: parent
                                        visible: checkbox.checked
                                        text: "\uf00c"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 12
                                        color: "#000000"
                                    }
                                }
                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }
                                // The box has flipped itself; the model decides, and the binding follows it.
                                onClicked: row.toggle()
                            }
                            Item {
                                Layout.preferredWidth: 8
                                Layout.preferredHeight: 1
                            }
                            Image {
                                objectName: "processIcon"
                                source: row.model.decoration
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: row.toggle()
                                }
                            }
                            // A program without a product name goes by its process name alone; a long
                            // name leaves the process half of the row at least a little room.
                            Text {
                                id: processNameText
                                objectName: "processNameText"
                                readonly property string productName: row.model.name === undefined || row.model.name === null
                                                                      ? "" : String(row.model.name)
                                readonly property string processName: row.model.process === undefined ? "" : String(row.model.process)
                                text: productName !== "" ? productName : processName
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: 500
                                elide: Text.ElideRight
                                Layout.fillWidth: !processText.visible
                                Layout.maximumWidth: processText.visible ? Math.max(0, row.width * 0.6) : -1
                                Layout.rightMargin: processText.visible ? 0 : 16

                                HoverHandler {
                                    id: processNameHover
                                }
                                QuorvelToolTip {
                                    objectName: "processNameToolTip"
                                    title: processNameText.text
                                    visible: processNameHover.hovered && processNameText.truncated
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: row.toggle()
                                }
                            }
                            Text {
                                id: processText
                                objectName: "processText"
                                visible: processNameText.productName !== ""
                                text: "(" + (row.model.process === undefined ? "" : row.model.process) + ")"
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                                Layout.rightMargin: 16

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: row.toggle()
                                }
                            }
                        }
                    }
                }
                // Program files chosen in the file dialog or dropped on the zone, each removable again;
                // the page scrolls as a whole once they outgrow it.
                Flickable {
                    id: browseFilePage
                    objectName: "browseFilePage"
                    contentHeight: browseColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    ScrollBar.vertical: CustomScrollBar {
                        objectName: "browseScrollBar"
                        policy: ScrollBar.AsNeeded
                    }

                    ColumnLayout {
                        id: browseColumn
                        // Clear of the scroll bar while there is one.
                        width: browseFilePage.width - (browseFilePage.contentHeight > browseFilePage.height ? 14 : 0)
                        spacing: 24

                        Rectangle {
                            id: dropZone
                            objectName: "dropZone"

                            property bool highlighted: false

                            Layout.fillWidth: true
                            Layout.preferredHeight: 200
                            radius: 4
                            color: highlighted ? "#191D24" : "transparent"
                            border.width: 1
                            border.color: highlighted ? "#22EB9C" : "#232529"

                            ColumnLayout {
                                anchors.centerIn: parent
                                spacing: 16

                                Rectangle {
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 40
                                    radius: 20
                                    color: "#191D24"

                                    IconGlyph {
                                        anchors.centerIn: parent
                                        name: "upload"
                                        pixelSize: 16
                                        color: "#EBECED"
                                    }
                                }
                                Text {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: qsTr("Select a program file or drag & drop it here")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 16
                                    font.weight: 500
                                    horizontalAlignment: Text.AlignHCenter
                                }
                                Button {
                                    id: browseButton
                                    objectName: "browseButton"
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.topMargin: 8
                                    Layout.preferredWidth: browseButtonContent.implicitWidth + 28
                                    Layout.preferredHeight: 40

                                    HoverHandler {
                                        id: browseButtonHoverHandler
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    contentItem: Text {
                                        id: browseButtonContent
                                        text: qsTr("Browse file")
                                        color: "#EBECED"
                                        font.family: main.textFont
                                        font.pixelSize: 16
                                        font.weight: 500
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                    }
                                    background: Rectangle {
                                        radius: 4
                                        color: browseButtonHoverHandler.hovered ? "#191D24" : "transparent"
                                        border.width: 1
                                        border.color: "#242933"
                                    }
                                    onClicked: fileDialog.open()
                                }
                                // The platform's own dialog: the Quick one needs modules the program does not ship.
                                Platform.FileDialog {
                                    id: fileDialog
                                    objectName: "fileDialog"
                                    title: qsTr("Select a program file")
                                    fileMode: Platform.FileDialog.OpenFile
                                    // Whatever the user picks is taken, as typed: no test of the file here.
                                    onAccepted: addAppDrawer.addFile(addAppDrawer.localPath(file))
                                }
                            }

                            DropArea {
                                objectName: "dropArea"
                                anchors.fill: parent
                                keys: ["text/uri-list"]

                                // Only a drag that carries a program file lights the zone up.
                                onEntered: drag => {
                                    if (drag.hasUrls && addAppDrawer.programPaths(drag.urls).length > 0) {
                                        drag.accept(Qt.CopyAction)
                                        dropZone.highlighted = true
                                    } else {
                                        drag.accepted = false
                                    }
                                }
                                onExited: dropZone.highlighted = false
                                onDropped: drop => {
                                    dropZone.highlighted = false
                                    if (!drop.hasUrls)
                                        return
                                    addAppDrawer.addDroppedUrls(drop.urls)
                                    // A copy: the files are only named, never moved.
                                    drop.accept(Qt.CopyAction)
                                }
                            }
                        }

                        Rectangle {
                            objectName: "selectedFilesList"
                            visible: addAppDrawer.selectedFilesModel.count > 0
                            Layout.fillWidth: true
                            Layout.preferredHeight: selectedFilesColumn.implicitHeight
                            color: "transparent"

                            Column {
                                id: selectedFilesColumn
                                objectName: "selectedFilesColumn"
                                width: parent.width
                                spacing: 8

                                Repeater {
                                    model: addAppDrawer.selectedFilesModel

                                    Rectangle {
                                        id: fileRow
                                        objectName: "fileRow_" + index

                                        required property int index
                                        required property string filePath

                                        width: selectedFilesColumn.width
                                        height: 80
                                        radius: 6
                                        color: "transparent"
                                        border.width: 1
                                        border.color: "#232529"

                                        RowLayout {
                                            anchors.fill: parent
                                            anchors.margins: 16
                                            spacing: 16

                                            Image {
                                                objectName: "fileIcon"
                                                Layout.preferredWidth: 16
                                                Layout.preferredHeight: 16
                                                fillMode: Image.PreserveAspectFit
                                                source: fileRow.filePath === "" ? "" : "image://icon/" + encodeURIComponent(
                                                                                      fileRow.filePath)
                                            }
                                            ColumnLayout {
                                                Layout.fillWidth: true
                                                spacing: 4

                                                Text {
                                                    objectName: "fileNameText"
                                                    Layout.fillWidth: true
                                                    text: addAppDrawer.baseName(fileRow.filePath)
                                                    color: "#EBECED"
                                                    font.family: main.textFont
                                                    font.pixelSize: 14
                                                    font.weight: 500
                                                    elide: Text.ElideRight
                                                }
                                                Text {
                                                    id: filePathText
                                                    objectName: "filePathText"
                                                    Layout.fillWidth: true
                                                    text: fileRow.filePath
                                                    color: "#878D97"
                                                    font.family: main.textFont
                                                    font.pixelSize: 14
                                                    elide: Text.ElideRight

                                                    HoverHandler {
                                                        id: filePathHoverHandler
                                                        cursorShape: Qt.PointingHandCursor
                                                    }
                                                    QuorvelToolTip {
                                                        objectName: "filePathToolTip"
                                                        visible: filePathHoverHandler.hovered && filePathText.truncated
                                                        title: fileRow.filePath
                                                    }
                                                }
                                            }
                                            Item {
                                                objectName: "removeButton"
                                                Layout.preferredWidth: 24
                                                Layout.preferredHeight: 24

                                                Text {
                                                    objectName: "removeGlyph"
                                                    anchors.centerIn: parent
                                                    text: "\uf1f8"
                                                    font.family: main.fontAwesome
                                                    font.pixelSize: 16
                                                    color: removeButtonMouseArea.containsMouse ? "#EBECED" : "#878D97"
                                                }
                                                MouseArea {
                                                    id: removeButtonMouseArea
                                                    objectName: "removeButtonMouseArea"
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    cursorShape: Qt.PointingHandCursor
                                                    onClicked: addAppDrawer.removeFile(fileRow.index)
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.leftMargin: -12
            Layout.rightMargin: -12
            color: "#232529"
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 76

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                spacing: 16

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: cancelButton
                    objectName: "cancelButton"
                    Layout.preferredWidth: cancelButtonContent.implicitWidth + 28
                    Layout.preferredHeight: 44

                    HoverHandler {
                        id: cancelButtonHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                    contentItem: Text {
                        id: cancelButtonContent
                        text: qsTr("Cancel")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: 700
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 4
                        color: cancelButtonHoverHandler.hovered ? "#191D24" : "transparent"
                    }
                    onClicked: addAppDrawer.close()
                }

                Button {
                    id: addButton
                    objectName: "addButton"
                    enabled: addAppDrawer.canAdd
                    Layout.preferredWidth: addButtonContent.implicitWidth + 28
                    Layout.preferredHeight: 44

                    HoverHandler {
                        id: addButtonHoverHandler
                        enabled: addButton.enabled
                        cursorShape: Qt.PointingHandCursor
                    }
                    contentItem: Text {
                        id: addButtonContent
                        text: qsTr("Add to allow list")
                        color: addButton.enabled ? "#EBECED" : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: 700
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        objectName: "addButtonBackground"
                        radius: 4
                        color: !addButton.enabled ? "#242933" : addButtonHoverHandler.hovered ? "#EC4046" : "#F52929"
                    }
                    onClicked: addAppDrawer.addToAllowList()
                }
            }
        }
    }

    // A tab of the drawer: the selected one is marked by its green border only.
    component TabButton: Button {
        id: tabButton

        required property string label
        required property bool selected

        Layout.preferredWidth: tabText.implicitWidth + 32
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignVCenter

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: Text {
            id: tabText
            text: tabButton.label
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 16
            font.weight: 500
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            objectName: "tabBackground"
            radius: 4
            color: "#191D24"
            border.color: "#22EB9C"
            border.width: tabButton.selected ? 1 : 0
        }
    }
}
