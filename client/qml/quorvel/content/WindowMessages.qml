import QtQuick
import quorvel
import "Markup.js" as Markup

// The window's short messages: picks the presenter for every request, fills it, and raises the
// messages of the window itself (connectivity, restart reminder, multi-internet, rate limit, game
// requests and what the client's services send). The presenters are the loaders `toastMessage`,
// `toastMessageAutoHide` and `snackBarComponent` of the main window.
Item {
    id: messages

    visible: false

    // The length of one second of the presenters' timeouts and fades, in milliseconds.
    property int secondMs: 1000
    // The service's public web site, home of the support articles.
    property string websiteUrl: "https://www.quorvel.com"
    // Its host name alone, for the texts and addresses that name the site.
    readonly property string websiteHost: {
        const match = /^[a-z][a-z0-9+.-]*:\/\/(?:[^\/?#@]*@)?([^\/:?#]+)/i.exec(websiteUrl)
        return match === null ? "" : match[1]
    }

    readonly property var styles: ({
            "success": {
                "mainColor": "#22EBA3",
                "backgroundColor": "#0C211D",
                "icon": "\uf00c"
            },
            "warning": {
                "mainColor": "#EB8322",
                "backgroundColor": "#22180F",
                "icon": "\uf06a"
            },
            "error": {
                "mainColor": "#EB8322",
                "backgroundColor": "#211810",
                "icon": "\uf057"
            },
            "info": {
                "mainColor": "#4083FF",
                "backgroundColor": "#101826",
                "icon": "\uf05a"
            }
        })

    function styleOf(severity) {
        // An own-key test, so that names such as "toString" fall back too.
        return typeof severity === "string" && Object.prototype.hasOwnProperty.call(styles, severity)
                ? styles[severity] : styles.info
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // For outside data placed into a second line, which is read as markup.
    function escapeMarkup(value) {
        return Markup.escapeMarkup(value)
    }

    // Fills %1, %2, ... of a translated text in one pass, so that a value holding "%1" stays as it is.
    function fill(text, values) {
        return text.replace(/%([1-9])/g, (marker, number) => number <= values.length ? String(values[number - 1])
                                                                                       : marker)
    }

    function show(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage, customIcon,
                  onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext) {
        const timeout = Number(autohideTimeoutSec) > 0 ? Number(autohideTimeoutSec) : 0
        const style = styleOf(severity)
        const icon = textOf(customIcon) !== "" ? textOf(customIcon) : style.icon
        const callback = typeof onButtonClick === "function" ? onButtonClick : null
        const sequential = isSnackBar === true || isSequentialToast === true

        if (!sequential)
            closeToasts()

        if (isSnackBar === true) {
            // A snack bar still shown, or still sliding out, is reused and must start its timeout over.
            const reused = snackBarComponent.item !== null
            snackBarComponent.message = textOf(contentString)
            snackBarComponent.buttonMessage = textOf(buttonMessage)
            snackBarComponent.iconSource = icon
            snackBarComponent.iconColor = style.mainColor
            snackBarComponent.bgColor = style.backgroundColor
            snackBarComponent.autohideTimeoutSec = timeout
            snackBarComponent.severity = textOf(severity)
            snackBarComponent.auxMessage = textOf(auxMessage)
            snackBarComponent.isMultiInternetContext = isMultiInternetContext === true
            main.isSnackBarComponentVisible = true
            if (reused)
                snackBarComponent.item.restart()
        } else if (timeout > 0) {
            main.isToastAutoHideVisible = true
            toastMessageAutoHide.message = textOf(contentString)
            toastMessageAutoHide.buttonMessage = textOf(buttonMessage)
            toastMessageAutoHide.iconSource = icon
            toastMessageAutoHide.color = style.backgroundColor
            toastMessageAutoHide.borderColor = style.mainColor
            toastMessageAutoHide.iconColor = style.mainColor
            toastMessageAutoHide.autohideTimeoutSec = timeout
            toastMessageAutoHide.severity = textOf(severity)
            toastMessageAutoHide.opacity = 1
            toastMessageAutoHide.auxMessage = textOf(auxMessage)
            toastMessage.buttonClicked = callback
            // A fresh toast, so that a replaced one's running timeout and fade start over.
            toastMessageAutoHide.active = false
            toastMessageAutoHide.active = true
        } else {
            main.isToastVisible = true
            toastMessage.message = textOf(contentString)
            toastMessage.buttonMessage = textOf(buttonMessage)
            toastMessage.iconSource = icon
            toastMessage.color = style.backgroundColor
            toastMessage.borderColor = style.mainColor
            toastMessage.iconColor = style.mainColor
            toastMessage.auxMessage = textOf(auxMessage)
            toastMessageAutoHide.auxMessage = textOf(auxMessage)
            toastMessage.buttonClicked = callback
            toastMessage.isNoInternetToast = isNoInternetToast === true
            toastMessage.severity = textOf(severity)
            toastMessage.active = true
        }
    }

    function closeToasts() {
        main.isToastAutoHideVisible = false
        toastMessageAutoHide.active = false
        main.isToastVisible = false
        toastMessage.active = false
        main.isSnackBarComponentVisible = false
    }

    function callToastCallback() {
        if (typeof toastMessage.buttonClicked === "function")
            toastMessage.buttonClicked()
    }

    function closePersistentToast() {
        main.isToastVisible = false
        toastMessage.active = false
        // Closing any other toast, the restart reminder among them, ends the reminder.
        if (!toastMessage.isNoInternetToast)
            main.needsRestartToast = false
    }

    function closeAutoHideToast() {
        main.isToastAutoHideVisible = false
        toastMessageAutoHide.active = false
    }

    function recomputeRestartToast() {
        if (!main.needsRestartToast || !main.hasInternet || main.isToastVisible || main.isToastAutoHideVisible)
            return
        main.shouldShowRestartToast = true
    }

    function showRestartToast() {
        show(qsTr("Restart your computer to apply the changes."), "info", 0, false, qsTr("Restart"),
             qsTr("Some system tweaks require a restart to take effect."), "\uf06a", () => {
                 main.needsRestartToast = false
                 main.shouldShowRestartToast = false
                 // The PC boost services are not part of every build.
                 if (typeof FpsBoostController !== "undefined")
                 FpsBoostController.restartComputer()
             }, false, true)
    }

    function setInternetConnection(connected) {
        main.hasNoInternet = !connected
        main.hasInternet = connected
        if (connected) {
            if (main.isToastVisible && toastMessage.isNoInternetToast) {
                main.isToastVisible = false
                toastMessage.active = false
            }
            recomputeRestartToast()
            return
        }
        show(qsTr("No internet connection detected."), "warning", 0, false, qsTr("Help center"),
             qsTr("Check your connection or contact your internet provider. If your internet is working, please reach out to our support team."),
             "", () => pagesLoader.navigate("views/Help/Help.qml", "Help"), true)
    }

    function handleMultiInternetDisconnectedInterface(disconnectedInterface) {
        if (main.miActiveCount >= 2)
            return
        if (typeof MultiInternetController === "undefined" || !MultiInternetController.enableMultiInternet)
            return
        const name = textOf(disconnectedInterface)
        const title = qsTr("Multi Internet needs attention — inactive status.")
        AppController.showNotification(title, fill(qsTr("The %1 interface disconnected; only %2 active interface remains. \n\nOpen Multi Internet to check."),
                                                   [name, main.miActiveCount]))
        show(title, "warning", 0, true, "",
             fill(qsTr("The %1 interface disconnected; only %2 active interface remains. "),
                  [escapeMarkup(name), main.miActiveCount]) + qsTr("<a href=\"mi\">Open Multi Internet</a> to check."),
             "", null, false, true, true)
    }

    function openRateLimitUrl() {
        AppController.openUrl(websiteUrl + "/knowledge-base/3")
    }

    function showGameRequestResult(status) {
        if (status === GameRequestController.Success)
            show(qsTr("Game requested!"), "success", 4, true, "", qsTr("We'll take a look at your request soon."))
        else if (status === GameRequestController.TooManyRequests)
            show(qsTr("Request limit reached"), "error", 4, true, "", qsTr("You've hit the limit. Try again in 24 hours."))
        else
            show(qsTr("Something went wrong!"), "error", 4, true, "",
                 qsTr("Unable to send the request. Please try again or contact support."))
    }

    Connections {
        target: main

        function onShouldShowRestartToastChanged() {
            if (!main.shouldShowRestartToast)
                return
            messages.showRestartToast()
            main.shouldShowRestartToast = false
        }
    }

    Connections {
        target: AppController

        function onHasInternetConnectionChanged(connected) {
            messages.setInternetConnection(connected)
        }
        function onMultiInternetActiveInterfacesChanged(count) {
            main.miActiveCount = count
        }
        function onMultiInternetDisconnectedInterfaceChanged(disconnectedInterfaces) {
            main.handleMultiInternetDisconnectedInterface(disconnectedInterfaces)
        }
    }

    // The services' own texts may carry outside data, so both their lines are escaped.
    Connections {
        target: ErrorInterface

        function onDisplayToast(titleString, contentString, severity) {
            messages.show(messages.escapeMarkup(titleString), severity, 0, false, "",
                          messages.escapeMarkup(contentString))
        }
        function onDisplaySnackbar(title, message, severity) {
            messages.show(messages.escapeMarkup(title), severity, 5, true, "", messages.escapeMarkup(message))
        }
        function onDisplayNotification(titleString, contentString, severity) {
            tray.showMessage(messages.textOf(titleString), messages.textOf(contentString))
        }
    }

    Connections {
        target: NetworkMapController

        function onRateLimitError() {
            messages.show(qsTr("Could not discover network by using all available methods"), "error", 0, false,
                          qsTr("Get in touch"), qsTr("Quorvel may work improperly. Please contact the support."),
                          "\uf06a", main.openRateLimitUrl)
        }
    }

    Connections {
        target: GameRequestController

        function onRequestCompleted(status, errorString) {
            messages.showGameRequestResult(status)
        }
    }
}
