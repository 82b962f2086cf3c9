import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// One run of the first-time tutorial, laid over the page area by the page loader: it takes the page
// loader from step to step, frames each step's item there and keeps its dialog beside the frame.
// The progress lives in OnBoardingController, so a run left for later resumes where it stopped,
// also after a restart. The overlay ends its own life when the run ends.
Item {
    id: topItem

    property var items: ftueSteps.ftueStepsElements
    property int currentIndex: OnBoardingController.step === null || OnBoardingController.step === undefined
                               ? 0 : OnBoardingController.step
    property Item currentObject: null
    property int retryDelay: 200
    property string currentScreenUrl: ""
    // Handed to every step's page; the tutorial's pages need nothing of it.
    property var props: ({})
    // The window's spacing: the frame stands half of it off the target on every side.
    readonly property int spacing: 10
    readonly property bool isChineseLanguageAtStepSevenWithLowResolution: AppController.applicationLanguage === "zh_CN"
                                                                          && currentIndex === 6
                                                                          && main.resizeAspectRatio < 1
    property alias mark: markRectangle
    // The target and its ancestors that the frame follows (followTarget).
    property var followed: []

    anchors.fill: parent
    z: parent ? parent.z + 1 : 1

    Component.onCompleted: startTutorial()

    onCurrentObjectChanged: {
        followTarget()
        requestPlacement()
    }

    // The items whose moves move the target on the page: the target and its ancestors up to the
    // page. A page lays itself out after it has been shown, so the frame follows them until they
    // stand still, not only to where the target was when it was found.
    function followTarget() {
        for (const item of followed) {
            if (!item)
                continue
            item.xChanged.disconnect(requestPlacement)
            item.yChanged.disconnect(requestPlacement)
            item.widthChanged.disconnect(requestPlacement)
            item.heightChanged.disconnect(requestPlacement)
        }
        const chain = []
        for (let item = currentObject; item && item !== topItem.parent; item = item.parent) {
            item.xChanged.connect(requestPlacement)
            item.yChanged.connect(requestPlacement)
            item.widthChanged.connect(requestPlacement)
            item.heightChanged.connect(requestPlacement)
            chain.push(item)
        }
        followed = chain
    }
    Component.onDestruction: {
        currentObject = null
        followTarget()
    }

    // The target moves the frame only once it sits in the tree: before that it has no place.
    function requestPlacement() {
        if (!currentObject || !currentObject.parent)
            return
        Qt.callLater(placeFrame)
    }

    function placeFrame() {
        let position = Qt.point(0, 0)
        if (currentObject && currentObject.parent) {
            const mapped = currentObject.parent.mapToItem(pagesLoader.item, currentObject.x, currentObject.y)
            position = Qt.point(mapped.x - spacing / 2, mapped.y - spacing / 2)
        }
        markRectangle.x = Math.max(position.x, 0)
        markRectangle.y = Math.max(position.y, 0)
        markRectangle.width = currentObject ? currentObject.width + spacing : 0
        markRectangle.height = currentObject ? currentObject.height + spacing : 0
    }

    function currentStep() {
        return items[currentIndex]
    }

    function findChildren(parent, objectName) {
        if (!parent || !parent.children)
            return null
        if (parent.objectName === objectName)
            return parent
        for (let i = 0; i < parent.children.length; ++i) {
            const found = findChildren(parent.children[i], objectName)
            if (found !== null)
                return found
        }
        return null
    }

    // A page still building its items may miss the target at first: one more look a little later.
    function findChildrenWithRetry(parent, objectName, retry) {
        if (retry === undefined)
            retry = true
        const found = findChildren(parent, objectName)
        if (found === null && retry && !retryTimer.running)
            retryTimer.start()
        return found
    }

    function checkAndResetStep() {
        if (currentIndex >= items.length) {
            currentIndex = items.length - 1
            OnBoardingController.step = currentIndex
        } else if (currentIndex < 0) {
            currentIndex = 0
            OnBoardingController.step = 0
        }
    }

    function updateCurrentObject() {
        const found = findChildrenWithRetry(pagesLoader.item, currentStep().object)
        if (found !== null) {
            currentObject = found
            markRectangle.update()
        }
    }

    function showScreen() {
        pagesLoader.navigate(currentScreenUrl, currentScreenUrl, props)
    }

    function startTutorial() {
        if (!items || items.length === 0)
            return
        checkAndResetStep()
        currentObject = null
        currentScreenUrl = currentStep().screenUrl
        updateCurrentObject()
        if (!AppController.proxyRunning)
            AppController.startProxy()
        showScreen()
        main.isTutorialRunning = true
        OnBoardingController.isOnboardingInProgress = true
        messageDialog.open()
        currentObject = findChildrenWithRetry(pagesLoader.item, currentStep().object)
        markRectangle.update()
    }

    function moveBy(delta) {
        currentIndex = currentIndex + delta
        checkAndResetStep()
        if (currentStep().screenUrl !== currentScreenUrl) {
            currentScreenUrl = currentStep().screenUrl
            showScreen()
        }
        OnBoardingController.step = currentIndex
        main.onboardingStep = currentIndex
        currentObject = findChildrenWithRetry(pagesLoader.item, currentStep().object)
    }

    function incrementIndex() {
        moveBy(1)
    }

    function decrementIndex() {
        moveBy(-1)
    }

    function resetScreenUrl() {
        if (!items || items.length === 0)
            return
        currentIndex = 0
        checkAndResetStep()
        currentScreenUrl = items[0].screenUrl
    }

    function showConnectionsPage() {
        pagesLoader.navigate("../content/views/ConnectionPage/ConnectionPage", "ConnectionsPage")
    }

    function finishTutorial() {
        OnBoardingController.isOnboardingCompleted = true
        currentObject = null
        currentIndex = 0
        main.isTutorialRunning = false
        messageDialog.close()
        OnBoardingController.isOnboardingInProgress = false
        resetScreenUrl()
        if (!AppController.proxyRunning)
            AppController.startProxy()
        showConnectionsPage()
    }

    function finishLater() {
        main.isTutorialRunning = false
        messageDialog.close()
        currentObject = null
        showConnectionsPage()
        if (!AppController.proxyRunning)
            AppController.startProxy()
    }

    FTUEEffect {
        objectName: "ftueEffect"
        targetItem: markRectangle
        visible: main.isTutorialRunning
    }

    FTUESteps {
        id: ftueSteps
    }

    Connections {
        target: topItem
        function onCurrentObjectChanged() {
            markRectangle.update()
        }
    }

    Timer {
        id: retryTimer
        objectName: "retryTimer"
        interval: topItem.retryDelay
        repeat: false
        onTriggered: {
            topItem.currentObject = topItem.findChildren(pagesLoader.item, topItem.currentStep().object)
            markRectangle.update()
            stop()
        }
    }

    Rectangle {
        id: markRectangle
        objectName: "markRectangle"
        color: "transparent"
        radius: 6
        border.width: 1
        border.color: "#22EBA3"
        z: LayersManager.alertZ
    }

    FTUEStepDialog {
        id: messageDialog
        objectName: "messageDialog"
        controller: topItem
        frame: markRectangle
        // Once its close has ended: destroyed while closing, a popup can leave its parts behind.
        onClosed: Qt.callLater(topItem.destroy)
    }
}
