import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel

// The memory in use, available and installed, in gigabytes of 1024 MiB, under a usage bar.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property int hardwareTotal: 0
    // Only a cue to refresh: the amounts come from the percentage and the rounded total, so
    // that the two shown amounts add up to the shown total.
    property int hardwareUsed: 0
    property string hardwareType: ""
    property bool hideFrequency: false

    function updateDisplay() {
        const total = Math.round(hardwareTotal / 1024)
        const used = total * hardwareUsage / 100
        const available = total * (100 - hardwareUsage) / 100
        inUseColumn.topText = qsTr("%1 GB").arg(used.toFixed(1))
        availableColumn.topText = qsTr("%1 GB").arg(available.toFixed(1))
        inUseColumn.figureText = qsTr("%1%").arg(hardwareUsage)
        availableColumn.figureText = qsTr("%1%").arg(100 - hardwareUsage)
        totalColumn.figureText = qsTr("%1 GB").arg(total)
        progressBar.value = hardwareUsage / 100
        updateProgressBar()
    }

    // Set, not bound: the fill follows the figures and the card's width at the moments they change.
    function updateProgressBar() {
        progressFill.width = progressBar.width * progressBar.value
    }

    onHardwareUsageChanged: updateDisplay()
    onHardwareTotalChanged: updateDisplay()
    onHardwareUsedChanged: updateDisplay()
    onWidthChanged: updateProgressBar()
    Component.onCompleted: updateDisplay()

    component FigureColumn: ColumnLayout {
        property alias topText: topLine.text
        property alias figureText: figure.text
        property alias labelText: label.text
        property alias topName: topLine.objectName
        property alias figureName: figure.objectName

        Layout.preferredWidth: 95
        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
        spacing: 0

        Text {
            id: topLine
            Layout.alignment: Qt.AlignHCenter
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 12
        }
        Text {
            id: figure
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2
            Layout.bottomMargin: 4
            color: "#FFFFFF"
            font.family: main.textFont
            font.pixelSize: 24
            font.weight: 700
        }
        Text {
            id: label
            Layout.alignment: Qt.AlignHCenter
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 12
            font.weight: 600
        }
    }

    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 77
        Layout.alignment: Qt.AlignVCenter
        color: "#191D24"
    }

    Rectangle {
        id: rectangleRootCircularComponent
        width: 0.315 * flickableHardwareInfo.width
        height: 200
        color: "#111317"
        radius: 10

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 0

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.topMargin: 10
                Layout.preferredHeight: 5
                from: 0
                to: 1
                // The column lays the bar out after the card's own width changes, so the fill
                // follows the bar's width too, or it would keep the share of the old width.
                onWidthChanged: hardwareData.updateProgressBar()

                background: Rectangle {
                    implicitHeight: 5
                    color: "#2D2F36"
                    radius: height / 2
                }
                contentItem: Item {
                    implicitHeight: 5

                    Rectangle {
                        id: progressFill
                        objectName: "progressFill"
                        height: parent.height
                        color: "#3A57BA"
                        radius: height / 2
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 30
                spacing: 0

                FigureColumn {
                    id: inUseColumn
                    topName: "usedGBText"
                    figureName: "inUseDisplay"
                    labelText: qsTr("In use")
                }
                Divider {}
                FigureColumn {
                    id: availableColumn
                    topName: "availableGBText"
                    figureName: "availableDisplay"
                    labelText: qsTr("Available")
                }
                Divider {}
                FigureColumn {
                    id: totalColumn
                    // The empty first line keeps the three large figures on one level.
                    topName: "blankspace"
                    figureName: "totalDisplay"
                    labelText: qsTr("Total")
                }
            }

            Text {
                objectName: "nameText"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 11
                Layout.bottomMargin: 10
                text: hardwareData.hardwareName
                color: "#C6C8CB"
                font.family: main.textFont
                font.pixelSize: 14
            }
        }
    }
}
