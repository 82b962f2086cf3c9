import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import quorvel
import "../../Casing.js" as Casing

// The routes of one game drawn as rows: the player's side, the relay servers of each route, the
// destination server, the lines between them and the ping of every leg. One stroked path draws
// every route line, bending at both ends towards the middle row, where the origin, the
// destination and the trunk lines show. Every row item covers the whole shape and places its
// content at absolute positions from its row number. The host gives the size through the shape's
// parent and the route list through `model`; a new list rebuilds the rows and the path.
Shape {
    id: shapeElement

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property var model
    // Raised while some route of the list passes two relay servers: the wider shared geometry.
    property bool isMultiBridge: false

    readonly property real ratio: main.resizeAspectRatio
    readonly property real parentWidth: parent ? parent.width : 0
    readonly property real parentHeight: parent ? parent.height : 0

    function isMultiBridgeRecord(record) {
        return !!record && typeof record.bs2Name === "string" && record.bs2Name !== ""
    }
    function field(record, name) {
        const value = record ? record[name] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    implicitHeight: 275
    implicitWidth: 1.6 * parentWidth

    Repeater {
        id: rowsRepeater
        objectName: "rowsRepeater"
        model: shapeElement.model

        delegate: Item {
            id: repeaterItem

            required property int index
            required property var modelData

            readonly property real lineLevel: shapePath.startY + shapePath.ySpacing * index
            readonly property bool isMiddleRow: index === Math.floor(shapePath.half)
            property real positionSideBoxes: shapePath.isEven ? 1.3 : 0.6
            property real centerPositionSideBoxes: lineLevel - invisibleRect.height * positionSideBoxes
            property bool isMultiBridge: shapeElement.isMultiBridgeRecord(modelData)

            function raiseDiagramFlag() {
                if (isMultiBridge)
                    shapeElement.isMultiBridge = true
            }

            objectName: "repeaterItem" + index
            width: shapeElement.width
            height: 1.75 * shapeElement.height

            onIsMultiBridgeChanged: raiseDiagramFlag()
            Component.onCompleted: raiseDiagramFlag()

            // The player: a picture on a green disc and the user's location under it.
            Rectangle {
                id: rectOriginInfo
                objectName: "rectOriginInfo"
                z: 3
                width: 0.15 * repeaterItem.width
                height: repeaterItem.height
                anchors.right: rectMiddleLine.left
                anchors.rightMargin: -0.3 * width
                color: "transparent"

                Rectangle {
                    id: rectImage
                    objectName: "rectImage"
                    visible: repeaterItem.isMiddleRow
                    y: 1.1 * repeaterItem.centerPositionSideBoxes
                    width: 70 * shapeElement.ratio
                    height: width
                    radius: 40 * shapeElement.ratio
                    color: "#4EEFB5"

                    Image {
                        anchors.fill: parent
                        anchors.margins: 1
                        source: "qrc:/qt/qml/quorvel/content/assets/images/profile-pic-diagram.png"
                    }
                }

                Label {
                    objectName: "labelInitialPoint"
                    visible: repeaterItem.isMiddleRow
                    anchors.top: rectImage.bottom
                    anchors.topMargin: 15 * shapeElement.ratio
                    anchors.horizontalCenter: rectImage.horizontalCenter
                    width: shapeElement.isMultiBridge ? (main.sidebarState === "open" ? 80 : 135 * shapeElement.ratio)
                                                      : (main.sidebarState === "open" ? 190 : 170)
                    text: GamePageController.userLocation
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: Math.max(14 * shapeElement.ratio, 12)
                    font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // Where every route leads: the final server's card, a short separator and the game.
            Rectangle {
                id: rectDestinyTransparent
                objectName: "rectDestinyTransparent"
                z: 3
                width: 0.1 * repeaterItem.width
                height: 0.2 * repeaterItem.height
                anchors.left: rectMiddleLine.right
                anchors.leftMargin: (shapeElement.isMultiBridge ? 2.7 : 0.4) * width
                color: "transparent"
                radius: 4

                Rectangle {
                    id: rectDestiny
                    objectName: "rectDestiny"
                    visible: repeaterItem.isMiddleRow
                    y: repeaterItem.centerPositionSideBoxes
                    width: 148 * shapeElement.ratio
                    height: 78 * shapeElement.ratio
                    color: "#191d24"
                    radius: 4

                    Rectangle {
                        id: namePanel
                        anchors.top: rectDestiny.top
                        anchors.left: rectDestiny.left
                        anchors.right: rectDestiny.right
                        anchors.margins: 2
                        height: rectDestiny.height / 2
                        color: "#111317"
                        radius: 4

                        RowLayout {
                            anchors.centerIn: namePanel
                            width: namePanel.width
                            height: namePanel.height / 2

                            Text {
                                objectName: "destinyNameText"
                                text: GamePageController.automaticFs ? qsTr("Auto") : GamePageController.fsName
                                textFormat: Text.PlainText
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: Math.max(14 * shapeElement.ratio, 12)
                                font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                                Layout.leftMargin: 8
                            }

                            Text {
                                objectName: "destinyContinentText"
                                text: GamePageController.automaticFs ? "" : GamePageController.fsContinent
                                textFormat: Text.PlainText
                                color: "#555C68"
                                font.family: main.textFont
                                font.pixelSize: 12
                                font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
                                horizontalAlignment: Text.AlignRight
                                elide: Text.ElideRight
                                Layout.preferredWidth: parent.width / 6
                                Layout.rightMargin: 2
                            }
                        }
                    }

                    RowLayout {
                        anchors.bottom: rectDestiny.bottom
                        width: rectDestiny.width
                        height: rectDestiny.height / 2

                        Text {
                            text: qsTr("Destination")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: Math.max(14 * shapeElement.ratio, 12)
                            font.capitalization: Casing.capitalizes(text) ? Font.Capitalize : Font.MixedCase
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Layout.leftMargin: 15 * shapeElement.ratio
                        }

                        Text {
                            text: Icons.glyph("server")
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(14 * shapeElement.ratio, 10)
                            horizontalAlignment: Text.AlignRight
                            Layout.rightMargin: 5
                        }
                    }
                }

                Rectangle {
                    id: rectangleSeparatorDestinyGamePicture
                    objectName: "rectangleSeparatorDestinyGamePicture"
                    visible: repeaterItem.isMiddleRow
                    y: rectDestiny.y + rectDestiny.height / 2
                    anchors.left: rectDestiny.right
                    anchors.leftMargin: 1.8 * width
                    width: 0.1 * rectDestinyTransparent.width
                    height: 2
                    color: "#313741"

                    Repeater {
                        model: 2

                        DiagramShapeDot {
                            required property int index

                            width: 15 * shapeElement.ratio
                            height: width
                            radius: 50 * shapeElement.ratio
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: index === 0 ? parent.right : undefined
                            anchors.right: index === 1 ? parent.left : undefined
                        }
                    }
                }

                Rectangle {
                    objectName: "gameIconFrame"
                    visible: repeaterItem.isMiddleRow
                    y: repeaterItem.centerPositionSideBoxes
                    anchors.left: rectangleSeparatorDestinyGamePicture.right
                    anchors.leftMargin: 0.3 * width
                    width: 76 * shapeElement.ratio
                    height: 72 * shapeElement.ratio
                    color: "#313741"
                    radius: 4
                    border.width: 2
                    border.color: "#242933"

                    Rectangle {
                        id: iconPanel
                        anchors.fill: parent
                        anchors.margins: 5
                        color: "#212630"
                        radius: 4

                        AppIcon {
                            objectName: "gameImageDestiny"
                            anchors.centerIn: iconPanel
                            width: iconPanel.width
                            height: iconPanel.height
                            iconSource: shapeElement.gameIcon
                        }
                    }
                }
            }

            // The trunk: a straight piece at the middle and, at each side, a vertical run with a
            // rounded stub, drawn by covering all but two sides of a bordered rectangle.
            Rectangle {
                id: rectMiddleLine
                objectName: "rectMiddleLine"
                visible: repeaterItem.isMiddleRow
                x: shapePath.startXPosition - 0.2 * repeaterItem.width
                y: repeaterItem.lineLevel - height * 0.5
                width: 0.46 * repeaterItem.width
                height: 2
                color: shapePath.isEven ? "transparent" : "#313741"
            }

            Item {
                id: curveGeometry
                readonly property real pieceHeight: Math.max(
                    0, shapePath.isEven ? shapePath.ySpacing * 0.5 * repeaterItem.index
                                          + shapePath.ySpacing * 0.5 * (repeaterItem.index - 1)
                                        : shapePath.ySpacing * 0.98 * repeaterItem.index)
                readonly property real trunkOffset: (shapePath.isEven ? 57 : 3) * shapeElement.ratio
                readonly property real rightInset: (shapeElement.isMultiBridge ? 0.123 : 0.127) * shapeElement.width
            }

            Rectangle {
                id: leftBottomCurveLine
                objectName: "leftBottomCurveLine"
                visible: repeaterItem.isMiddleRow
                z: 2
                width: 0.056 * repeaterItem.width
                height: curveGeometry.pieceHeight
                anchors.left: repeaterItem.left
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: -curveGeometry.trunkOffset
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                DiagramShapeDot {
                    objectName: "leftConnectionDot"
                    z: 2
                    anchors.left: parent.left
                    anchors.leftMargin: repeaterItem.index === 0 ? 20 : 0
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -9
                    width: 15 * shapeElement.ratio
                    height: width
                    radius: 50 * shapeElement.ratio
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    width: 1.5 * parent.width
                    height: parent.height
                    radius: 15
                    color: "#111317"
                }
            }

            Rectangle {
                id: leftTopCurveLine
                objectName: "leftTopCurveLine"
                visible: repeaterItem.isMiddleRow
                width: 0.056 * repeaterItem.width
                height: curveGeometry.pieceHeight
                anchors.left: repeaterItem.left
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -3 * shapeElement.ratio
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    width: 1.5 * parent.width
                    height: parent.height
                    radius: 15
                    color: "#111317"
                }
            }

            Rectangle {
                id: rigthBottomCurveLine
                objectName: "rigthBottomCurveLine"
                visible: repeaterItem.isMiddleRow
                z: 2
                width: 0.03 * repeaterItem.width
                height: curveGeometry.pieceHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: curveGeometry.rightInset
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: -curveGeometry.trunkOffset
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                DiagramShapeDot {
                    objectName: "rightConnectionDot"
                    z: 3
                    anchors.right: parent.right
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -9 * shapeElement.ratio
                    width: 15 * shapeElement.ratio
                    height: width
                    radius: 50 * shapeElement.ratio
                    inset: 3 * shapeElement.ratio
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.left: parent.left
                    anchors.leftMargin: 2
                    width: 1.5 * parent.width
                    height: parent.height
                    radius: 15
                    color: "#111317"
                }
            }

            Rectangle {
                id: rigthTopCurveLine
                objectName: "rigthTopCurveLine"
                visible: repeaterItem.isMiddleRow
                width: 0.03 * repeaterItem.width
                height: curveGeometry.pieceHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: curveGeometry.rightInset
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -3 * shapeElement.ratio
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    anchors.left: parent.left
                    anchors.leftMargin: 2
                    width: 1.5 * parent.width
                    height: parent.height
                    radius: 15
                    color: "#111317"
                }
            }

            // The relay servers of the route, centred on its line; filled on a two-relay row so
            // that the path does not show through between the boxes.
            Rectangle {
                id: invisibleRect
                objectName: "invisibleRect"
                x: shapePath.startXPosition - 50
                y: repeaterItem.lineLevel - 0.5 * height
                width: (shapeElement.isMultiBridge ? 2 : 0.9) * shapePath.startXPosition
                height: 78 * shapeElement.ratio
                color: repeaterItem.isMultiBridge ? "#111317" : "transparent"

                RowLayout {
                    id: relayRow
                    anchors.horizontalCenter: invisibleRect.horizontalCenter
                    width: invisibleRect.width / 1.1
                    height: invisibleRect.height
                    spacing: 5

                    DiagramShapeRelayBox {
                        id: mainlyRec
                        objectName: "mainlyRec"
                        serverName: shapeElement.field(repeaterItem.modelData, "bsName")
                        serverRegion: shapeElement.field(repeaterItem.modelData, "bsRegion")
                        serverRoute: shapeElement.field(repeaterItem.modelData, "bsRoute")
                        logoBadgeSize: 20 * shapeElement.ratio
                        nameSize: Math.max(14 * shapeElement.ratio, 12)
                        regionSize: Math.max(12 * shapeElement.ratio, 10)
                        routeSize: Math.max(14 * shapeElement.ratio, 12)
                        Layout.preferredWidth: 148 * shapeElement.ratio
                        Layout.preferredHeight: relayRow.height
                        Layout.alignment: Qt.AlignCenter

                        // On a one-relay row: gaps either side of the box, each ending in a dot.
                        Repeater {
                            model: 2

                            Rectangle {
                                required property int index

                                objectName: "connectorStrip" + index
                                visible: !repeaterItem.isMultiBridge
                                width: 0.15 * mainlyRec.width
                                height: mainlyRec.height
                                color: "#111317"
                                anchors.right: index === 0 ? mainlyRec.left : undefined
                                anchors.left: index === 1 ? mainlyRec.right : undefined

                                DiagramShapeDot {
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.index === 0 ? parent.left : undefined
                                    anchors.left: parent.index === 1 ? parent.right : undefined
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: pingMiddleBridge
                        objectName: "pingMiddleBridge"
                        visible: repeaterItem.isMultiBridge
                        color: "transparent"
                        radius: 4
                        Layout.preferredWidth: 0.25 * relayRow.width
                        Layout.preferredHeight: mainlyRec.height
                        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter

                        Rectangle {
                            id: middleLineBridge
                            anchors.centerIn: pingMiddleBridge
                            width: pingMiddleBridge.width
                            height: 2
                            color: "#313741"

                            Rectangle {
                                anchors.centerIn: middleLineBridge
                                width: 60 * shapeElement.ratio
                                height: 0.4 * pingMiddleBridge.height
                                radius: 6
                                color: "#111317"
                                border.width: 2
                                border.color: "#313741"

                                Text {
                                    objectName: "middlePingText"
                                    anchors.centerIn: parent
                                    text: shapeElement.field(repeaterItem.modelData, "bs2Ping")
                                    textFormat: Text.PlainText
                                    color: "#C6C8CB"
                                    font.family: main.textFont
                                    font.pixelSize: 14
                                    wrapMode: Text.WordWrap
                                }
                            }

                            Repeater {
                                model: 2

                                DiagramShapeDot {
                                    required property int index

                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.left: index === 0 ? parent.left : undefined
                                    anchors.right: index === 1 ? parent.right : undefined
                                }
                            }
                        }
                    }

                    DiagramShapeRelayBox {
                        id: bridgeRec
                        objectName: "bridgeRec"
                        visible: repeaterItem.isMultiBridge
                        serverName: shapeElement.field(repeaterItem.modelData, "bs2Name")
                        serverRegion: shapeElement.field(repeaterItem.modelData, "bs2Region")
                        serverRoute: shapeElement.field(repeaterItem.modelData, "bs2Route")
                        Layout.preferredWidth: mainlyRec.width
                        Layout.preferredHeight: mainlyRec.height
                        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    }
                }
            }

            DiagramShapePingLabel {
                objectName: "pingLeftSide"
                ping: shapeElement.field(repeaterItem.modelData, "bsPing")
                rowHeight: repeaterItem.height
                y: repeaterItem.lineLevel - height / 2
                anchors.right: invisibleRect.left
                anchors.rightMargin: 0.03 * repeaterItem.width
                showDot: repeaterItem.isMultiBridge
                dotAfter: true
                dotMargin: 0.09 * shapePath.startXPosition
            }

            DiagramShapePingLabel {
                objectName: "pingRightSide"
                ping: shapeElement.field(repeaterItem.modelData, "fsPing")
                rowHeight: repeaterItem.height
                y: repeaterItem.lineLevel - height / 2
                anchors.left: invisibleRect.right
                anchors.leftMargin: 15
                showDot: repeaterItem.isMultiBridge
                dotAfter: false
                dotMargin: 0.03 * shapePath.startXPosition
            }
        }
    }

    Component {
        id: pathLineComponent
        PathLine {}
    }
    Component {
        id: pathMoveComponent
        PathMove {}
    }
    Component {
        id: pathQuadComponent
        PathQuad {}
    }

    ShapePath {
        id: shapePath
        objectName: "shapePath"

        property var model: shapeElement.model
        property real repeaterCount: model ? model.length : 0
        property bool isEven: repeaterCount % 2 === 0
        property real half: 0.5 * repeaterCount
        property real customSize: 0.02 * shapeElement.parentWidth
        property real startXPosition: 0.35 * shapeElement.parentWidth
        property real ySpacing: 110 * shapeElement.ratio
        property bool isMultiBridge: false
        // The list the elements of the last build came from, so that it is built once.
        property var builtModel: null

        // How far row i's ends bend towards the middle row (down is positive), and the control
        // offsets of its two end curves.
        function bend(i) {
            const c = customSize
            if (isEven)
                return (i < half ? 0.8 : -0.8) * c
            if (i + 1 === Math.round(half))
                return 0
            return (half > i + 1 ? 0.8 : -0.8) * c
        }
        function rightControl(i) {
            if (isEven)
                return 0.64 * customSize
            return i + 1 === Math.round(half) ? 0 : 0.8 * customSize
        }
        function leftControl(i) {
            return !isEven && i + 1 === Math.round(half) ? 0 : -0.8 * customSize
        }

        // Appends the five elements of row `index` to `elements`. Every value is a live binding,
        // so size and scale changes reshape the path without a rebuild.
        function drawInitialLine(element, index, elements) {
            const i = index
            const line = pathLineComponent.createObject(shapePath, {
                                                            "relativeX": Qt.binding(() => (shapePath.isMultiBridge ? 2.85 : 1.78)
                                                                                    * shapePath.startXPosition),
                                                            "relativeY": 0
                                                        })
            const rightCurve = pathQuadComponent.createObject(shapePath, {
                                                                  "relativeX": Qt.binding(() => 0.8 * shapePath.customSize),
                                                                  "relativeY": Qt.binding(() => shapePath.bend(i)),
                                                                  "relativeControlX": Qt.binding(() => shapePath.rightControl(i)),
                                                                  "relativeControlY": 0
                                                              })
            const moveBack = pathMoveComponent.createObject(shapePath, {
                                                                "x": Qt.binding(() => shapePath.startX),
                                                                "relativeY": Qt.binding(() => -1.03 * rightCurve.relativeY)
                                                            })
            const leftCurve = pathQuadComponent.createObject(shapePath, {
                                                                 "relativeX": Qt.binding(() => -shapePath.customSize),
                                                                 "relativeY": Qt.binding(() => shapePath.bend(i)),
                                                                 "relativeControlX": Qt.binding(() => shapePath.leftControl(i)),
                                                                 "relativeControlY": 0
                                                             })
            const moveNext = pathMoveComponent.createObject(shapePath, {
                                                                "x": Qt.binding(() => shapePath.startX),
                                                                "relativeY": Qt.binding(() => shapePath.ySpacing - rightCurve.relativeY
                                                                                        - leftCurve.relativeY - moveBack.relativeY)
                                                            })
            elements.push(line, rightCurve, moveBack, leftCurve, moveNext)
        }

        // Rebuilds the path from the current list. The flags follow the list as it is now, so a
        // list without two-relay routes narrows the layout again, and the elements of the last
        // build are destroyed rather than left to pile up.
        function rebuild() {
            builtModel = model
            const records = Array.isArray(model) ? model : []
            const multi = records.some(record => shapeElement.isMultiBridgeRecord(record))
            isMultiBridge = multi
            shapeElement.isMultiBridge = multi
            const dropped = []
            for (let k = 0; k < pathElements.length; ++k)
                dropped.push(pathElements[k])
            const elements = []
            records.forEach((record, i) => drawInitialLine(record, i, elements))
            pathElements = elements
            dropped.forEach(element => element.destroy())
        }

        strokeColor: "#313741"
        strokeWidth: 2
        fillColor: "transparent"
        startX: startXPosition - 0.7 * startXPosition
        startY: (0.2 * shapeElement.parentHeight) / (2 * (repeaterCount + 1)) - 10 * (repeaterCount + 1) + ySpacing

        onModelChanged: rebuild()
    }

    Component.onCompleted: {
        if (shapePath.builtModel !== shapePath.model)
            shapePath.rebuild()
    }
}
