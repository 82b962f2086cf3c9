import "../../.."

PlaceholderPage {
    pageName: "GamesLibrary"
}
