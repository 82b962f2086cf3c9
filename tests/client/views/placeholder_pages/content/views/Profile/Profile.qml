import "../../.."

PlaceholderPage {
    pageName: "Profile"
}
