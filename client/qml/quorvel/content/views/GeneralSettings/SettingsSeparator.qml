import QtQuick.Layouts
import quorvel

// The divider between two lines of a settings section, across the whole section.
MenuSeparatorCustom {
    Layout.fillWidth: true
}
