/*
 * Loads the real Multi Internet page over a real controller and model, inside a network namespace
 * with several test links, and checks what its cards show. The main function enters the namespace
 * first, and the test then builds the links, wires the model's probes and lookups to the test
 * server and creates the page. The page itself starts the discovery; its results travel through
 * the model and the controller into the cards. Where the namespace or the network cannot be set
 * up, the test is skipped with the reason.
 */
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/multiinternet/multi_internet_controller.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/services/ip_info.h"
#include "platform/network_interface_list.h"
#include "testing/capture_network.h"
#include "testing/multi_internet_network.h"
#include "testing/test_pki.h"
#include "tests/client/app/import_views_plugin.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/multiinternet/model_fixture.h"
#include "tests/client/services/http_file_server.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

using multiinternet_test::ModelFixture;
using quorvel::MultiInternetController;
using quorvel::NetworkInterfacesModel;
using testing_support::MultiInternetNetwork;

namespace {

// Why the namespace could not be entered, or empty when it was. The attempt is made in main,
// before a test can be skipped, so the reason waits here for initTestCase.
std::string multi_internet_page_netns_namespace_refusal;

// What the page asks of the application controller: the flow-filter driver is taken as there.
class ApplicationStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage CONSTANT)
public:
    [[nodiscard]] QString applicationLanguage() const { return QStringLiteral("en_US"); }
    // The page's QML calls these by name, and a missing method would raise a TypeError there.
    Q_INVOKABLE bool isNfsdkAvailable() const { return true; }
    Q_INVOKABLE QString getDivertDriver() const { return QStringLiteral("nfsdk"); }
    Q_INVOKABLE void track(const QString&, const QVariantMap&) {}
};

// The page in a holder that gives it the main window's members it reads.
constexpr const char* page_holder = R"(
import QtQuick
Item {
    width: 1364
    height: 740
    property QtObject main: QtObject {
        property real resizeAspectRatio: 1
        property string textFont: "sans"
        property int radiusWindow: 20
        property bool overlay: false
        property int height: 740
        function showToast() {}
    }
    property QtObject pagesLoader: QtObject {
        function navigate() {}
    }
    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvel/content/views/MultiInternet/MultiInternet.qml"
    }
}
)";

// Appends the items below the given one whose object name starts with the prefix, parents before
// their children, and searches inside matches too. It follows visual children, which is where
// delegates made by a view or repeater are found. The list is not cleared first.
void collect(QQuickItem* item, const QString& prefix, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName().startsWith(prefix)) {
            found << child;
        }
        collect(child, prefix, found);
    }
}

// Returns the text of the first match. The marker for a missing item differs from an empty text,
// so a failed comparison tells the two apart.
QString textOf(QQuickItem* card, const QString& name) {
    QList<QQuickItem*> found;
    collect(card, name, found);
    return found.isEmpty() ? QStringLiteral("<none>") : found.front()->property("text").toString();
}

} // namespace

class MultiInternetPageNetnsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!multi_internet_page_netns_namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(
                ("no network namespace of our own: " + multi_internet_page_netns_namespace_refusal).c_str());
        }
        // Done once, before any lookup contacts the test server.
        client_test::HttpFileServer::trust_test_ca();
    }

    // The page opened with Multi Internet on runs a discovery through the controller and shows
    // one card per link with the public address and provider its own provider reported.
    void pageListsTheLinksWithTheirProviders() {
        auto built = MultiInternetNetwork::build();
        // build returns either the network or the reason it could not be made.
        if (auto* failure = std::get_if<std::string>(&built)) {
            QSKIP_WITHOUT_CAPABILITY(("the test network cannot be built here: " + *failure).c_str());
        }
        // Declared ahead of the model, controller and engine, so the links are removed only after
        // everything that uses them is gone.
        const auto network = std::move(std::get<std::unique_ptr<MultiInternetNetwork>>(built));
        // Public-address lookups answered so far; the discovery's list is published only at its end.
        int succeeded = 0;
        ModelFixture model(
            {{QHostAddress(QString::fromLatin1(MultiInternetNetwork::public_host)),
              MultiInternetNetwork::public_port}},
            platform::system_network_interface_list(),
            [&succeeded](NetworkInterfacesModel::Environment& environment) {
                environment.probeHost = QString::fromLatin1(MultiInternetNetwork::public_host);
                environment.probePort = MultiInternetNetwork::public_port;
                // The lookup is bound to the link's local address, so the answer tells which
                // provider that link goes through.
                environment.lookup = [&succeeded](QObject* parent, const QHostAddress& local) {
                    quorvel::IpInfo::Options options;
                    options.server = std::pair{QString::fromLatin1(MultiInternetNetwork::public_host),
                                               MultiInternetNetwork::public_port};
                    quorvel::IpInfo* lookup = quorvel::IpInfo::create(parent, local, options);
                    // create can return null, in which case there is nothing to connect and the
                    // model is given the null itself.
                    if (lookup != nullptr) {
                        // Using the lookup as the context ends the connection with it. A failed
                        // lookup adds nothing, so the count reaches the number of links only
                        // through successes.
                        QObject::connect(lookup, &quorvel::IpInfo::finished, lookup,
                                         [&succeeded](bool success) { succeeded += success ? 1 : 0; });
                    }
                    return lookup;
                };
            });
        MultiInternetController::Environment environment;
        environment.interfaces = model.model.get();
        environment.store.emplace(std::filesystem::path(model.dir.path().toStdString()) / "metrics.json");
        // Reported as switched on, which makes the page start a discovery when it opens.
        environment.multiInternetEnabled = [] { return true; };
        environment.setMultiInternetEnabled = [](bool) {};
        MultiInternetController controller(std::move(environment), nullptr);
        // Attached before the page exists, because loading the page is what starts the discovery.
        QSignalSpy finished(&controller, &MultiInternetController::finished);

        ApplicationStandIn application;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Both names have to be set before the component is created, as the page looks them up
        // while loading. The two objects are declared before the engine or with the controller
        // above it, so they outlive the page.
        engine.rootContext()->setContextProperty(QStringLiteral("MultiInternetController"), &controller);
        engine.rootContext()->setContextProperty(QStringLiteral("AppController"), &application);
        QQmlComponent component(&engine);
        component.setData(page_holder, QUrl(QStringLiteral("qrc:/tests/page_holder.qml")));
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        auto* loader = holder->findChild<QQuickItem*>(QStringLiteral("pageLoader"));
        QVERIFY(loader);
        // The loader works synchronously, so its item is there at once; it is null if the page
        // failed to load.
        auto* page = qvariant_cast<QQuickItem*>(loader->property("item"));
        QVERIFY(page);
        // Nothing in this test starts a discovery, so a loading page shows that it did so itself.
        QVERIFY(page->property("isLoadingConnections").toBool());

        // Real sockets are used here, so this waits in real time, up to 30 seconds. Closing the
        // window before each link has answered could leave one out.
        QVERIFY2(QTest::qWaitFor([&] { return succeeded == MultiInternetNetwork::links; }, 30000),
                 "the lookups were not answered");
        model.finishWindow();
        QTRY_COMPARE(finished.count(), 1);
        QTRY_VERIFY(!page->property("isLoadingConnections").toBool());

        QList<QQuickItem*> cards;
        // The list is cleared on each attempt, or repeated polling would add the same cards again
        // and pass the expected number.
        QTRY_VERIFY((cards.clear(), collect(page, QStringLiteral("interfaceCard_"), cards),
                     cards.size() == MultiInternetNetwork::links));
        QStringList shown;
        for (QQuickItem* card : cards) {
            // Name, address and provider are joined per card, so a value shown on the wrong card
            // fails the comparison.
            shown << textOf(card, QStringLiteral("interfaceNameText")) + " " +
                         textOf(card, QStringLiteral("publicIpText")) + " " +
                         textOf(card, QStringLiteral("providerText"));
        }
        // Sorted because the order of the cards is not what is tested here.
        shown.sort();
        // The numbers have to agree within a row: link mi1 shows the address ending in 1 and
        // ISP-1. A lookup sent over another link would show that link's number.
        QCOMPARE(shown,
                 (QStringList{"mi0 198.51.100.0 ISP-0", "mi1 198.51.100.1 ISP-1", "mi2 198.51.100.2 ISP-2"}));
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program lives there.
    multi_internet_page_netns_namespace_refusal = testing_support::enter_capture_namespace();
    // Created only after the namespace is entered, since the application may start threads. The
    // page's items need a GUI application, not just a core one.
    QGuiApplication application(argc, argv);
    MultiInternetPageNetnsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_multi_internet_page_netns.moc"
