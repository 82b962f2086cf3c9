import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import TrafficShaperModel

// One app of the process list: its policy (or the optimized marker), icon and name (at both
// window sizes: a row without its name says nothing), the process count of the system's own
// group, the "Inactive" tag, both rates with a bar or a limit slider, and in the priorities tab
// the icon that sets the app back to the default rule.
Rectangle {
    id: processDelegate

    required property var page
    required property var id
    required property int index
    required property var name
    required property var decoration
    required property var policy
    required property var optimized
    required property var numProcesses
    required property var downloadSpeed
    required property var uploadSpeed
    required property var downloadLimit
    required property var uploadLimit
    required property string processName
    required property bool showProcessName

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool isWinApp: id === "@winapp"
    readonly property bool showsSliders: !optimized && policy === TrafficShaperModel.CustomLimit
    readonly property string shownName: name === undefined || name === null ? "" : String(name)
    readonly property bool inactive: policy !== TrafficShaperModel.SecondaryPrio && numProcesses === 0

    objectName: "processRow_" + shownName
    implicitHeight: 64 * ratio
    height: implicitHeight
    radius: 6
    color: "#111317"
    border.width: 1
    border.color: "#242933"

    Image {
        id: optimizedBgImage
        objectName: "optimizedBgImage"
        visible: processDelegate.optimized === true
        source: processDelegate.page.backgroundImage
        fillMode: Image.PreserveAspectCrop
        anchors.fill: parent
        anchors.margins: 1
        layer.enabled: visible
        layer.effect: OpacityMaskComponent {
            maskSource: optimizedBgMask
        }
    }
    Rectangle {
        id: optimizedBgMask
        anchors.fill: optimizedBgImage
        radius: 6
        visible: false
        layer.enabled: true
        layer.smooth: enabled
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16 * processDelegate.ratio
        spacing: 8 * processDelegate.ratio

        RowLayout {
            objectName: "optimizedMarker"
            visible: processDelegate.optimized === true
            spacing: 0
            Layout.preferredWidth: priorityBox.implicitWidth
            Layout.fillWidth: false
            Layout.preferredHeight: priorityBox.Layout.preferredHeight
            Layout.alignment: Qt.AlignVCenter

            Item {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                Layout.leftMargin: 10
                Layout.alignment: Qt.AlignVCenter
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#F52929"
                    opacity: 0.1
                }
                Image {
                    anchors.centerIn: parent
                    width: 8
                    height: 8
                    source: "qrc:/qt/qml/quorvel/content/assets/images/icons/quorvel-mini.png"
                    fillMode: Image.PreserveAspectFit
                }
            }
            Text {
                text: qsTr("Optimized")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14 * processDelegate.ratio
                verticalAlignment: Text.AlignVCenter
                Layout.leftMargin: 10
            }
            Item {
                Layout.fillWidth: true
            }
        }

        PrioritySelector {
            id: priorityBox
            visible: processDelegate.optimized !== true
            page: processDelegate.page
            processDelegate: processDelegate
            policy: processDelegate.policy
        }

        Image {
            id: appIcon
            objectName: "appIcon"
            // The system's own processes have no program's icon: a gear stands for them.
            source: processDelegate.isWinApp ? ""
                  : processDelegate.decoration ? processDelegate.decoration
                  : "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(40, 40)
            Layout.preferredWidth: 20 * processDelegate.ratio
            Layout.preferredHeight: 20 * processDelegate.ratio
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft

            IconGlyph {
                objectName: "systemGlyph"
                anchors.centerIn: parent
                visible: processDelegate.isWinApp
                name: "cog"
                color: "#878D97"
                pixelSize: 18 * processDelegate.ratio
            }

            // A name the row has no room for shows whole over the icon.
            HoverHandler {
                id: hhAppIcon
                enabled: appText.truncated
                cursorShape: Qt.PointingHandCursor
            }
            QuorvelToolTip {
                objectName: "appTip"
                title: processDelegate.shownName
                titleSuffix: "(" + processDelegate.processName + ")"
                textFormat: Text.PlainText
                visible: hhAppIcon.hovered && appText.truncated
            }
        }

        Item {
            id: appTextContainer
            implicitHeight: appText.implicitHeight
            Layout.leftMargin: 3
            Layout.fillWidth: true
            // Measured apart from the texts, whose widths follow the room they get.
            Layout.maximumWidth: Math.ceil(nameMetrics.advanceWidth
                                           + (appProcessSuffix.visible ? suffixMetrics.advanceWidth + 8 : 0)) + 4
            Layout.alignment: Qt.AlignVCenter

            TextMetrics {
                id: nameMetrics
                font: appText.font
                text: appText.text
            }
            TextMetrics {
                id: suffixMetrics
                font: appProcessSuffix.font
                text: appProcessSuffix.text
            }

            Text {
                id: appText
                objectName: "appText"
                width: Math.min(Math.ceil(nameMetrics.advanceWidth) + 2, parent.width)
                text: processDelegate.shownName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#EBECED"
                font.family: main.textFont
                font.bold: true
                font.pixelSize: Math.max(14 * processDelegate.ratio, 12)
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: appProcessSuffix
                objectName: "appProcessSuffix"
                visible: appText.visible && processDelegate.showProcessName
                text: " (" + processDelegate.processName + ")"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: appText.font.pixelSize
                anchors.left: appText.right
                anchors.leftMargin: 8
                width: Math.max(0, parent.width - appText.width - 8)
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // The process count and the "Inactive" tag. A compact row keeps the same room for them
        // whether it shows one or not: its rates stand in the same columns as every other row's.
        RowLayout {
            id: rowTags
            objectName: "rowTags"
            // The tags' own conditions: their visibility follows this row's.
            visible: processDelegate.isWinApp || processDelegate.inactive
            spacing: 0
            Layout.preferredWidth: implicitWidth
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                id: processBadge
                objectName: "processBadge"
                visible: processDelegate.isWinApp
                radius: 6
                color: "transparent"
                border.width: 1
                border.color: "#242933"
                Layout.preferredWidth: processNumberMetrics.width + 16
                Layout.preferredHeight: processNumberMetrics.height + 8
                Layout.leftMargin: appTextContainer.visible ? 11 : 8
                Layout.alignment: Qt.AlignVCenter

                Text {
                    id: processNumber
                    objectName: "processNumber"
                    anchors.fill: parent
                    text: processDelegate.numProcesses ? String(processDelegate.numProcesses) : ""
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                TextMetrics {
                    id: processNumberMetrics
                    font: processNumber.font
                    text: processNumber.text
                }
            }

            Rectangle {
                id: inactiveTag
                objectName: "inactiveTag"
                visible: processDelegate.inactive
                implicitWidth: inactiveText.implicitWidth + 12 * processDelegate.ratio
                implicitHeight: 22 * processDelegate.ratio
                color: "transparent"
                radius: 4
                border.width: 1
                border.color: "#242933"
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignVCenter

                Text {
                    id: inactiveText
                    anchors.centerIn: parent
                    text: qsTr("Inactive")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 12 * processDelegate.ratio
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.fillWidth: true
        }

        RateGroup {
            objectName: "downloadGroup"
            glyph: "arrowDown"
            glyphColor: "#555C68"
            speed: processDelegate.downloadSpeed
            cell: processDelegate.showsSliders ? sliderComponentDownload : progressComponent
            type: "download"
            row: processDelegate
        }

        RateGroup {
            objectName: "uploadGroup"
            glyph: "arrowUp"
            glyphColor: "#878D97"
            speed: processDelegate.uploadSpeed
            cell: processDelegate.showsSliders ? sliderComponentUpload : progressComponent
            type: "upload"
            row: processDelegate
        }

        IconGlyph {
            id: closeIcon
            objectName: "closeIcon"
            visible: processDelegate.page.currentTab === 1
            name: "xmarkLarge"
            color: "#878D97"
            pixelSize: 14 * processDelegate.ratio
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                // The whole default rule, limits included: a stored limit above a since-lowered
                // global one would have the engine refuse the policy alone and keep the rule.
                onClicked: {
                    const model = TrafficShaperController.model
                    model.setRule(model.mapToSource(model.index(processDelegate.index, 0)),
                                  TrafficShaperModel.SecondaryPrio, 0, 0)
                    AppController.track("traffic_remove_rule")
                }
            }
        }
    }

    Component {
        id: progressComponent
        UsageBar {
            readonly property bool download: parent && parent.type === "download"
            rate: download ? processDelegate.downloadSpeed : processDelegate.uploadSpeed
            bandwidth: download ? TrafficShaperController.downloadBandwidth : TrafficShaperController.uploadBandwidth
            fillFrom: download ? "#261D38" : "#2F1D31"
            fillTo: download ? "#5B2085" : "#D81B60"
        }
    }
    Component {
        id: sliderComponentDownload
        LimitSlider {
            page: processDelegate.page
            rowIndex: processDelegate.index
            role: TrafficShaperModel.DownloadLimit
            globalLimit: TrafficShaperController.downloadLimit
            ownLimit: processDelegate.downloadLimit
            rate: processDelegate.downloadSpeed
            fillTo: "#5B2085"
        }
    }
    Component {
        id: sliderComponentUpload
        LimitSlider {
            page: processDelegate.page
            rowIndex: processDelegate.index
            role: TrafficShaperModel.UploadLimit
            globalLimit: TrafficShaperController.uploadLimit
            ownLimit: processDelegate.uploadLimit
            rate: processDelegate.uploadSpeed
            fillTo: "#80205E"
        }
    }

    // A direction's arrow, its bar or slider, and its rate; a blocked app moves nothing.
    component RateGroup: RowLayout {
        id: group
        property string glyph
        property color glyphColor
        property var speed: 0
        property Component cell
        property string type
        property var row

        visible: group.row.policy !== TrafficShaperModel.Block
        spacing: 8 * group.row.ratio
        Layout.alignment: Qt.AlignVCenter

        IconGlyph {
            name: group.glyph
            color: group.glyphColor
            pixelSize: 14 * group.row.ratio
        }
        Loader {
            objectName: group.type + "Loader"
            property string type: group.type
            sourceComponent: group.cell
            Layout.preferredWidth: 120 * group.row.ratio
            Layout.preferredHeight: 12 * group.row.ratio
        }
        Text {
            objectName: group.type + "ValueText"
            text: qsTr("%1 Mbps").arg(group.row.page.kbpsToMbps(group.speed))
            color: "#EBECED"
            font.family: main.textFont
            font.weight: Font.Medium
            font.pixelSize: 14 * group.row.ratio
            Layout.preferredWidth: 70 * group.row.ratio
        }
    }
}
