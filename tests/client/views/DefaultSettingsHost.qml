import QtQuick
import QtQuick.Controls.Basic
import quorvel

// A settings list as a host would build it on the settings card: the sections as a list model,
// the template and the controllers under `view`, and the two speed-limit fields the traffic
// shaper's reset empties.
Item {
    id: host

    property var template: ({})
    property var sections: []
    property var cardController: GeneralSettingsController
    property var viewController: GeneralSettingsController
    property var shaper: null
    property bool isToggleVisible: true
    property bool isCheckBoxVisible: false
    property bool isMultiInternetToggleEnabled: false
    property bool isLoadingConnections: false
    property string currentPage: ""
    // Every check-box report of every card: [key, value].
    property var toggles: []

    readonly property QtObject view: QtObject {
        readonly property var model: host.template
        readonly property var controller: host.viewController
    }
    readonly property alias list: list
    property alias textFieldSearchDownload: downloadField
    property alias textFieldSearchUpload: uploadField

    function card(position) {
        return list.itemAtIndex(position)
    }

    ListModel {
        id: sectionModel
    }
    Component.onCompleted: {
        for (const section of sections)
            sectionModel.append(section)
    }

    ListView {
        id: list
        anchors.fill: parent
        spacing: 16
        interactive: false
        model: sectionModel

        delegate: DefaultSettingsDelegate {
            controller: host.cardController
            trafficShaperController: host.shaper
            isToggleVisible: host.isToggleVisible
            isCheckBoxVisible: host.isCheckBoxVisible
            isMultiInternetToggleEnabled: host.isMultiInternetToggleEnabled
            isLoadingConnections: host.isLoadingConnections
            currentPage: host.currentPage

            onMultiInternetInterfaceToggled: (key, value) => host.toggles.push([key, value])
        }
    }

    TextField {
        id: downloadField
        visible: false
        text: "5000"
    }
    TextField {
        id: uploadField
        visible: false
        text: "1000"
    }
}
