import QtQuick
import quorvel

// The cloud regions the monitoring can ping, in a fixed order; row 0 is the default. Each row's
// endpoint is the built-in one unless the settings hold a table of all ten
// (`DiagnosticsController.regionEndpoints`), which then replaces them in row order.
ListModel {
    id: root

    // The first row whose endpoint is exactly `endpoint`, or undefined.
    function find(endpoint) {
        loadEndpoints()
        for (let i = 0; i < count; ++i) {
            const row = get(i)
            if (row.AWSEndpoint === endpoint)
                return row
        }
        return undefined
    }

    property bool endpointsLoaded: false

    // Idempotent: whoever reads the endpoints first, while the page is still being built, loads
    // them, as the order in which the page's objects complete is not fixed.
    function loadEndpoints() {
        if (endpointsLoaded)
            return
        endpointsLoaded = true
        const endpoints = DiagnosticsController.regionEndpoints
        if (!endpoints || endpoints.length !== count)
            return
        for (let i = 0; i < count; ++i) {
            if (typeof endpoints[i] === "string" && endpoints[i] !== "")
                setProperty(i, "AWSEndpoint", endpoints[i])
        }
    }

    Component.onCompleted: loadEndpoints()

    ListElement {
        name: qsTr("US West")
        flag: "US"
        AWSServer: qsTr("N. California / us-west-1")
        AWSEndpoint: "ec2.us-west-1.amazonaws.com"
        continent: qsTr("NA")
    }
    ListElement {
        name: qsTr("US East")
        flag: "US"
        AWSServer: qsTr("N. Virginia / us-east-1")
        AWSEndpoint: "ec2.us-east-1.amazonaws.com"
        continent: qsTr("NA")
    }
    ListElement {
        name: qsTr("Europe West")
        flag: "IE"
        AWSServer: qsTr("Ireland / eu-west-1")
        AWSEndpoint: "ec2.eu-west-1.amazonaws.com"
        continent: qsTr("EU")
    }
    ListElement {
        name: qsTr("Europe Central")
        flag: "DE"
        AWSServer: qsTr("Frankfurt / eu-central-1")
        AWSEndpoint: "ec2.eu-central-1.amazonaws.com"
        continent: qsTr("EU")
    }
    ListElement {
        name: qsTr("Asia Pacific NE")
        flag: "JP"
        AWSServer: qsTr("Tokyo / ap-northeast-1")
        AWSEndpoint: "ec2.ap-northeast-1.amazonaws.com"
        continent: qsTr("AS")
    }
    ListElement {
        name: qsTr("South America")
        flag: "BR"
        AWSServer: "São Paulo / sa-east-1"
        AWSEndpoint: "ec2.sa-east-1.amazonaws.com"
        continent: qsTr("SA")
    }
    ListElement {
        name: qsTr("Africa")
        flag: "ZA"
        AWSServer: qsTr("Cape Town / af-south-1")
        AWSEndpoint: "ec2.af-south-1.amazonaws.com"
        continent: qsTr("AF")
    }
    ListElement {
        name: qsTr("Middle East")
        flag: "BH"
        AWSServer: qsTr("Bahrain / me-south-1")
        AWSEndpoint: "ec2.me-south-1.amazonaws.com"
        continent: qsTr("ME")
    }
    ListElement {
        name: qsTr("Asia Pacific S")
        flag: "IN"
        AWSServer: qsTr("Mumbai / ap-south-1")
        AWSEndpoint: "ec2.ap-south-1.amazonaws.com"
        continent: qsTr("AS")
    }
    ListElement {
        name: qsTr("Asia Pacific SE")
        flag: "AU"
        AWSServer: qsTr("Sydney / ap-southeast-2")
        AWSEndpoint: "ec2.ap-southeast-2.amazonaws.com"
        continent: qsTr("AS")
    }
}
