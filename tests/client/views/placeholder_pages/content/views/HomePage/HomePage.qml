import "../../.."

PlaceholderPage {
    pageName: "HomePage"
}
