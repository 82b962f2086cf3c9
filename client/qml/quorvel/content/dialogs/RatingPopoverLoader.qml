import QtQuick
import quorvel

// The rating question about a finished connection, in the window's bottom right corner.
Loader {
    id: loader

    property var connectionId
    property var appName
    property string appIcon: ""
    property bool openCSAT: false
    property bool expanded: false
    property bool answered: false
    property int chosenRating: 0

    // A question already on screen is not replaced.
    function ask(connectionId, appName, appIcon, expanded) {
        if (loader.active)
            return
        loader.connectionId = connectionId
        loader.appName = appName
        loader.appIcon = appIcon ?? ""
        loader.expanded = expanded === true
        loader.openCSAT = true
    }

    // Records an answered rating: `report.rating` is the score to show.
    function finishRating(report) {
        loader.openCSAT = false
        loader.answered = true
        loader.chosenRating = report.rating
    }

    // Posts a rating report for the card. The request belongs to the loader: Qt drops the handlers
    // of a request whose card was destroyed, and a card closed before the answer still leaves its
    // answer here. Only the status is logged: the body carries the account's token and session id.
    function postRating(url, body, report) {
        const request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (request.status === 0)
                console.warn("Request failed", request.status)
            else
                console.info("Status Code:", request.status)
            loader.finishRating(report)
        }
        request.open("POST", url)
        request.setRequestHeader("Content-Type", "application/json")
        request.send(body)
    }

    active: openCSAT && !main.blur
    z: LayersManager.popupZ
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.rightMargin: 32 * main.resizeAspectRatio
    anchors.bottomMargin: 32 * main.resizeAspectRatio

    sourceComponent: PopOverCSAT {}
}
