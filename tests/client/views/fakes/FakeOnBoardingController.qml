pragma Singleton
import QtQml

FakeObject {
    property int step: 0
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: true
    property bool firstOnboardingCarouselUsage: true
    // A var, so that every write is seen, also one of the value it already has, as the stored
    // flag of the controller reports every write.
    property var skipShowOnboardingCarousel: false
    property var skipWrites: []
    property bool diagnosticsOnboardingShown: false

    onSkipShowOnboardingCarouselChanged: skipWrites.push(skipShowOnboardingCarousel)

    function reset() {
        calls = []
        step = 0
        isOnboardingInProgress = false
        isOnboardingCompleted = true
        firstOnboardingCarouselUsage = true
        skipShowOnboardingCarousel = false
        skipWrites = []
        diagnosticsOnboardingShown = false
    }
}
