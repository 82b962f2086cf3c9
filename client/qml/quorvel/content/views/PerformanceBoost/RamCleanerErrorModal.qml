import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// Why the RAM cleaner cannot run here, as its check found it: the capability the program does not
// hold, or a kernel that offers no way to page out another program's memory; and what there is to
// try. It never advises giving the program a capability: the program is meant to hold none. It
// opens itself once created and dims the window while open; its owner destroys it once closed, so
// every request shows a fresh one. Only Escape and the cross close it: the window's cover takes
// other clicks.
Dialog {
    id: errorModal
    objectName: "ramCleanerErrorModal"

    // Empty when the check did not come as far as the capabilities.
    readonly property string missingCapability: RamOptimizer.missingCapability()

    width: 581
    height: contentColumn.implicitHeight + 24
    padding: 0
    modal: false
    closePolicy: Popup.CloseOnEscape

    Component.onCompleted: open()
    onOpenedChanged: main.overlay = opened

    header: null
    footer: null
    contentItem: Item {}

    background: Rectangle {
        radius: 8
        color: "#111317"

        ColumnLayout {
            id: contentColumn
            objectName: "contentColumn"
            // Its own height: the dialog is 24 taller, which stays free below the lists.
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 0

            RowLayout {
                spacing: 10
                Layout.fillWidth: true
                Layout.preferredHeight: 56

                Text {
                    objectName: "titleText"
                    text: qsTr("Why is this feature unavailable?")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                }

                IconGlyph {
                    objectName: "closeGlyph"
                    name: "close"
                    pixelSize: 18
                    color: "#EBECED"
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        objectName: "closeArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }

            Rectangle {
                color: "#232529"
                Layout.fillWidth: true
                Layout.preferredHeight: 1
            }

            Rectangle {
                color: "transparent"
                Layout.fillWidth: true
                Layout.preferredHeight: contentLayout.implicitHeight + 40

                ColumnLayout {
                    id: contentLayout
                    objectName: "contentLayout"
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 20
                    anchors.bottomMargin: 20
                    spacing: 24

                    Heading {
                        objectName: "statementText"
                        text: errorModal.missingCapability !== ""
                              ? qsTr("The RAM cleaner is not offered on this system")
                              : qsTr("Something on your system is preventing Quorvel from running it.")
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Heading {
                            text: qsTr("Possible causes:")
                        }
                        BulletList {
                            objectName: "causeLines"
                            lines: errorModal.missingCapability !== ""
                                   ? [qsTr("Quorvel does not hold the %1 capability, which the RAM cleaner's check asks for").arg(
                                          errorModal.missingCapability)]
                                   : [qsTr("The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call")]
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Heading {
                            text: qsTr("What you can try:")
                        }
                        BulletList {
                            objectName: "adviceLines"
                            lines: errorModal.missingCapability !== ""
                                   ? [qsTr("Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself")]
                                   : [qsTr("Use a kernel of version 5.10 or later"),
                                      qsTr("Look in the system log for a denied process_madvise and allow it in your security policy")]
                        }
                    }
                }
            }
        }
    }

    component Heading: Text {
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 16
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    component BulletList: ColumnLayout {
        id: bulletList

        property var lines: []

        spacing: 4
        Layout.fillWidth: true

        Repeater {
            model: bulletList.lines

            Text {
                required property string modelData

                objectName: "listLine"
                text: "\u2022 " + modelData
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
    }
}
