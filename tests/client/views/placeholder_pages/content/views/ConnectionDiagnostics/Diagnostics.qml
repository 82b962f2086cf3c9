import "../../.."

PlaceholderPage {
    pageName: "Diagnostics"
}
