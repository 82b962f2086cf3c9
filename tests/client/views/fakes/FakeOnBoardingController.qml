pragma Singleton
import QtQml

FakeObject {
    property int step: 0
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: true
    property bool firstOnboardingCarouselUsage: true

    function reset() {
        calls = []
        step = 0
        isOnboardingInProgress = false
        isOnboardingCompleted = true
        firstOnboardingCarouselUsage = true
    }
}
