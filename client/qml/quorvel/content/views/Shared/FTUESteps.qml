import QtQuick

// The tutorial's eight steps in the order it shows them: the page each runs on, the object name of
// the item it frames there, the texts of its dialog and the side of the item the dialog takes.
// "gameName" only documents the simulated game: the pages name it themselves while the tutorial
// runs.
Item {
    id: ftueSteps

    property var ftueStepsElements: [
        {
            "object": "step1",
            "text": qsTr("Manage your optimized connections"),
            "auxText": qsTr("Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations."),
            "screenUrl": "../content/views/ConnectionPage/ConnectionPage",
            "gameName": "Tutorial Game",
            "position": "bottom"
        },
        {
            "object": "step2",
            "text": qsTr("Choose the game or app to optimize"),
            "auxText": qsTr("When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize."),
            "screenUrl": "../content/views/GamesLibrary/GamesLibrary",
            "position": "right"
        },
        {
            "object": "step3",
            "text": qsTr("Select a region or server"),
            "auxText": qsTr("This rule defines the Quorvel routes used between you and the game server. Choose between automatic mode (recommended) or manual mode."),
            "screenUrl": "../content/views/GamePage/GamePage",
            "position": "bottom"
        },
        {
            "object": "step4",
            "text": qsTr("Select a route"),
            "auxText": qsTr("In automatic mode, simply select your region, and we'll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed."),
            "screenUrl": "../content/views/GamePage/RegionSelection",
            "gameName": "Tutorial Game",
            "position": "right"
        },
        {
            "object": "step5",
            "text": qsTr("What are advanced settings?"),
            "auxText": qsTr("Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance."),
            "screenUrl": "../content/views/GamePage/GamePage",
            "gameName": "Tutorial Game",
            "position": "left"
        },
        {
            "object": "step6",
            "text": qsTr("Update Quorvel routes if needed"),
            "auxText": qsTr("Here, you can update all routes again. The same analysis and loading process performed after login will be repeated."),
            "screenUrl": "../content/views/GamePage/GamePage",
            "gameName": "Tutorial Game",
            "position": "bottom"
        },
        {
            "object": "step7",
            "text": qsTr("Ready to optimize"),
            "auxText": qsTr("After selecting the application and route, click \"Apply Routes\" to optimize your connection. Now, just start your game and enjoy!"),
            "screenUrl": "../content/views/GamePage/GamePage",
            "gameName": "Tutorial Game",
            "position": "left"
        },
        {
            "object": "step8",
            "text": qsTr("If you want to stop optimization"),
            "auxText": qsTr("You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings."),
            "screenUrl": "../content/views/GamePage/GamePage",
            "gameName": "Tutorial Game",
            "position": "left"
        }
    ]
}
