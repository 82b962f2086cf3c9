import QtQuick
import QtQuick.Controls.Basic
import quorvel

// A message line of the toasts and the snack bar. Its links look like the text around them until
// hovered, and open in the browser. The pointing hand shows over them only in messages that name
// an "http" address somewhere: links to the views' own anchors keep the arrow.
Label {
    id: label

    readonly property alias linkCursor: linkCursor

    // Styled rather than rich text: the link colours apply only to it, and it reads the escaped
    // outside texts as the characters they hold.
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    linkColor: hoveredLink !== "" ? "#808d82" : color
    onLinkActivated: link => AppController.openUrl(link)

    HoverHandler {
        id: linkCursor
        objectName: "linkCursor"
        enabled: label.text.includes("http")
        cursorShape: label.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
