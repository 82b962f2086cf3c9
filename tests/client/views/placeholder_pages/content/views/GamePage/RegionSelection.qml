import "../../.."

PlaceholderPage {
    pageName: "RegionSelection"
}
