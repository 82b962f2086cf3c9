import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The full-window screen of a route measurement: the percentage and status of the measurement and
// the continents it covers. The instance opened after a login hands over to the home page when
// the measurement ends; the window's cover instance only shows progress.
Rectangle {
    id: loadingScreen

    property bool isLogin: false
    property var defaultContinents: [{
            "bit": 1,
            "label": qsTr("North America"),
            "active": true
        }, {
            "bit": 2,
            "label": qsTr("South America"),
            "active": true
        }, {
            "bit": 4,
            "label": qsTr("Europe"),
            "active": true
        }, {
            "bit": 8,
            "label": qsTr("Asia"),
            "active": true
        }, {
            "bit": 16,
            "label": qsTr("Africa"),
            "active": true
        }, {
            "bit": 32,
            "label": qsTr("Oceania"),
            "active": true
        }]

    // A run without the controller shows neutral values and never hands over.
    readonly property bool hasController: typeof NetworkMapController !== "undefined" && NetworkMapController !== null
    readonly property bool compact: main.resizeAspectRatio < 1

    width: main.width
    height: main.height
    radius: main.radiusWindow
    color: "#0B0C0F"
    border.width: 1
    border.color: "#212630"

    // The window keeps its cover instance for the whole session, hidden between measurements:
    // its pictures are decoded only while it shows.
    onVisibleChanged: {
        if (visible)
            loaderMultiInternetAdapters.multiInternetInterfaces = loaderMultiInternetAdapters.enabledInterfaces()
    }

    MouseArea {
        id: dragStrip
        objectName: "dragStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70

        onClicked: forceActiveFocus()
        onReleased: dragMainWindow.enabled = true

        DragHandler {
            id: dragMainWindow
            target: null
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    Image {
        id: bgLoadingImage
        objectName: "bgLoadingImage"
        source: loadingScreen.visible ? "qrc:/qt/qml/quorvel/content/assets/images/loading-bday.png" : ""
        height: parent.height
        width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : parent.width
        fillMode: Image.PreserveAspectFit

        ColumnLayout {
            id: contentColumn
            objectName: "contentColumn"
            anchors.fill: parent
            anchors.bottomMargin: loadingScreen.compact ? 35 : 127
            spacing: 0

            RowLayout {
                id: headerLogoRow
                spacing: 0
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                Layout.alignment: Qt.AlignHCenter

                Image {
                    id: quorvelLogo
                    objectName: "quorvelLogo"
                    source: loadingScreen.visible ? "../../assets/images/logo-quorvel.png" : ""
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignHCenter
                }
            }

            MenuSeparatorCustom {
                objectName: "headerSeparator"
                Layout.fillWidth: true
            }

            Label {
                id: titleLabel
                objectName: "titleLabel"
                text: qsTr("Analyzing routes")
                color: "#fefef6"
                font.family: main.textFont
                font.pixelSize: 30
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: loadingScreen.compact ? 21 : 120
            }

            Rectangle {
                id: centreArea
                color: "transparent"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Image {
                    id: loadingLogo
                    objectName: "loadingLogo"
                    source: loadingScreen.visible ? "../../assets/images/red-loader.png" : ""
                    anchors.centerIn: parent
                    smooth: true
                    transformOrigin: Item.Center
                }

                RotationAnimation {
                    id: rotationAnimation
                    objectName: "rotationAnimation"
                    target: loadingLogo
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 4500
                    direction: RotationAnimation.Clockwise
                    loops: Animation.Infinite
                    easing.type: Easing.Linear
                    running: Showing.seen(loadingScreen.visible, loadingScreen.Window.visibility)
                }

                ColumnLayout {
                    spacing: 0
                    anchors.centerIn: loadingLogo

                    Label {
                        id: percentageLabel
                        objectName: "percentageLabel"

                        property int percentage: loadingScreen.hasController ? NetworkMapController.progress : 0

                        text: percentage + "%"
                        color: "#EC4046"
                        font.family: main.textFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 44
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignHCenter
                    }

                    Connections {
                        target: loadingScreen.hasController ? NetworkMapController : null

                        function onContinentDefined(continent) {
                            if (!GeneralSettingsController.smartOptimization)
                                return
                            for (const entry of loadingScreen.defaultContinents)
                                entry.active = continent & entry.bit
                            // The entries change in place, which the delegates do not see.
                            continentsRepeater.model = loadingScreen.defaultContinents
                        }

                        // A failed measurement hands over like a successful one.
                        function onNetworkMapCompleted(success) {
                            if (!loadingScreen.isLogin)
                                return
                            if (GeneralSettingsController.activateWhenStart)
                                AppController.startProxy()
                            main.isLogged = true
                            if (OnBoardingController.firstOnboardingCarouselUsage)
                                OnBoardingController.firstOnboardingCarouselUsage = false
                            main.isNetworkmapFinished = true
                            pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage")
                            LoginController.mainScreenShown()
                            main.isSidebarNavbarVisible = true
                            loadingScreen.isLogin = false
                            // The window owns the timer: the navigation has just disposed of this page.
                            if (main.visibility === Window.Minimized)
                                timerSystemTrayNotification.start()
                        }
                    }

                    Label {
                        id: statusLabel
                        objectName: "statusLabel"
                        text: loadingScreen.hasController ? NetworkMapController.status : ""
                        color: "#F5F5F6"
                        font.family: main.textFont
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter | Text.AlignBottom
                        Layout.alignment: Qt.AlignHCenter
                    }
                }
            }

            Loader {
                id: loaderMultiInternetAdapters
                objectName: "loaderMultiInternetAdapters"

                // Builds without multi-internet register no controller: no controller, no row.
                property QtObject controller: typeof MultiInternetController !== "undefined" ? MultiInternetController
                                                                                            : null
                // Read when the screen is made and each time it is shown, never in between: a
                // binding would follow whatever the call happens to depend on.
                property var multiInternetInterfaces: []

                function enabledInterfaces() {
                    return controller ? controller.getEnabledInterfaces() : []
                }

                Component.onCompleted: multiInternetInterfaces = enabledInterfaces()

                active: multiInternetInterfaces.length > 0 && controller?.enableMultiInternet === true
                visible: active
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 35

                sourceComponent: RowLayout {
                    spacing: 24

                    Repeater {
                        model: loaderMultiInternetAdapters.multiInternetInterfaces

                        Label {
                            required property string modelData
                            required property int index

                            objectName: "adapterLabel" + index
                            text: modelData
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            Layout.maximumWidth: 200

                            Rectangle {
                                objectName: "adapterSeparator"
                                x: parent.width + 12
                                width: 1
                                height: 22
                                color: "#242933"
                                visible: index !== loaderMultiInternetAdapters.multiInternetInterfaces.length - 1
                            }
                        }
                    }
                }
            }

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                from: 0
                to: 100
                value: loadingScreen.hasController ? NetworkMapController.progress + 1 : 0
                Layout.preferredWidth: 800
                Layout.preferredHeight: 12
                Layout.alignment: Qt.AlignHCenter

                Behavior on value {
                    NumberAnimation {
                        duration: 100
                    }
                }

                background: Rectangle {
                    implicitWidth: 200
                    implicitHeight: 4
                    color: "#313741"
                    radius: 6
                }

                contentItem: Item {
                    Rectangle {
                        id: progressFill
                        objectName: "progressFill"
                        width: progressBar.visualPosition * progressBar.width
                        implicitHeight: progressBar.height
                        radius: 6
                        color: "#EC4046"

                        Rectangle {
                            width: 10
                            height: parent.height * 0.8
                            radius: 50
                            color: "#EBECED"
                            anchors.right: parent.right
                            anchors.rightMargin: 3
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            RowLayout {
                objectName: "continentsRow"
                spacing: 47
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 29

                Repeater {
                    id: continentsRepeater
                    objectName: "continentsRepeater"
                    model: loadingScreen.defaultContinents

                    Label {
                        required property var modelData

                        objectName: "continent" + modelData.bit
                        text: modelData.label
                        color: modelData.active ? "#EBECED" : "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.Medium

                        Rectangle {
                            objectName: "continentDot"
                            width: 14
                            height: 14
                            radius: 14
                            color: parent.modelData.active ? "#EC4046" : "#313741"
                            anchors.right: parent.left
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }

    // Nothing beneath the screen, its own header included, may take a click or a wheel turn.
    MouseArea {
        id: blockerMouseArea
        objectName: "blockerMouseArea"
        anchors.fill: parent
        visible: loadingScreen.visible
        enabled: loadingScreen.visible
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        propagateComposedEvents: false
        onClicked: mouse => mouse.accepted = true
        onWheel: wheel => wheel.accepted = true
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        z: LayersManager.appBorderZ
        anchors.top: parent.top
        anchors.topMargin: 26 * main.resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15
    }
}
