import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import CommunityServersModel
import quorvel

// One community server: its picture with the favourite heart, name and state, game, provider and
// website, and the way to its game page. The server being optimised glows green and offers
// "Configure" instead of "Optimize server". Everything shown follows the row; the card keeps only
// which of its server's pictures failed to load.
Item {
    id: card

    required property var model
    required property int index
    // The page's list, which keeps the favourite marks.
    required property var servers

    readonly property string defaultPicture: "qrc:/qt/qml/quorvel/content/assets/images/communityServers/default_server.png"
    readonly property string productLogo: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
    // The address that failed, with its server: another server or address loads again.
    property var failedPicture: ({ "id": -1, "url": "" })
    property var failedLogo: ({ "id": -1, "url": "" })

    readonly property string status: model.optimized ? "optimized" : model.online ? "available" : "unavailable"

    function shown(url, failed, fallback) {
        return url !== "" && !(failed.id === model.id && failed.url === url) ? url : fallback
    }

    function toggleFavorite() {
        const row = servers.index(index, 0)
        const favorite = servers.data(row, CommunityServersModel.Favorite)
        servers.setData(row, !favorite, CommunityServersModel.Favorite)
    }

    // The game page of the server's game with this server chosen; the page does the rest.
    function openGamePage(buttonStatus) {
        AppController.trackApp("click_cs_optimize_game", model.appId, {
                                   "server_name": model.name,
                                   "server_id": model.id,
                                   "button_status": buttonStatus
                               })
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                                 "appId": model.appId,
                                 "gameName": model.appName,
                                 "gameIcon": model.appIcon,
                                 "category": model.appCategory,
                                 "communityServerId": model.id
                             })
    }

    objectName: "serverCard_" + model.id
    width: 300
    height: 374

    Rectangle {
        id: blurredBorder
        objectName: "blurredBorder"
        color: "#22EBA3"
        radius: 8
        width: card.model.optimized ? card.width + 1 : 0
        height: card.model.optimized ? card.height + 1 : 0
        visible: card.model.optimized
    }

    // The glow beyond the card's edges; blurred only for the optimised server.
    FastBlur {
        id: blurBorderEffect
        objectName: "blurBorderEffect"
        anchors.fill: blurredBorder
        source: blurredBorder
        radius: blurredBorder.visible ? 32 : 0
        transparentBorder: true
        visible: blurredBorder.visible
    }

    Rectangle {
        id: content
        objectName: "cardContent"
        anchors.fill: parent
        color: "#111317"
        radius: 8
        border.width: blurredBorder.visible ? 1 : 0
        border.color: blurredBorder.visible ? "#22EBA3" : "transparent"

        ColumnLayout {
            id: textContainer
            anchors.fill: parent
            anchors.margins: 24
            spacing: 24

            Image {
                id: imgCard
                objectName: "imgCard"

                source: card.shown(card.model.image, card.failedPicture, card.defaultPicture)
                sourceSize: Qt.size(277, 144)
                fillMode: Image.PreserveAspectCrop
                clip: true
                Layout.fillWidth: true
                Layout.maximumWidth: 277
                Layout.preferredHeight: 144
                Layout.maximumHeight: 144
                Layout.alignment: Qt.AlignCenter

                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }

                onStatusChanged: {
                    if (status === Image.Error && source.toString() === card.model.image)
                        card.failedPicture = { "id": card.model.id, "url": card.model.image }
                }

                Rectangle {
                    id: mask
                    anchors.fill: parent
                    radius: 4
                    clip: true
                    visible: false
                    layer.enabled: true
                    layer.smooth: true
                }

                Rectangle {
                    objectName: "gradientOverlay"
                    anchors.fill: parent
                    opacity: 0.8
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0
                            color: Qt.rgba(0, 0, 0, 0)
                        }
                        GradientStop {
                            position: 1
                            color: "#000000"
                        }
                    }
                }

                IconGlyph {
                    id: favoritesIcon
                    objectName: "favoritesIcon"
                    name: card.model.favorite ? "heart" : "heartOutline"
                    pixelSize: 20
                    color: card.model.favorite ? "#F52929" : "#878D97"
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 10

                    MouseArea {
                        objectName: "favoritesIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.toggleFavorite()
                    }
                }
            }

            Column {
                spacing: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignCenter

                RowLayout {
                    width: parent.width

                    Text {
                        id: titleText
                        objectName: "titleText"
                        // The service's text, shown as it is.
                        textFormat: Text.PlainText
                        text: card.model.name
                        color: "#EBECED"
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: 16
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true

                        // Cut by the room beside the status tag, whatever its length: the whole
                        // name shows on hover.
                        readonly property bool isLong: truncated

                        MouseArea {
                            id: titleTextMouseArea
                            objectName: "titleTextMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: titleText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        QuorvelToolTip {
                            objectName: "titleToolTip"
                            title: titleText.text
                            textFormat: Text.PlainText
                            visible: titleTextMouseArea.containsMouse && titleText.isLong
                        }
                    }

                    StatusTag {
                        objectName: "statusTag"
                        status: card.status
                        Layout.alignment: Qt.AlignRight
                    }
                }

                Text {
                    id: gameName
                    objectName: "gameName"
                    textFormat: Text.PlainText
                    text: card.model.gameName
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14

                    IconGlyph {
                        objectName: "moreInfoIcon"
                        name: "info"
                        pixelSize: 16
                        color: "#313741"
                        visible: false
                        anchors.left: parent.right
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter

                        MouseArea {
                            id: mouseAreaMoreInfoButton
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }

                        QuorvelToolTip {
                            title: card.model.gameDescription
                            textFormat: Text.PlainText
                            visible: mouseAreaMoreInfoButton.containsMouse
                        }
                    }
                }
            }

            Row {
                spacing: 8

                Image {
                    id: providerLogo
                    objectName: "providerLogo"
                    height: 16
                    sourceSize.height: 16
                    fillMode: Image.PreserveAspectFit
                    anchors.verticalCenter: parent.verticalCenter
                    source: card.shown(card.model.providerImage, card.failedLogo, card.productLogo)

                    onStatusChanged: {
                        if (status === Image.Error && source.toString() === card.model.providerImage)
                            card.failedLogo = { "id": card.model.id, "url": card.model.providerImage }
                    }
                }

                Rectangle {
                    width: 1
                    height: 14
                    color: "#242933"
                    anchors.verticalCenter: parent.verticalCenter
                }

                Button {
                    id: websiteButton
                    objectName: "websiteButton"

                    readonly property color tint: hovered ? "#EBECED" : "#878D97"

                    height: 18
                    width: websiteButtonText.width + icon.width + 16
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0

                    background: Rectangle {
                        color: "transparent"
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    contentItem: RowLayout {
                        spacing: 4

                        Text {
                            id: websiteButtonText
                            objectName: "websiteButtonText"
                            text: qsTranslate("CommunityServers", "Official website")
                            color: websiteButton.tint
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 12
                            Layout.alignment: Qt.AlignCenter
                        }
                        IconGlyph {
                            id: icon
                            name: "externalLink"
                            pixelSize: 14
                            color: websiteButton.tint
                            Layout.alignment: Qt.AlignCenter
                        }
                    }

                    // The service's address goes through the controller, which opens only web
                    // addresses.
                    onClicked: {
                        if (card.model.website !== "")
                            AppController.openUrl(card.model.website)
                    }
                }
            }

            Button {
                id: optimizeRoutesButton
                objectName: "optimizeRoutesButton"

                visible: !card.model.optimized
                enabled: card.model.online
                Layout.fillWidth: true
                Layout.preferredHeight: 40

                readonly property color tint: enabled ? "#EBECED" : "#74777e"

                HoverHandler {
                    id: optimizeButtonHover
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    objectName: "optimizeButtonBackground"
                    radius: 4
                    color: !optimizeRoutesButton.enabled ? "#242933" : optimizeButtonHover.hovered ? "#EC4046" : "#F52929"
                    opacity: optimizeRoutesButton.enabled && optimizeRoutesButton.pressed ? 0.6 : 1

                    RowLayout {
                        anchors.centerIn: parent

                        Text {
                            text: qsTranslate("CommunityServers", "Optimize server")
                            color: optimizeRoutesButton.tint
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 16
                        }
                        IconGlyph {
                            name: "bolt"
                            pixelSize: 14
                            color: optimizeRoutesButton.tint
                        }
                    }
                }

                onClicked: card.openGamePage("optimize")
            }

            Button {
                id: configureRoutesButton
                objectName: "configureRoutesButton"

                visible: card.model.optimized
                Layout.fillWidth: true
                Layout.preferredHeight: 40

                HoverHandler {
                    id: configureButtonHover
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    objectName: "configureButtonBackground"
                    radius: 4
                    color: configureButtonHover.hovered ? "#242933" : "#191D24"
                    opacity: configureRoutesButton.enabled && configureRoutesButton.pressed ? 0.6 : 1
                }

                contentItem: Item {
                    Text {
                        id: configureRouteToolButtonText
                        text: qsTranslate("CommunityServers", "Configure")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 16
                        x: 80 - configureRoutesButton.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    IconGlyph {
                        name: "sliders"
                        pixelSize: 14
                        color: "#EBECED"
                        anchors.left: configureRouteToolButtonText.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: configureRouteToolButtonText.verticalCenter
                    }
                }

                onClicked: card.openGamePage("configure")
            }
        }
    }
}
