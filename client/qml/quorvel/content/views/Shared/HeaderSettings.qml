import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A page's banner across its parent's width, with the title and description over its left part
// and, on the profile page only, the account's e-mail address. Without a banner the header takes
// no height.
Item {
    id: headerComponent

    readonly property real ratio: main.resizeAspectRatio

    // "profile" (exactly) shows the account row.
    property string page: ""
    property string pageTitle: ""
    property string pageDescription: ""
    // Kept for the pages that set them; the header shows neither.
    property string pageVideoClipText: ""
    property string pageVideoClipAuxText: ""
    property alias sourceImage: imageBackGround.source
    // The banner's child items, for callers that add their own.
    property alias imageBackGround: imageBackGround.children

    implicitWidth: parent ? parent.width : 0
    implicitHeight: imageBackGround.height

    Image {
        id: imageBackGround
        objectName: "banner"
        width: headerComponent.width
        fillMode: Image.PreserveAspectCrop

        RowLayout {
            objectName: "accountRow"
            visible: headerComponent.page === "profile"
            width: imageBackGround.width * 0.8 * headerComponent.ratio
            height: imageBackGround.height * 2 / 3 * headerComponent.ratio
            anchors.horizontalCenter: imageBackGround.horizontalCenter
            spacing: 20 * headerComponent.ratio

            Label {
                objectName: "accountEmail"
                // At the row's right end, clear of the title and description on the left half.
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: ProfileController.email
                color: "#FFFFFF"
                font.family: main.textFont
                font.weight: Font.Bold
                font.pixelSize: 30 * headerComponent.ratio
            }
        }

        // Held at the left margin and centred on the banner, so its width leaves that margin on
        // both sides.
        RowLayout {
            id: titleRow
            objectName: "titleRow"
            anchors.left: imageBackGround.left
            anchors.leftMargin: 44 * headerComponent.ratio
            anchors.horizontalCenter: imageBackGround.horizontalCenter
            height: imageBackGround.height * 2 / 3 * headerComponent.ratio
            spacing: 20 * headerComponent.ratio
            z: LayersManager.alertZ

            ColumnLayout {
                objectName: "titleColumn"
                Layout.preferredWidth: (titleRow.width - titleRow.spacing) / 2
                // A nested layout would fill the row; the text keeps to the banner's left half.
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 0
                spacing: 20 * headerComponent.ratio

                Label {
                    objectName: "pageTitle"
                    text: headerComponent.pageTitle
                    color: "#FFFFFF"
                    font.family: main.textFont
                    font.weight: Font.Bold
                    font.pixelSize: 30 * headerComponent.ratio
                }

                Label {
                    objectName: "pageDescription"
                    Layout.fillWidth: true
                    text: headerComponent.pageDescription
                    color: "#878D97"
                    wrapMode: Text.WordWrap
                    font.family: main.textFont
                    font.pixelSize: 14
                }
            }
        }
    }
}
