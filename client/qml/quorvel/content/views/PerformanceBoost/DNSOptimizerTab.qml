import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The DNS optimizer tab: every showing tests the candidate DNS servers for a few seconds and lists
// them ranked under the one in use, from where the user applies another or goes back to the
// system's own. The tab holds view state only; the optimizer keeps the servers and the results.
Item {
    id: dnsOptimizerTab
    objectName: "dnsOptimizerTab"

    property bool dnsAvailable: true
    property bool isTestingDns: false
    // Set just before the tab stops its test, so that the end report the stop sends is ignored.
    property bool wasCancelled: false
    property bool isReady: false

    readonly property var statusMap: ({
            "good": { "name": qsTr("Good"), "color": "#22EBA3" },
            "fair": { "name": qsTr("Fair"), "color": "#F2B84B" },
            "poor": { "name": qsTr("Poor"), "color": "#F26D6D" },
            "unresponsive": { "name": qsTr("Unresponsive"), "color": "#3B3F4A" },
            "notMeasured": { "name": qsTr("Not measured"), "color": "#555C68" }
        })
    // The optimizer's entry for the servers the system had before it changed anything: it has a
    // rank but no place of its own among the resolvers, so its badge shows none.
    readonly property string systemEntryName: "System"
    readonly property string notMeasuredDescription: qsTr("This DNS entry refers to the local/system DNS and may be cached, so its response time cannot be reliably measured.")

    implicitWidth: mainColumn.implicitWidth
    implicitHeight: isTestingDns ? initialStateLoader.height + dnsHeader.height : mainColumn.implicitHeight

    function dnsTooltipLine(label, value) {
        return "<b style='color:#878D97;'>" + label + ":</b> <span style='color:#878D97;'>" + value + "</span><br>"
    }
    function statusToString(statusEnum) {
        if (statusEnum === DnsOptimizer.Status.Good)
            return "good"
        if (statusEnum === DnsOptimizer.Status.Fair)
            return "fair"
        if (statusEnum === DnsOptimizer.Status.Poor)
            return "poor"
        if (statusEnum === DnsOptimizer.Status.Unresponsive)
            return "unresponsive"
        if (statusEnum === DnsOptimizer.Status.NotMeasured)
            return "notMeasured"
        return "unresponsive"
    }
    function isNotMeasured(statusEnum) {
        return statusEnum === DnsOptimizer.Status.NotMeasured
    }
    // What a server's row and the current block show of it.
    function rankText(server) {
        return server.name === systemEntryName ? "-" : String(server.index)
    }
    function addressText(server) {
        return server.secondaryIp ? server.primaryIp + " / " + server.secondaryIp : server.primaryIp
    }
    function responseText(server) {
        if (isNotMeasured(server.status))
            return qsTr("Not measured")
        if (server.responseTimeMs < 0)
            return "-"
        if (server.status === DnsOptimizer.Status.Unresponsive)
            return qsTr("Unresponsive")
        return qsTr("%1 ms").arg(server.responseTimeMs)
    }
    // The width a server's name may take in a first column of `columnWidth`: what the rank badge,
    // the addresses, the shown tags, the spacing and a gap before the second column leave.
    function nameRoom(columnWidth, addressWidth, tags) {
        let room = columnWidth - 40 - 16 - 16 - addressWidth - 16
        for (const tag of tags) {
            if (tag.visible)
                room -= tag.width + 16
        }
        return Math.max(0, room)
    }
    function startDnsTest() {
        if (!DnsOptimizer.available) {
            dnsAvailable = false
            return
        }
        isTestingDns = true
        DnsOptimizer.startTest()
    }
    function showDnsToast(eventType) {
        const notices = {
            "reset": [qsTr("Default system DNS applied!"),
                      qsTr("Your DNS settings have been reset to the system default."), "success", 5],
            "refresh": [qsTr("Refreshing DNS list..."), qsTr("Testing all DNS servers and updating their ranks."),
                        "info", 3],
            "fastestApplied": [qsTr("Fastest DNS applied!"),
                               qsTr("Your connection is now using the fastest DNS server available."), "success", 5],
            "dnsApplied": [qsTr("DNS applied!"), qsTr("Your connection is now using the selected DNS server."),
                           "success", 5],
            "error": [qsTr("Something went wrong!"),
                      qsTr("Unable to apply the DNS server. Please try again or contact support."), "error", 5]
        }
        if (!Object.prototype.hasOwnProperty.call(notices, eventType))
            return
        const notice = notices[eventType]
        main.showToast(notice[0], notice[2], notice[3], true, "", notice[1])
    }
    function cancelTest() {
        wasCancelled = true
        // The end report arrives inside this call.
        DnsOptimizer.stopTest()
        isTestingDns = false
    }

    onVisibleChanged: {
        if (visible) {
            wasCancelled = false
            DnsOptimizer.recheckAvailability()
            startDnsTest()
        } else if (isReady && isTestingDns) {
            cancelTest()
        }
    }
    Component.onCompleted: isReady = true
    Component.onDestruction: {
        if (isTestingDns) {
            wasCancelled = true
            DnsOptimizer.stopTest()
        }
    }

    Connections {
        target: DnsOptimizer
        function onTestFinished(success) {
            if (dnsOptimizerTab.wasCancelled) {
                dnsOptimizerTab.wasCancelled = false
                return
            }
            // Not this tab's test: another tab's (a page being replaced) stopped on its way out.
            if (!dnsOptimizerTab.isTestingDns)
                return
            dnsOptimizerTab.isTestingDns = false
            if (success) {
                dnsOptimizerTab.dnsAvailable = true
            } else {
                dnsOptimizerTab.dnsAvailable = false
                dnsOptimizerTab.showDnsToast("error")
            }
        }
        function onServerChanged(name, fastest) {
            if (!DnsOptimizer.optimizedServerInUse)
                dnsOptimizerTab.showDnsToast("reset")
            else if (fastest)
                dnsOptimizerTab.showDnsToast("fastestApplied")
            else
                dnsOptimizerTab.showDnsToast("dnsApplied")
        }
    }

    ColumnLayout {
        id: mainColumn
        anchors.fill: parent
        spacing: 24

        Rectangle {
            id: dnsHeader
            objectName: "dnsHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            visible: !ipv6OnlyEmptyState.visible
            color: "#111317"
            radius: 8

            RowLayout {
                id: headerRow
                anchors.fill: parent
                anchors.margins: 24
                spacing: 8

                Text {
                    objectName: "headerTitle"
                    text: qsTr("Rank DNS servers")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
                IconGlyph {
                    id: helpIcon
                    objectName: "helpIcon"
                    name: "question"
                    pixelSize: 16
                    color: helpIconHoverHandler.hovered ? "#555C68" : "#313741"

                    HoverHandler {
                        id: helpIconHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvelToolTip {
                        objectName: "helpToolTip"
                        title: qsTr("DNS response time")
                        description: qsTr("An efficient DNS speeds up address resolution, leading to faster and more stable connections.")
                        extraInfo: "<div style='line-height:20px;margin-top:20px'>"
                                   + dnsOptimizerTab.dnsTooltipLine(qsTr("Good"), qsTr("\u2264 50 ms"))
                                   + dnsOptimizerTab.dnsTooltipLine(qsTr("Fair"), qsTr("51\u2013100 ms"))
                                   + dnsOptimizerTab.dnsTooltipLine(qsTr("Poor"), qsTr("101\u2013200 ms"))
                                   + dnsOptimizerTab.dnsTooltipLine(qsTr("Unresponsive"), qsTr("> 200 ms or no reply"))
                                   + "</div>"
                        visible: helpIconHoverHandler.hovered
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    Layout.leftMargin: 8
                    color: "#232529"
                }
                Text {
                    objectName: "updateTimeText"
                    text: DnsOptimizer.testTimestamp > 0
                          ? qsTr("Updated at %1").arg(Scripts.formatTimestampWithLocale(DnsOptimizer.testTimestamp,
                                                                                         AppController.applicationLanguage))
                          : "-"
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                }
                Item {
                    Layout.fillWidth: true
                }
                RowLayout {
                    id: resetGroup
                    spacing: 16

                    Button {
                        id: refreshButton
                        objectName: "refreshButton"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: emptyState.visible
                                               ? runAgainText.implicitWidth + refreshIcon.implicitWidth + 48 : 52
                        enabled: !dnsOptimizerTab.isTestingDns
                        background: Rectangle {
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: refreshHH.hovered ? "#191D24" : "transparent"
                        }
                        contentItem: Item {
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 6
                                IconGlyph {
                                    id: refreshIcon
                                    name: "refresh"
                                    pixelSize: 14
                                    color: refreshButton.enabled ? "#EBECED" : "#313741"
                                    Layout.alignment: Qt.AlignHCenter
                                    Layout.leftMargin: emptyState.visible ? 6 : 0
                                }
                                Text {
                                    id: runAgainText
                                    objectName: "runAgainText"
                                    text: qsTr("Run test again")
                                    visible: emptyState.visible
                                    color: refreshButton.enabled ? "#EBECED" : "#313741"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.alignment: Qt.AlignHCenter
                                }
                            }
                        }
                        onClicked: {
                            dnsOptimizerTab.showDnsToast("refresh")
                            dnsOptimizerTab.startDnsTest()
                        }

                        HoverHandler {
                            id: refreshHH
                            enabled: refreshButton.enabled
                            cursorShape: Qt.PointingHandCursor
                        }
                        QuorvelToolTip {
                            objectName: "refreshToolTip"
                            title: qsTr("Update DNS analyses")
                            visible: refreshHH.hovered
                        }
                    }
                    Button {
                        id: resetButton
                        objectName: "resetButton"
                        Layout.preferredWidth: resetText.implicitWidth + 28
                        Layout.preferredHeight: 44
                        visible: !emptyState.visible
                        enabled: !dnsOptimizerTab.isTestingDns && DnsOptimizer.optimizedServerInUse
                        background: Rectangle {
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: resetHH.hovered ? "#191D24" : "transparent"
                        }
                        contentItem: Text {
                            id: resetText
                            text: qsTr("Reset system default")
                            color: resetButton.enabled ? "#EBECED" : "#313741"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        onClicked: DnsOptimizer.resetWindowsDefault()

                        HoverHandler {
                            id: resetHH
                            enabled: resetButton.enabled
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }

        Loader {
            id: initialStateLoader
            objectName: "initialStateLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 430
            active: dnsOptimizerTab.isTestingDns
            visible: active
            sourceComponent: Rectangle {
                objectName: "progressCard"
                color: "#111317"
                radius: 8

                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 16

                    Item {
                        id: spinner
                        objectName: "spinner"
                        property int step: 0
                        readonly property int totalSteps: 9
                        readonly property real angleStep: 360 / totalSteps
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: 24

                        Timer {
                            interval: 100
                            repeat: true
                            running: Showing.seen(spinner.visible, spinner.Window.visibility)
                            onTriggered: {
                                spinner.step = (spinner.step + 1) % spinner.totalSteps
                                spinnerImage.rotation = spinner.step * spinner.angleStep
                            }
                        }
                        Image {
                            id: spinnerImage
                            objectName: "spinnerImage"
                            source: "qrc:/qt/qml/quorvel/content/assets/images/spinner-dots.png"
                            width: 50
                            height: 50
                            smooth: true
                            transformOrigin: Item.Center
                            anchors.centerIn: parent
                        }
                    }
                    Text {
                        text: qsTr("Testing DNS servers")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        Layout.alignment: Qt.AlignHCenter
                    }
                    Text {
                        text: qsTr("This will only take a few seconds...")
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        Layout.alignment: Qt.AlignHCenter
                    }
                }
            }
        }

        Rectangle {
            id: emptyState
            objectName: "emptyState"
            Layout.fillWidth: true
            Layout.preferredHeight: 402 * main.resizeAspectRatio
            visible: !dnsOptimizerTab.isTestingDns && !dnsOptimizerTab.dnsAvailable && DnsOptimizer.available
            color: "#111317"
            radius: 8
            clip: true

            EmptyStateComponent {
                objectName: "emptyStateContent"
                width: parent.width
                anchors.centerIn: parent
                iconSource: "circleXmark"
                noResultText: qsTr("Unable to complete the DNS test.")
                textNotFound: qsTr("Something interrupted the automatic analysis.")
                auxTextNotFound: qsTr("<a href='#'>Try again</a> or come back later.")
                onLinkActivatedAction: dnsOptimizerTab.startDnsTest()
            }
        }

        Rectangle {
            id: ipv6OnlyEmptyState
            objectName: "ipv6OnlyEmptyState"
            // Without systemd-resolved the optimizer cannot set a link's servers, whatever the network.
            // Read again with each change of availability; the reason has no change signal of its own.
            readonly property bool needsResolved: !DnsOptimizer.available
                                                  && DnsOptimizer.unavailableReason() === "no-resolved"
            Layout.fillWidth: true
            Layout.preferredHeight: 520 * main.resizeAspectRatio
            visible: !dnsOptimizerTab.isTestingDns && !DnsOptimizer.available
            color: "#111317"
            radius: 8
            clip: true

            EmptyStateComponent {
                objectName: "ipv6OnlyEmptyStateContent"
                width: parent.width
                anchors.centerIn: parent
                iconSource: "ban"
                noResultText: ipv6OnlyEmptyState.needsResolved
                              ? qsTr("DNS Optimizer needs systemd-resolved")
                              : qsTr("DNS Optimizer is not supported on IPv6-only networks")
                textNotFound: ipv6OnlyEmptyState.needsResolved
                              ? qsTr("Start the systemd-resolved service to use it.")
                              : qsTr("Connect or configure your network to use IPv4 to enable it.")
                auxTextNotFound: ""
            }
        }

        ColumnLayout {
            id: listContainer
            objectName: "listContainer"
            Layout.fillWidth: true
            Layout.preferredHeight: dnsListView.contentHeight + 90
            Layout.bottomMargin: 36
            spacing: 24
            visible: !dnsOptimizerTab.isTestingDns && dnsOptimizerTab.dnsAvailable

            Rectangle {
                id: currentDnsBlock
                objectName: "currentDnsBlock"
                readonly property var server: DnsOptimizer.currentServer
                readonly property bool compact: main.resizeAspectRatio < 1
                Layout.fillWidth: true
                Layout.preferredHeight: 76
                color: "#111317"
                radius: 8

                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 16
                    anchors.bottomMargin: 16
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    spacing: 0

                    Row {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 0

                        Row {
                            id: currentRow1
                            objectName: "currentRow1"
                            width: currentDnsBlock.compact ? 470 : 570
                            spacing: 16
                            anchors.verticalCenter: parent.verticalCenter

                            Rectangle {
                                width: 40
                                height: 40
                                radius: 12
                                color: "transparent"
                                border.width: 1
                                border.color: "#242933"
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    objectName: "currentRankText"
                                    anchors.centerIn: parent
                                    text: dnsOptimizerTab.rankText(currentDnsBlock.server)
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 16
                                    font.weight: Font.DemiBold
                                }
                            }
                            Text {
                                objectName: "currentNameText"
                                text: currentDnsBlock.server.name
                                textFormat: Text.PlainText
                                width: Math.min(implicitWidth, dnsOptimizerTab.nameRoom(
                                                    parent.width, currentIpText.width, [currentTag, currentFastestTag]))
                                elide: Text.ElideRight
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                id: currentIpText
                                objectName: "currentIpText"
                                text: dnsOptimizerTab.addressText(currentDnsBlock.server)
                                textFormat: Text.PlainText
                                width: Math.min(implicitWidth, currentDnsBlock.compact
                                                ? (currentDnsBlock.server.isFastest ? 130 : 180) : 207)
                                elide: Text.ElideRight
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Item {
                                id: currentTag
                                objectName: "currentTag"
                                height: 24
                                width: currentTagText.implicitWidth + currentTagIcon.implicitWidth + 32
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    anchors.fill: parent
                                    color: "#FFFFFF"
                                    opacity: 0.1
                                    radius: 4
                                }
                                RowLayout {
                                    anchors.centerIn: parent
                                    spacing: 8
                                    IconGlyph {
                                        id: currentTagIcon
                                        name: "thumbtack"
                                        pixelSize: 12
                                        color: "#EBECED"
                                    }
                                    Text {
                                        id: currentTagText
                                        text: qsTr("Current")
                                        color: "#EBECED"
                                        font.family: main.textFont
                                        font.pixelSize: 12
                                    }
                                }
                            }
                            Item {
                                id: currentFastestTag
                                objectName: "currentFastestTag"
                                height: 24
                                width: fastestText.implicitWidth + fastestIcon.implicitWidth + 32
                                visible: currentDnsBlock.server.isFastest
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    anchors.fill: parent
                                    color: "#22EBA3"
                                    opacity: 0.1
                                    radius: 4
                                }
                                RowLayout {
                                    anchors.centerIn: parent
                                    spacing: 8
                                    IconGlyph {
                                        id: fastestIcon
                                        name: "bolt"
                                        pixelSize: 12
                                        color: "#22EBA3"
                                    }
                                    Text {
                                        id: fastestText
                                        text: qsTr("Fastest")
                                        color: "#22EBA3"
                                        font.family: main.textFont
                                        font.pixelSize: 12
                                    }
                                }
                            }
                        }
                        Row {
                            id: currentRow2
                            objectName: "currentRow2"
                            width: currentDnsBlock.compact ? 220 : 470
                            spacing: 12
                            anchors.verticalCenter: parent.verticalCenter

                            Text {
                                text: qsTr("Avg. response")
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 14
                            }
                            Rectangle {
                                width: 1
                                height: 18
                                color: "#242933"
                            }
                            Rectangle {
                                objectName: "currentStatusDot"
                                width: 8
                                height: 8
                                radius: 4
                                color: dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(
                                                                     currentDnsBlock.server.status)].color
                                anchors.verticalCenter: parent.verticalCenter
                                HoverHandler {
                                    id: statusCurrentHoverHandler
                                    cursorShape: Qt.PointingHandCursor
                                }
                                QuorvelToolTip {
                                    objectName: "currentStatusToolTip"
                                    title: dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(
                                                                         currentDnsBlock.server.status)].name
                                    description: dnsOptimizerTab.isNotMeasured(currentDnsBlock.server.status)
                                                 ? dnsOptimizerTab.notMeasuredDescription : ""
                                    visible: statusCurrentHoverHandler.hovered
                                }
                            }
                            Text {
                                objectName: "currentResponseText"
                                text: dnsOptimizerTab.responseText(currentDnsBlock.server)
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: listBackgroundLayer
                objectName: "listBackgroundLayer"
                Layout.fillWidth: true
                Layout.preferredHeight: dnsListView.contentHeight + 12
                color: "#111317"
                radius: 8

                ListView {
                    id: dnsListView
                    objectName: "dnsListView"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: contentHeight
                    model: DnsOptimizer.servers
                    spacing: 8
                    interactive: false
                    clip: true
                    delegate: Rectangle {
                        id: delegateRoot
                        objectName: "dnsServerRow_" + rowIndex
                        required property var modelData
                        required property int index
                        readonly property var srv: modelData
                        readonly property int rowIndex: index
                        readonly property bool isCurrent: srv.index === DnsOptimizer.currentServer.index
                        readonly property bool compact: main.resizeAspectRatio < 1
                        readonly property bool choosable: srv.status !== DnsOptimizer.Status.Unresponsive
                                                          && !dnsOptimizerTab.isNotMeasured(srv.status)

                        width: ListView.view ? ListView.view.width : 0
                        height: 76
                        radius: 8
                        color: isCurrent ? "#111317" : "transparent"

                        RowLayout {
                            anchors.fill: parent
                            anchors.topMargin: 16
                            anchors.bottomMargin: 24
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            spacing: 0

                            Row {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                spacing: 0

                                Row {
                                    objectName: "row1"
                                    width: delegateRoot.compact ? 470 : 570
                                    spacing: 16
                                    anchors.verticalCenter: parent.verticalCenter

                                    Rectangle {
                                        width: 40
                                        height: 40
                                        radius: 12
                                        color: "transparent"
                                        border.width: 1
                                        border.color: "#242933"
                                        anchors.verticalCenter: parent.verticalCenter
                                        Text {
                                            objectName: "rankText"
                                            anchors.centerIn: parent
                                            text: dnsOptimizerTab.rankText(delegateRoot.srv)
                                            color: "#EBECED"
                                            font.family: main.textFont
                                            font.pixelSize: 16
                                            font.weight: Font.DemiBold
                                        }
                                    }
                                    Text {
                                        objectName: "nameText"
                                        text: delegateRoot.srv.name
                                        textFormat: Text.PlainText
                                        // A long name gives way before it runs into the second column.
                                        width: Math.min(implicitWidth, dnsOptimizerTab.nameRoom(
                                                            parent.width, ipText.width, [rowCurrentTag, rowFastestTag]))
                                        elide: Text.ElideRight
                                        color: "#EBECED"
                                        font.family: main.textFont
                                        font.pixelSize: 14
                                        font.weight: Font.DemiBold
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Text {
                                        id: ipText
                                        objectName: "ipText"
                                        text: dnsOptimizerTab.addressText(delegateRoot.srv)
                                        textFormat: Text.PlainText
                                        width: Math.min(implicitWidth, delegateRoot.compact ? 180 : 207)
                                        elide: Text.ElideRight
                                        clip: true
                                        color: "#878D97"
                                        font.family: main.textFont
                                        font.pixelSize: 14
                                        anchors.verticalCenter: parent.verticalCenter

                                        HoverHandler {
                                            id: ipHoverHandler
                                            enabled: ipText.truncated
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                        QuorvelToolTip {
                                            objectName: "ipToolTip"
                                            title: ipText.text
                                            textFormat: Text.PlainText
                                            visible: ipText.truncated && ipHoverHandler.hovered
                                        }
                                    }
                                    Item {
                                        id: rowCurrentTag
                                        objectName: "currentTag"
                                        visible: delegateRoot.isCurrent
                                        height: 24
                                        width: tagText.implicitWidth + tagIcon.implicitWidth + 32
                                        anchors.verticalCenter: parent.verticalCenter
                                        Rectangle {
                                            anchors.fill: parent
                                            color: "#FFFFFF"
                                            opacity: 0.1
                                            radius: 4
                                        }
                                        RowLayout {
                                            anchors.centerIn: parent
                                            spacing: 8
                                            IconGlyph {
                                                id: tagIcon
                                                name: "thumbtack"
                                                pixelSize: 12
                                                color: "#EBECED"
                                            }
                                            Text {
                                                id: tagText
                                                text: qsTr("Current")
                                                color: "#EBECED"
                                                font.family: main.textFont
                                                font.pixelSize: 12
                                            }
                                        }
                                    }
                                    Item {
                                        id: rowFastestTag
                                        objectName: "fastestTag"
                                        visible: delegateRoot.srv.isFastest
                                        height: 24
                                        width: tagTextFastest.implicitWidth + tagIconFastest.implicitWidth + 32
                                        anchors.verticalCenter: parent.verticalCenter
                                        Rectangle {
                                            anchors.fill: parent
                                            color: "#22EBA3"
                                            opacity: 0.1
                                            radius: 4
                                        }
                                        RowLayout {
                                            anchors.centerIn: parent
                                            spacing: 8
                                            IconGlyph {
                                                id: tagIconFastest
                                                name: "bolt"
                                                pixelSize: 12
                                                color: "#22EBA3"
                                            }
                                            Text {
                                                id: tagTextFastest
                                                text: qsTr("Fastest")
                                                color: "#22EBA3"
                                                font.family: main.textFont
                                                font.pixelSize: 12
                                            }
                                        }
                                    }
                                }
                                Row {
                                    objectName: "row2"
                                    width: delegateRoot.compact ? 220 : 470
                                    spacing: 12
                                    anchors.verticalCenter: parent.verticalCenter

                                    Text {
                                        text: qsTr("Avg. response")
                                        color: "#878D97"
                                        font.family: main.textFont
                                        font.pixelSize: 14
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Rectangle {
                                        width: 1
                                        height: 18
                                        color: "#242933"
                                    }
                                    Rectangle {
                                        objectName: "statusDot"
                                        width: 8
                                        height: 8
                                        radius: 4
                                        color: dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(
                                                                             delegateRoot.srv.status)].color
                                        anchors.verticalCenter: parent.verticalCenter
                                        HoverHandler {
                                            id: statusHoverHandler
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                        QuorvelToolTip {
                                            objectName: "statusToolTip"
                                            title: dnsOptimizerTab.statusMap[dnsOptimizerTab.statusToString(
                                                                                 delegateRoot.srv.status)].name
                                            description: dnsOptimizerTab.isNotMeasured(delegateRoot.srv.status)
                                                         ? dnsOptimizerTab.notMeasuredDescription : ""
                                            visible: statusHoverHandler.hovered
                                        }
                                    }
                                    Text {
                                        objectName: "responseText"
                                        text: dnsOptimizerTab.responseText(delegateRoot.srv)
                                        color: "#EBECED"
                                        font.family: main.textFont
                                        font.pixelSize: 14
                                        font.weight: Font.Bold
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                }
                                Item {
                                    width: chooseButton.width
                                    visible: !chooseButton.visible
                                }
                            }
                            Button {
                                id: chooseButton
                                objectName: "chooseButton"
                                visible: !delegateRoot.isCurrent
                                enabled: delegateRoot.choosable
                                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                                Layout.preferredHeight: 44
                                Layout.preferredWidth: chooseButtonText.implicitWidth + fastestIcon.implicitWidth
                                                       + (delegateRoot.srv.isFastest ? 48 : 28)
                                contentItem: Item {}
                                background: Rectangle {
                                    id: buttonBg
                                    objectName: "buttonBg"
                                    radius: 4
                                    border.width: 0
                                    color: !chooseButton.enabled ? "#191D24"
                                         : delegateRoot.srv.isFastest ? (hoverHandler.hovered ? "#EC4046" : "#F52929")
                                         : hoverHandler.hovered ? "#242933" : "#191D24"
                                    opacity: chooseButton.pressed && chooseButton.enabled ? 0.6 : 1

                                    Text {
                                        id: chooseButtonText
                                        objectName: "chooseButtonText"
                                        text: delegateRoot.srv.isFastest ? qsTr("Choose fastest") : qsTr("Choose")
                                        color: chooseButton.enabled ? "#EBECED" : "#313741"
                                        font.family: main.textFont
                                        font.pixelSize: 14
                                        font.weight: Font.DemiBold
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        x: delegateRoot.srv.isFastest ? fastestIcon.implicitWidth + 34
                                                                      : (parent.width - width) / 2
                                        anchors.verticalCenter: parent.verticalCenter

                                        IconGlyph {
                                            objectName: "fastestIconChoose"
                                            name: "bolt"
                                            pixelSize: 16
                                            color: "#EBECED"
                                            visible: delegateRoot.srv.isFastest
                                            anchors.right: parent.left
                                            anchors.rightMargin: 14
                                            anchors.top: parent.top
                                            anchors.topMargin: 1
                                        }
                                    }
                                }
                                onClicked: {
                                    if (!delegateRoot.choosable)
                                        return
                                    if (!DnsOptimizer.setServer(delegateRoot.srv.index))
                                        dnsOptimizerTab.showDnsToast("error")
                                }

                                HoverHandler {
                                    id: hoverHandler
                                    enabled: chooseButton.enabled
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }
                        Rectangle {
                            objectName: "divider"
                            height: 1
                            color: "#191D24"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            visible: delegateRoot.rowIndex < dnsListView.count - 1
                        }
                    }
                }
            }
        }
    }
}
