pragma Singleton
import QtQml

// The server monitoring's settings: the chosen cloud endpoint and the servers offered.
FakeObject {
    property string awsEndpoint: "ec2.eu-central-1.amazonaws.com"
    property var servers: []

    function reset() {
        calls = []
        journal = null
        awsEndpoint = "ec2.eu-central-1.amazonaws.com"
        servers = []
    }

    function getServers() {
        record("getServers", arguments)
        return servers
    }
}
