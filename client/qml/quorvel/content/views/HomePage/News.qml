import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The home page's blog posts: the service's list, read once when the block is made, as a row of
// cards paged by the arrows under it. A card opens its post on the web site, "View all posts" the
// blog; both are reported first.
ColumnLayout {
    id: news

    property bool isErrorMode: false
    // No picture is fetched while the window loads a page, this one included.
    property bool readyToLoadImages: !main.isAnimationRunning
    property var newsData: []
    property int itemDelegateWidth: 284 * main.resizeAspectRatio
    property int itemDelegateHeight: 316 * main.resizeAspectRatio

    readonly property real ratio: main.resizeAspectRatio
    readonly property string campaignQuery: "?utm_source=Quorvel_Client&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"

    // The service's text as a list of posts; anything else is no post at all.
    function parsePosts(text) {
        // A service that gives no news sends nothing.
        if (text === "")
            return []
        let posts
        try {
            posts = JSON.parse(text)
        } catch (error) {
            console.warn("[News] Unreadable news list: " + error.message)
            return []
        }
        if (!Array.isArray(posts)) {
            console.warn("[News] The news list is not a list")
            return []
        }
        return posts
    }

    // A post's address on the web site, or "" when its path could lead anywhere else: only a path
    // from the site's root ("/..."), never one that names a host ("//...") or gives one in front
    // of the site's own ("@host/...").
    function postUrl(linkTo) {
        const site = AppController.getSiteUrl()
        if (typeof linkTo !== "string" || !/^\/(?![\/\\])/.test(linkTo)) {
            console.warn("[News] Refused the post path " + JSON.stringify(linkTo ?? null))
            return ""
        }
        let joined
        try {
            joined = new URL(linkTo, site)
            if (joined.host !== new URL(site).host)
                throw new TypeError("another host")
        } catch (error) {
            console.warn("[News] Refused the post path " + JSON.stringify(linkTo) + ": " + error.message)
            return ""
        }
        return joined.href + campaignQuery
    }

    // Only pictures over https are fetched: a post's picture never goes out in the clear.
    function pictureUrl(imageUrl) {
        return typeof imageUrl === "string" && /^https:\/\/[^\/?#]/i.test(imageUrl) ? imageUrl : ""
    }

    function openPost(post) {
        const url = postUrl(post.linkTo)
        if (url === "")
            return
        AppController.track("home_blog_click", { "url": url })
        AppController.openUrl(url)
    }

    function viewMoreClicked() {
        AppController.track("home_blog_viewmore")
        AppController.openUrl(AppController.getSiteUrl() + "/blog/" + campaignQuery)
    }

    function pageLeft() {
        carousel.contentX = Math.max(0, carousel.contentX - itemDelegateWidth)
    }
    function pageRight() {
        carousel.contentX = Math.min(carousel.contentWidth - carousel.width, carousel.contentX + itemDelegateWidth)
    }

    spacing: 0

    Component.onCompleted: newsData = parsePosts(AppController.homepageNewsblogJson)

    RowLayout {
        objectName: "newsHeader"
        Layout.preferredHeight: 40
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        SectionHeading {
            objectName: "newsHeading"
            text: qsTr("Stay in")
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            id: viewAllPostsButton
            objectName: "viewAllPostsButton"
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter
            onClicked: news.viewMoreClicked()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            background: Rectangle {
                radius: 6
                color: viewAllPostsButton.hovered ? "#191D24" : "transparent"
            }
            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: qsTr("View all posts")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 16
                    Layout.leftMargin: 6
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                }
                IconGlyph {
                    objectName: "viewAllChevron"
                    name: "chevronRight"
                    color: "#EBECED"
                    pixelSize: Math.max(16 * news.ratio, 12)
                    Layout.topMargin: 3
                    Layout.rightMargin: 6
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                }
            }
        }
    }

    RowLayout {
        objectName: "newsRow"
        spacing: 10
        visible: !news.isErrorMode
        Layout.preferredWidth: parent.width
        Layout.fillHeight: true

        ListView {
            id: carousel
            objectName: "carousel"
            orientation: ListView.Horizontal
            spacing: 20 * news.ratio
            cacheBuffer: 10000
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: news.newsData
            delegate: postDelegate
            Layout.topMargin: 20 * news.ratio
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollBar.horizontal: CustomScrollBar {
                policy: ScrollBar.AlwaysOff
            }
        }
    }

    Error {
        objectName: "newsError"
        visible: news.isErrorMode
        Layout.topMargin: 20 * news.ratio
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    RowLayout {
        objectName: "newsArrows"
        Layout.preferredHeight: 30
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        CarouselArrow {
            objectName: "leftArrow"
            name: "longArrowLeft"
            enabled: carousel.contentX > 0
            onClicked: news.pageLeft()
        }
        Item {
            Layout.fillWidth: true
        }
        CarouselArrow {
            objectName: "rightArrow"
            name: "longArrowRight"
            enabled: carousel.contentX < carousel.contentWidth - carousel.width
            onClicked: news.pageRight()
        }
    }

    Component {
        id: postDelegate

        Rectangle {
            id: card

            required property int index
            required property var modelData
            readonly property var post: typeof modelData === "object" && modelData !== null ? modelData : ({})

            objectName: "postCard_" + index
            width: news.itemDelegateWidth
            height: news.itemDelegateHeight
            radius: 6
            color: "#111317"

            Item {
                id: content
                objectName: "content"
                anchors.fill: parent
                anchors.margins: 15 * news.ratio
                anchors.rightMargin: 10 * news.ratio

                MouseArea {
                    objectName: "postArea"
                    anchors.fill: parent
                    onClicked: news.openPost(card.post)

                    HoverHandler {
                        id: mouse
                        acceptedDevices: PointerDevice.Mouse
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                ColumnLayout {
                    id: columnroot
                    anchors.fill: parent
                    spacing: 0

                    // The picture's place, seen while the picture loads or when there is none.
                    Rectangle {
                        objectName: "picturePlace"
                        color: "#191D24"
                        Layout.preferredWidth: 250 * news.ratio
                        Layout.preferredHeight: 144 * news.ratio

                        Image {
                            id: picture
                            objectName: "picture"
                            anchors.fill: parent
                            asynchronous: true
                            fillMode: Image.Stretch
                            // Not before its decoding size is set: a later size would fetch it again.
                            property bool sized: false

                            source: sized && news.readyToLoadImages ? news.pictureUrl(card.post.imageUrl) : ""

                            // Decoded once at the width of its place, not at the picture's full size.
                            Component.onCompleted: {
                                sourceSize.width = 279 * news.ratio
                                sized = true
                            }

                            // Takes the press, so a click on the picture opens nothing.
                            MouseArea {
                                objectName: "mouseAreaImage"
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                        }
                    }

                    Text {
                        objectName: "postTitle"
                        text: String(card.post.title ?? "")
                        color: "#F5F5F6"
                        font.family: main.textFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 18
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        // As wide as the excerpt at either scale: narrowed with the window too,
                        // a title would keep only its first word or two.
                        Layout.preferredWidth: content.width * 0.9
                        // Its two lines, however small the window: a fixed height below them
                        // would elide the title after its first line.
                        Layout.preferredHeight: Math.max(50 * news.ratio, implicitHeight)
                        Layout.topMargin: 20 * news.ratio
                        Layout.alignment: Qt.AlignVCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    Text {
                        objectName: "postExcerpt"
                        readonly property string excerpt: String(card.post.excerpt ?? "")
                        text: excerpt !== "" ? excerpt : qsTr("Check it out!")
                        color: "#C6C8CB"
                        font.family: main.textFont
                        font.weight: Font.Normal
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        Layout.preferredWidth: content.width * 0.9
                        Layout.preferredHeight: content.height * 0.1
                        Layout.minimumHeight: 60 * news.ratio
                        Layout.topMargin: 5
                        Layout.alignment: Qt.AlignTop
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}
