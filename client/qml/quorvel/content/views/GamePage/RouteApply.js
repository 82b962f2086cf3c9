// The one way the game page's route choice is applied, shared by the apply button and the
// dialog that first turns redirection on. Not a library of its own: each importer's copy reads
// the window (`main`, `pagesLoader`) through the importer's context.

// Applies the routes and opens the connections page with a success message. The pending flag is
// cleared first, so that leaving the game page asks nothing; when the controller refuses, the flag
// comes back and the user stays with the choice still unapplied. Returns whether it applied.
function applyAndOpenConnections(clearContinent) {
    const pending = main.resetRouteSettings
    main.resetRouteSettings = false
    if (clearContinent)
        GamePageController.continentSet = false
    if (!GamePageController.applyRoutes()) {
        main.resetRouteSettings = pending
        main.showToast(qsTr("Routes could not be applied."), "error", 5, true)
        return false
    }
    pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
    main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                   qsTr("Start the game and enjoy a stable connection."))
    return true
}
