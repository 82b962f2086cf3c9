import "../../.."

PlaceholderPage {
    pageName: "GamePage"
}
