import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The drawer's second page: the test's progress or result on two gauges, or the failure with a
// retry; the line's provider, address and interface; and the box for figures typed by hand. It
// only shows what the drawer's handlers keep in `bandwidthData`.
ColumnLayout {
    id: page1Item
    objectName: "measurementPage"

    required property Popup drawer

    property string manualDownload: ""
    property string manualUpload: ""
    property Canvas downloadGauge: null
    property Canvas uploadGauge: null

    // The model's rows are read through `get`, which binds to nothing: the texts follow this.
    property int revision: 0
    function field(name) {
        return revision >= 0 ? drawer.bandwidthData.get(0)[name] : ""
    }

    width: parent ? parent.width : 0
    spacing: 24

    // A name that may be long: cut at its width, and shown whole while the pointer rests on it.
    component NetworkInfoLabel: Label {
        id: infoLabel
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
        elide: Text.ElideRight

        HoverHandler {
            id: infoHover
            enabled: infoLabel.truncated
            cursorShape: Qt.PointingHandCursor
        }
        QuorvelToolTip {
            title: infoLabel.text
            visible: infoLabel.truncated && infoHover.hovered
        }
    }

    Connections {
        target: page1Item.drawer.bandwidthData
        function onDataChanged() {
            page1Item.revision += 1
        }
    }

    Rectangle {
        objectName: "measurementCard"
        implicitHeight: contentCol.implicitHeight + 48
        color: "transparent"
        radius: 8
        border.width: 1
        border.color: "#242933"
        Layout.preferredWidth: page1Item.width
        Layout.topMargin: 16

        ColumnLayout {
            id: contentCol
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            RowLayout {
                objectName: "statusRow"
                visible: !page1Item.drawer.testFailed
                spacing: 10
                Layout.fillWidth: true

                Label {
                    objectName: "statusText"
                    text: page1Item.drawer.isTestFinished ? qsTr("Test completed") : qsTr("Testing your connection...")
                    color: "#EBECED"
                    font.bold: true
                    font.family: main.textFont
                    font.pixelSize: 16
                }
                Image {
                    id: loadingSpinner
                    objectName: "loadingSpinner"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    source: "qrc:/qt/qml/quorvel/content/assets/images/loaders/mini-red-loading.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    visible: !page1Item.drawer.isTestFinished

                    RotationAnimator on rotation {
                        from: 0
                        to: 360
                        duration: 1000
                        loops: Animation.Infinite
                        running: Showing.seen(loadingSpinner.visible, loadingSpinner.Window.visibility)
                    }
                }
                Item {
                    id: iconWrapper
                    objectName: "checkMark"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    visible: page1Item.drawer.isTestFinished && !page1Item.drawer.testFailed

                    Rectangle {
                        id: checkCircle
                        width: 26
                        height: 26
                        radius: width / 2
                        border.color: "#22EBA3"
                        opacity: 0.1
                        anchors.centerIn: parent
                    }
                    IconGlyph {
                        name: "circleCheck"
                        color: "#22EBA3"
                        pixelSize: 16
                        anchors.centerIn: checkCircle
                    }
                }
            }

            Label {
                objectName: "resultText"
                visible: !page1Item.drawer.testFailed
                text: page1Item.drawer.isTestFinished ? qsTr("This is the detected bandwidth for your connection.")
                                                      : qsTr("Please wait while we measure the maximum bandwidth of your connection.")
                color: "#C6C8CB"
                font.family: main.textFont
                font.pixelSize: 14
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            RowLayout {
                objectName: "gaugeRow"
                visible: !page1Item.drawer.testFailed
                spacing: 32
                Layout.fillWidth: true

                Repeater {
                    id: gaugeRepeater
                    model: page1Item.drawer.bandwidthData ? [
                        { "id": "downloadSpeedCurrent", "gradStart": "#2D1E42", "gradEnd": "#591F83", "fillText": qsTr("Download") },
                        { "id": "uploadSpeedCurrent", "gradStart": "#341E2B", "gradEnd": "#83205C", "fillText": qsTr("Upload") }
                    ] : []
                    delegate: BandwidthGauge {
                        required property var modelData
                        objectName: modelData.id === "downloadSpeedCurrent" ? "downloadGauge" : "uploadGauge"
                        model: page1Item.drawer.bandwidthData
                        role: modelData.id
                        gradStart: modelData.gradStart
                        gradEnd: modelData.gradEnd
                        fillText: modelData.fillText
                        finished: page1Item.drawer.isTestFinished
                    }
                    onItemAdded: (index, item) => {
                        if (index === 0)
                            page1Item.downloadGauge = item
                        else
                            page1Item.uploadGauge = item
                    }
                }
            }

            Loader {
                id: errorLoader
                objectName: "errorLoader"
                active: page1Item.drawer.testFailed
                visible: active
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: item ? item.implicitHeight : 0

                sourceComponent: ColumnLayout {
                    objectName: "errorPanel"
                    anchors.centerIn: parent
                    spacing: 8

                    Rectangle {
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 60
                        Layout.alignment: Qt.AlignHCenter
                        radius: 30
                        color: "transparent"
                        border.color: "#212630"

                        IconGlyph {
                            name: "faceFrown"
                            pixelSize: 26
                            color: "#878D97"
                            anchors.centerIn: parent
                        }
                    }
                    Text {
                        text: qsTr("Test failed")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 18
                        font.weight: 600
                        Layout.topMargin: 16
                        Layout.alignment: Qt.AlignHCenter
                    }
                    Text {
                        text: qsTr("It could be a network issue or a temporary error.")
                        color: "#C6C8CB"
                        font.family: main.textFont
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        Layout.bottomMargin: 16
                        Layout.alignment: Qt.AlignHCenter
                    }
                    Button {
                        id: retryButton
                        objectName: "retryButton"
                        text: qsTr("Retry")
                        implicitHeight: 40
                        implicitWidth: retryButtonText.implicitWidth + 28
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: 16
                        onClicked: page1Item.drawer.retry()

                        background: Rectangle {
                            radius: 6
                            border.width: 1
                            border.color: "#313741"
                            color: retryButton.hovered ? "#EC4046" : "transparent"
                        }
                        contentItem: Text {
                            id: retryButtonText
                            text: qsTr("Retry")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: 500
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }

            RowLayout {
                id: networkInfos
                objectName: "networkInfos"
                spacing: 12
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignCenter

                Rectangle {
                    objectName: "primaryNetworkTag"
                    // Wider where the label needs it: the face is broader than the one it was measured in.
                    implicitWidth: Math.max(107, primaryNetworkText.implicitWidth + 16)
                    implicitHeight: networkInfos.height
                    color: "transparent"
                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    visible: page1Item.drawer.isBandwidthDataSet && page1Item.drawer.isMultiInternetEnabled

                    Text {
                        id: primaryNetworkText
                        anchors.centerIn: parent
                        text: qsTr("Primary network")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                    }
                }
                Rectangle {
                    objectName: "firstSeparator"
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: networkInfos.height
                    visible: page1Item.drawer.isBandwidthDataSet
                }
                NetworkInfoLabel {
                    objectName: "ispLabel"
                    text: page1Item.field("isp")
                    Layout.maximumWidth: 130
                }
                Rectangle {
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: networkInfos.height
                }
                Label {
                    objectName: "ipLabel"
                    text: page1Item.field("ip")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                }
                Rectangle {
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: networkInfos.height
                }
                NetworkInfoLabel {
                    objectName: "interfaceLabel"
                    text: page1Item.field("interfaceName")
                    Layout.maximumWidth: 130
                }
            }
        }
    }

    ManualBandwidthBox {
        objectName: "inaccurateDataSection"
        page: page1Item
        drawer: page1Item.drawer
        Layout.preferredWidth: page1Item.width
        Layout.bottomMargin: 24
    }
}
