import "../../.."

PlaceholderPage {
    pageName: "Login"
}
