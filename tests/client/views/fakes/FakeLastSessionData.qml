import QtQml

// The application's last-session record as the home page reads it: nothing recorded yet.
QtObject {
    property bool available: false
    property string appName: ""
    property string appIcon: ""
    property string duration: ""
    property string connectionId: ""
    property bool isGame: false
    property int minPing: 0
    property int maxPing: 0
    property int avgPing: 0
    property int avgJitter: 0
    property int pktLossPerc: 0

    function reset() {
        available = false
        appName = ""
        appIcon = ""
        duration = ""
        connectionId = ""
        isGame = false
        minPing = 0
        maxPing = 0
        avgPing = 0
        avgJitter = 0
        pktLossPerc = 0
    }
}
