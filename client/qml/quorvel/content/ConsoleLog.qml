import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import quorvel

// The debug mode's live log: a window of its own that shows the lines the client's log writer for
// it hands over, each already a coloured rich-text fragment with its text escaped.
Window {
    id: consoleLog

    // Set by the first line: from then on lines never bring a closed window back.
    property bool shown: false

    objectName: "console"
    width: 800
    height: 600
    title: "Log Window"
    visible: true
    color: "#1e1e1e"

    // A free monospace face, shipped with the module since the target systems lack it.
    FontLoader {
        id: monospaceFont
        source: "fonts/DejaVuSansMono.ttf"
    }

    ScrollView {
        anchors.fill: parent

        TextArea {
            id: logList
            objectName: "logList"

            property var logModel: []

            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font.family: monospaceFont.name
            font.pixelSize: 13
            color: "#f4f4f4"
            background: Rectangle {
                color: "transparent"
            }

            Connections {
                target: AppController

                function onNewLogLine(line) {
                    if (!consoleLog.shown) {
                        consoleLog.show()
                        consoleLog.shown = true
                    }
                    logList.logModel.push(line)
                    logList.text = logList.logModel.join("<br>")
                    // The plain length: the rich text's markup would put the end beyond the document,
                    // and a position there is ignored.
                    logList.cursorPosition = logList.length
                }
            }
        }
    }
}
