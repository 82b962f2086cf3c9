import "../../.."

PlaceholderPage {
    pageName: "Help"
}
