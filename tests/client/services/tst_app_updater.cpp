#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/blur_interface.h"
#include "client/app/build_info.h"
#include "client/app/data_directory.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/services/app_updater.h"
#include "client/services/update_answer.h"
#include "client/services/update_package.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "platform/package_signature.h"
#include "testing/io_thread.h"
#include "testing/update_service.h"
#include "testing/webapi_server.h"
#include "tests/client/app/app_fixture.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/services/https_double.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using quorvel::AppUpdater;
using quorvel::QuorvelApp;
using quorvel::UpdateDescription;
using testing_support::Reply;
using testing_support::UpdateService;

namespace {

// One web-API stand-in on a thread of its own, trusted by Qt (not by the library, so its pings
// never succeed) and answering the update check.
struct Service {
    // The members exist before this body runs, so the update answers are installed into a server
    // that is already built and has its port.
    Service() {
        client_test::HttpsDouble::trustTestCa();
        updates.install(server);
    }
    // Members are destroyed in reverse order, `updates` first and `io` last. Stopping the server
    // here ends its work while all three still exist.
    ~Service() { server.stop(); }

    [[nodiscard]] std::string base() const { return "https://127.0.0.1:" + std::to_string(server.port()); }
    // Matches by prefix because the request target carries a query after the path. Requests for
    // packages and signatures have other paths and are not counted. The list is held in a local so
    // that both iterators come from one container.
    [[nodiscard]] std::size_t checks() const {
        const auto requests = server.requests();
        return std::count_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.target.starts_with(UpdateService::path);
        });
    }

    // Declared before `server`, which is built from its context: the order of these members is the
    // order of construction, and `io` must also outlive the server.
    testing_support::IoThread io;
    testing_support::WebApiServer server{io.io_context(), testing_support::TestPki::shared().localhost()};
    UpdateService updates;
};

// A loopback port that refuses connections.
std::uint16_t refusing_port() {
    // Listening without a port number lets the system pick a free one. The local server closes as
    // the function returns, after its port has been read, so nothing listens there any more. A
    // result of 0 means that listening failed.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        return 0;
    }
    return server.serverPort();
}

// Counts the application's update checks and keeps the last result.
struct CheckWatch {
    // Must be made before `init()`, or the signal that opens the check is missed. The updater is
    // looked up when the check begins rather than here, since the application need not have one
    // yet. The connections hold this object's address and live as long as the application, so the
    // watch must not be moved or copied and must stay alive while a check can still end.
    explicit CheckWatch(QuorvelApp& app) {
        QObject::connect(&app, &QuorvelApp::checkUpdates, &app, [this, &app](bool done) {
            // `checkUpdates` comes with false when the check begins and with true when it is over.
            // Connecting on the second one too would count later results twice.
            if (done) {
                return;
            }
            QObject::connect(app.findChild<AppUpdater*>(), &AppUpdater::updates_checked, &app,
                             [this](const std::optional<UpdateDescription>& update) {
                                 ++results;
                                 last = update;
                             });
        });
    }
    // A count rather than a flag, so that a check that ends twice is noticed.
    int results = 0;
    // Empty both before a result has come and after a result without an update, so it says
    // something only together with `results`.
    std::optional<UpdateDescription> last;
};

} // namespace

// Qt Test runs the private slots as cases. A slot with a `_data` twin runs once for each row of
// it, `init()` runs before each of those runs, and `cleanupTestCase()` runs once at the end. The
// log capture is installed when the object is made and serves all the cases.
class AppUpdaterTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    // The loop makes one call more than the queue's limit: one for the dialog on show and one for
    // each that may wait behind it. With a limit of 3 it would make 4 calls. It also runs when no
    // dialog is open.
    void init() {
        // A dialog of an earlier case would hold the next one back.
        for (std::size_t i = 0; i <= quorvel::ErrorInterface::max_queued_dialogs; ++i) {
            quorvel::ErrorInterface::instance()->dismissed();
        }
    }

    // Each row gives the raw body of an answer, whether it must count as an offer, and how the log
    // line must begin. Only the beginning is compared, so a row may stop before details that come
    // from elsewhere, such as a parser's message.
    void answerDecides_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("line");
        const auto answer = [](const char* version, const char* url) {
            return QByteArray::fromStdString(UpdateService::answer(version, url));
        };
        // The name is never resolved: these rows go through the answer reader alone, without a
        // network.
        const char* https = "https://updates.quorvel.test/quorvel.deb";
        QTest::newRow("empty body") << QByteArray() << false << "[AppUpdater] No update available";
        QTest::newRow("address without version")
            << answer("", https) << false << "[AppUpdater] The offered package names no version: no update";
        QTest::newRow("version without address")
            << answer("9.0.0", "") << false << "[AppUpdater] No update available";
        // The library steps over fields the message does not define, as protobuf readers do.
        QTest::newRow("unknown field beside an offer")
            << QByteArray("\x1a\x01x", 3) + answer("9.0.0", https) << true
            << "[AppUpdater] New version is available: 9.0.0";
        // Field 1's length runs past the end.
        QTest::newRow("malformed") << QByteArray("\x0a\x05u", 3) << false
                                   << "[AppUpdater] Cannot deserialize update response: ";
        // Compared as text, "10.0.0" would sort before "5.19.1" because '1' comes before '5'.
        // Compared by number, 10 is greater than 5 and the offer stands.
        QTest::newRow("newer by number, not by text")
            << answer("10.0.0", https) << true << "[AppUpdater] New version is available: 10.0.0";
        // 5.18.9 loses at the second number, 18 against 19, although its last number, 9, is
        // greater than 1.
        QTest::newRow("older") << answer("5.18.9", https) << false
                               << "[AppUpdater] The offered version 5.18.9";
        // In Debian's order 5.19 comes before 5.19.1, so it is no update. The space that ends the
        // expected text makes sure the logged version stops at 5.19 and is not the beginning of
        // 5.19.1.
        QTest::newRow("equal, shorter")
            << answer("5.19", https) << false << "[AppUpdater] The offered version 5.19 ";
        // A version without a revision counts as revision 0, so 5.19.1-1 is newer than the running
        // 5.19.1 although the upstream parts are equal.
        QTest::newRow("newer by Debian's order")
            << answer("5.19.1-1", https) << true << "[AppUpdater] New version is available: 5.19.1-1";
        // A tilde sorts before even the end of the text, so 5.19.1~rc1 is older than 5.19.1. Plain
        // comparison by length would take it for newer.
        QTest::newRow("a release candidate comes before its release")
            << answer("5.19.1~rc1", https) << false
            << "[AppUpdater] The offered version 5.19.1~rc1 is not newer";
        // A space cannot appear in a Debian version. The row expects a message of its own, apart
        // from the one for versions that are merely not newer.
        QTest::newRow("not a version") << answer("6.0 beta", https) << false
                                       << "[AppUpdater] The offered version 6.0 beta is not a Debian version";
        // The version alone would be accepted here, as 9.0.0 is newer, so the address's scheme is
        // all that can refuse this offer.
        QTest::newRow("http address") << answer("9.0.0", "http://updates.quorvel.test/quorvel.deb") << false
                                      << "[AppUpdater] The offered package is not at an https address";
    }
    void answerDecides() {
        QFETCH(QByteArray, body);
        QFETCH(bool, offered);
        QFETCH(QString, line);
        // The rows are written around this running version. When the program's version changes,
        // this line fails first and says that the rows need new numbers, instead of leaving single
        // rows to fail for no visible reason.
        QCOMPARE(QString::fromLatin1(quorvel::client_version), QStringLiteral("5.19.1"));
        const quorvel::UpdateAnswer answer = quorvel::read_update_answer(body, quorvel::client_version);
        QCOMPARE(answer.update.has_value(), offered);
        // The line read is passed as the failure message, since a failed prefix test alone would
        // not show what was logged.
        QVERIFY2(answer.log_line.starts_with(line.toStdString()), answer.log_line.c_str());
    }

    // The check asks the first endpoint once; what it answers is the outcome. The library's pings
    // do not succeed here (it does not trust the stand-ins), and unmeasured endpoints come out in
    // the library's tie order, the one configured last first.
    void checkAsksTheFirstEndpointOnce_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<std::size_t>("firstChecks");
        QTest::addColumn<std::string>("line");
        QTest::newRow("not found") << "404" << std::size_t(1)
                                   << std::string("[AppUpdater] Cannot check updates: ");
        QTest::newRow("refused") << "refuses" << std::size_t(0)
                                 << std::string("[AppUpdater] Cannot check updates: ");
        QTest::newRow("no update") << "answers" << std::size_t(1)
                                   << std::string("[AppUpdater] No update available");
    }
    void checkAsksTheFirstEndpointOnce() {
        QFETCH(QString, first);
        QFETCH(std::size_t, firstChecks);
        QFETCH(std::string, line);
        // The application object only hosts the event loop and the network access here; it comes
        // first, as Qt's TLS wants an application when the stand-ins' trust is set up.
        client_test::AppFixture fixture({});
        Service first_service;
        Service second_service;
        std::uint16_t first_port = first_service.server.port();
        if (first == "404") {
            // Replaces the answer that the service installed at this path, so the request arrives
            // and is counted but brings no update answer.
            first_service.server.set_reply(std::string(UpdateService::path), Reply::text("", 404));
        } else if (first == "refuses") {
            first_port = refusing_port();
        }
        const std::uint16_t second_port = second_service.server.port();

        // Stands alone, without `init()` and without the application starting it, so the endpoints
        // can be set by the hook below.
        AppUpdater updater;
        // The ports are captured by value, as the hook runs later, when the updater sets up its
        // API.
        updater.setApiSetup([first_port, second_port](libquorvel::API& api) {
            const char* hosts[] = {"127.0.0.1", "127.0.0.1"};
            const std::uint16_t ports[] = {second_port, first_port};
            api.get_web_service()->set_endpoints__threadsafe(hosts, ports, 2);
        });
        QSignalSpy checked(&updater, &AppUpdater::updates_checked);
        updater.start();
        // The second call comes while the first check is still under way and must not begin
        // another. The single result and the number of requests below both depend on that.
        updater.start();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
        // All three rows end without an update, so a failed request is reported in the same way as
        // an answer without an offer. Only the log tells them apart.
        QVERIFY(!checked[0][0].value<std::optional<UpdateDescription>>());
        QCOMPARE(first_service.checks(), firstChecks);
        // A failure at the first endpoint is final: the check does not move on to the second, even
        // though that one would have answered.
        QCOMPARE(second_service.checks(), std::size_t(0));
        QVERIFY(logged(line));
        // Both endpoints are still pinged, whatever the first one does, so the count in the log is
        // 2 in each row.
        QVERIFY(logged("[AppUpdater] Pinged 2 WS endpoints"));

        if (first == "answers") {
            // Only this row is sure to have left a request with the installed answer behind it.
            // The pattern is anchored at both ends, so an additional parameter or another order
            // fails; `nocache` differs between runs and is checked just for being digits.
            const auto request = first_service.server.requests().back();
            static const QRegularExpression query(
                QStringLiteral("^/check_update\\?os=linux&version=5\\.19\\.1&nocache=\\d+$"));
            QVERIFY2(query.match(QString::fromStdString(request.target)).hasMatch(), request.target.c_str());
            QCOMPARE(request.field("X-Quorvel-Client"), std::optional<std::string>("desktop"));
        }
    }

    // With "ws" the check pings and asks that endpoint alone, and the session starts after it.
    void webServiceOptionNamesTheOnlyEndpoint() {
        Service service;
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        CheckWatch watch(*fixture.app);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        QSignalSpy checks(fixture.app.get(), &QuorvelApp::checkUpdates);
        fixture.app->init(fixture.storage);
        // `wait()` counts only a signal that arrives while it waits, so this also requires that
        // the session starts from the event loop and not inside `init()`.
        QVERIFY(started.wait(30000));
        QCOMPARE(watch.results, 1);
        QVERIFY(!watch.last);
        // One signal for the beginning of the check and one for its end. A third would mean a
        // second check.
        QCOMPARE(checks.size(), 2);
        QCOMPARE(service.checks(), std::size_t(1));
        QVERIFY(logged("[AppUpdater] Pinged 1 WS endpoints"));
        QVERIFY(
            logged("Use WebService from CLI: host=127.0.0.1, port=" + std::to_string(service.server.port())));
    }

    // An offer is downloaded into the private updates folder and kept only when the publisher's
    // signature beside it is valid, and only up to the size limit; whatever happens, the check ends
    // once and the session starts, and nothing but a verified package stays on disk.
    void offeredPackageIsVerified_data() {
        // `signature` picks more than the signature: some of its values change how the package
        // itself is served. A row is then judged by the file name the package must get and by how
        // the shown reason must begin.
        QTest::addColumn<QString>("target");
        // "signed", "wrong signature", "missing", "other key", "garbled", "raw", "no package",
        // "endless", "announced too large", "endless signature"
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("failure"); // how the reason shown begins; empty: success
        // A package of that name under /updates/, kept or refused as the last column says.
        const auto offer = [](const char* tag, const char* signature, const char* name,
                              const QString& failure) {
            // The name is used twice, at the end of the address and as the expected file name,
            // which ties the saved name to the last part of the address.
            QTest::newRow(tag) << QStringLiteral("/updates/") + QLatin1String(name) << signature << name
                               << failure;
        };
        // Builds the message for a package that arrived but was not accepted. It names the full
        // path in the updates folder, so the data directory must be the same here as when the row
        // runs.
        const auto not_started = [](const char* name, const char* reason) {
            return QStringLiteral("Failed to launch %1\n%2")
                .arg(quorvel::data_directory_path() + QStringLiteral("/updates/") + QLatin1String(name),
                     QLatin1String(reason));
        };
        const char* const mismatch = "the signature does not match the publisher's key";
        // 1048576 is 1024 * 1024, the size limit that the test stores in the settings. The two
        // must change together.
        const QString too_large = QStringLiteral("The download is larger than 1048576 bytes");
        offer("signed", "signed", "quorvel-6.0.1.deb", {});
        // Serves the signature as `sign()` returns it instead of in the form of a signature file.
        // Both forms must be accepted.
        offer("raw signature", "raw", "quorvel-6.0.2.deb", {});
        offer("wrong signature", "wrong signature", "quorvel-6.0.3.deb",
              not_started("quorvel-6.0.3.deb", mismatch));
        offer("key mismatch", "other key", "quorvel-6.0.4.deb", not_started("quorvel-6.0.4.deb", mismatch));
        offer("signature missing", "missing", "quorvel-6.0.5.deb",
              not_started("quorvel-6.0.5.deb", "The package's signature could not be fetched: "));
        offer("signature garbled", "garbled", "quorvel-6.0.6.deb",
              not_started("quorvel-6.0.6.deb", "the package's signature file holds no Ed25519 signature"));
        // The package's address has no reply set, so the failure comes from the download itself
        // and no signature is involved.
        offer("package missing", "no package", "quorvel-6.0.7.deb", QStringLiteral("Network error "));
        offer("endless body", "endless", "quorvel-6.0.8.deb", too_large);
        offer("announced too large", "announced too large", "quorvel-6.0.9.deb", too_large);
        // The signature's download has to be bounded as well. It counts as a signature that could
        // not be fetched, and the package already on disk is removed.
        offer("signature endless", "endless signature", "quorvel-6.0.0.deb",
              not_started("quorvel-6.0.0.deb", "The package's signature could not be fetched: "));
        // Nothing follows the last slash, so the address gives no file name and a fixed one must
        // be used.
        QTest::newRow("address ends in a slash") << "/updates/6.0.6/"
                                                 << "signed"
                                                 << "quorvel-update" << QString();
        // Decoded, the last part of the address reads "../../.escape". The file must land inside
        // the updates folder as "escape", without the folders and without the leading dot.
        QTest::newRow("name climbs out") << "/updates/..%2F..%2F.escape"
                                         << "signed"
                                         << "escape" << QString();
    }
    void offeredPackageIsVerified() {
        QFETCH(QString, target);
        QFETCH(QString, signature);
        QFETCH(QString, savedAs);
        QFETCH(QString, failure);
        Service service;
        const testing_support::TestSigningKey& key = service.updates.signing_key();
        // Tags that begin with 's' are offered as 6.0.1, the others as 6.0.9. Most file names
        // carry another number, such as quorvel-6.0.3.deb offered as 6.0.9, so the version shown
        // to the user must come from the answer and not from the address.
        const QString version = QStringLiteral("6.0.%1").arg(QTest::currentDataTag()[0] == 's' ? 1 : 9);
        // The package really holds the offered version, so the version check cannot be what
        // refuses it. The target in its contents gives each row different bytes.
        const std::string package = UpdateService::debian_package("quorvel", version.toStdString(),
                                                                  "package behind " + target.toStdString());
        const std::string path = target.toStdString();
        if (signature == "endless") {
            // A chunked reply announces no length, so the limit can only be kept by counting the
            // bytes as they arrive.
            Reply endless;
            endless.framing = Reply::Framing::chunked;
            endless.endless = true;
            service.server.set_reply(path, endless);
        } else if (signature == "announced too large") {
            // Two megabytes are announced against a limit of one, but the reply stalls after 1000
            // bytes. The limit is never reached by counting, so the refusal must come from the
            // announced length.
            Reply large = Reply::text(std::string(2 * 1024 * 1024, 'x'));
            large.stall_after = 1000;
            service.server.set_reply(path, large);
        } else if (signature != "no package") {
            service.server.set_reply(path, Reply::text(package));
        }
        // Appended to the address as it stands: for "/updates/6.0.6/" the signature is looked for
        // at "/updates/6.0.6/.sig". The value "missing" matches no branch below and leaves that
        // address without a reply.
        const std::string signature_target = path + ".sig";
        if (signature == "signed" || signature == "endless" || signature == "announced too large") {
            // The oversized packages get a signature too, so that a missing signature cannot be
            // the reason for their refusal.
            service.server.set_reply(signature_target, Reply::text(key.signature_file(package)));
        } else if (signature == "raw") {
            service.server.set_reply(signature_target, Reply::text(key.sign(package)));
        } else if (signature == "wrong signature" || signature == "no package") {
            // Made with the right key over other bytes, so the key fits and only the contents do
            // not.
            service.server.set_reply(signature_target, Reply::text(key.signature_file("another package")));
        } else if (signature == "other key") {
            // The reverse of the wrong signature: the right bytes, signed with a fresh key that is
            // not the one stored as the publisher's.
            service.server.set_reply(signature_target,
                                     Reply::text(testing_support::TestSigningKey().signature_file(package)));
        } else if (signature == "endless signature") {
            Reply endless;
            endless.framing = Reply::Framing::chunked;
            endless.endless = true;
            service.server.set_reply(signature_target, endless);
        } else if (signature == "garbled") {
            // The first 80 characters still look like the start of a signature file but hold no
            // complete signature. It must be reported as that, not as a mismatch.
            service.server.set_reply(signature_target,
                                     Reply::text(key.signature_file(package).substr(0, 80)));
        }
        service.updates.set_answer(UpdateService::answer(version.toStdString(), service.base() + path));

        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        fixture.storage->general.update_publisher_key.set(QString::fromStdString(key.public_key_pem()));
        fixture.storage->general.update_size_limit.set(1024 * 1024);
        CheckWatch watch(*fixture.app);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QSignalSpy blurs(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::displayBlur);
        QSignalSpy hidden(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::hideBlur);
        QSignalSpy progress(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::updateProgress);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(30000));
        // The download may end after the session has started, so the dialog is awaited separately.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, 30000);
        // Gives a second dialog, result or start the time to show up before the counts below are
        // compared.
        fixture.settle();
        QCOMPARE(watch.results, 1);
        // The offer is reported even where the package is refused later: the result of the check
        // tells what was offered, not whether it was kept.
        QVERIFY(watch.last);
        QCOMPARE(started.size(), 1);
        QCOMPARE(blurs.size(), 1);
        QCOMPARE(blurs[0][0].toString(), QStringLiteral("Updating to ") + version);
        // Polled rather than compared at once, because the blur may be hidden a little after the
        // dialog appears.
        QTRY_COMPARE_WITH_TIMEOUT(hidden.size(), 1, 5000);

        const AppUpdater* updater = fixture.app->findChild<AppUpdater*>();
        const QString file = QDir(updater->updatesFolder()).filePath(savedAs);
        // Access for the owner and nobody else. Qt reports the rights of the file's owner and
        // those of the current user separately, so both sets must be listed.
        QCOMPARE(QFileInfo(updater->updatesFolder()).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        const bool kept = failure.isEmpty();
        QCOMPARE(QFileInfo::exists(file), kept);
        // Nothing else was written beside it.
        QStringList others =
            QDir(updater->updatesFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // Earlier rows leave their kept packages in the same folder, so their names are allowed
        // below. Anything else, such as a saved signature or a partial file under another name,
        // fails the case.
        others.removeAll(savedAs);
        for (const QString& other : others) {
            QVERIFY2(
                QRegularExpression(QStringLiteral("^quorvel-6\\.0\\.\\d\\.deb$|^quorvel-update$|^escape$"))
                    .match(other)
                    .hasMatch(),
                qPrintable(other));
        }
        // The dialog's arguments are read by position: 0 is the title, 1 the message, and 3 and 4
        // are the labels of the left and right buttons.
        const QString title = dialogs[0][0].toString();
        const QString message = dialogs[0][1].toString();
        if (kept) {
            QCOMPARE(title, QStringLiteral("Update downloaded"));
            QVERIFY2(message.contains(file), qPrintable(message));
            QVERIFY(message.contains(QLatin1String(AppUpdater::download_page)));
            // The message holds the command for this very file, so the user can install it without
            // the button.
            QVERIFY2(message.contains(quorvel::package_install_command(file)), qPrintable(message));
            QCOMPARE(dialogs[0][3].toString(), QStringLiteral("Close"));
            QCOMPARE(dialogs[0][4].toString(), QStringLiteral("Open in software installer"));
            QFile saved(file);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll().toStdString(), package);
            QVERIFY(!progress.isEmpty());
            // The last progress signal must carry true as its second argument; a download that
            // succeeded may not leave the progress unfinished.
            QCOMPARE(progress.last()[1].toBool(), true);
        } else {
            QCOMPARE(title, QStringLiteral("Update failed"));
            QVERIFY2(message.startsWith(failure), qPrintable(message));
        }
        // An endless body was cut off near its limit: the two ends' socket buffers and no more.
        const auto streamed = service.server.endless_bytes_sent();
        QVERIFY2(streamed < 32 * 1024 * 1024,
                 qPrintable(QStringLiteral("the stand-in streamed %1 bytes before the cut").arg(streamed)));
    }

    // The program stops while the package streams in (the application's end deletes the
    // updater with it): nothing of the package stays in the updates folder.
    void aStopDuringTheDownloadLeavesNoPartialPackage() {
        Service service;
        const std::string target = "/updates/quorvel-6.1.0.deb";
        Reply stalled = Reply::text(std::string(512 * 1024, 'x'));
        // Stops after 64 KB of 512 KB, so the download can neither end nor fail by itself while
        // the case looks at it.
        stalled.stall_after = 64 * 1024;
        service.server.set_reply(target, stalled);
        service.updates.set_answer(UpdateService::answer("6.1.0", service.base() + target));

        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        fixture.app->init(fixture.storage);
        // Turns null if the application deletes the updater first, so the `delete` below can never
        // act on a dead pointer.
        QPointer<AppUpdater> updater;
        QTRY_VERIFY_WITH_TIMEOUT((updater = fixture.app->findChild<AppUpdater*>()) != nullptr, 30000);
        const QString file = QDir(updater->updatesFolder()).filePath("quorvel-6.1.0.deb");
        // Waits until part of the package is on disk; without that, the last check would pass with
        // nothing to remove. A new `QFileInfo` is made at each poll because an existing one keeps
        // the size it read first.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, 30000);
        // Deleting a child takes it off its parent's list, so the fixture does not delete it
        // again. The event loop does not run before the next line, so the destructor must have
        // removed the file by the time it returns.
        delete updater.data();
        QVERIFY(!QFileInfo::exists(file));
    }

    // The program stops once the package is in and before it is verified (its signature never
    // comes): the downloader is done with the file, and the updater alone removes it.
    void aStopBeforeTheVerificationLeavesNoUnverifiedPackage() {
        Service service;
        const std::string target = "/updates/quorvel-6.1.1.deb";
        const std::string package = UpdateService::debian_package("quorvel", "6.1.1", "unverified");
        service.server.set_reply(target, Reply::text(package));
        Reply silent = Reply::text("signature");
        // Stalls before any of the body, so the request for the signature stays open and the
        // verification cannot begin.
        silent.stall_after = 0;
        service.server.set_reply(target + ".sig", silent);
        service.updates.set_answer(UpdateService::answer("6.1.1", service.base() + target));

        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        fixture.app->init(fixture.storage);
        QPointer<AppUpdater> updater;
        QTRY_VERIFY_WITH_TIMEOUT((updater = fixture.app->findChild<AppUpdater*>()) != nullptr, 30000);
        // Looks for the request as the server has recorded it. That the signature is asked for is
        // the sign that the package has arrived.
        const auto signature_asked = [&] {
            const auto requests = service.server.requests();
            return std::any_of(requests.begin(), requests.end(),
                               [&](const auto& request) { return request.target == target + ".sig"; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(signature_asked(), 30000);
        const QString file = QDir(updater->updatesFolder()).filePath("quorvel-6.1.1.deb");
        // The whole package is already there under its final name, so the file that the destructor
        // removes is a complete one and not a partial download.
        QCOMPARE(QFileInfo(file).size(), qint64(package.size()));
        delete updater.data();
        QVERIFY(!QFileInfo::exists(file));
    }

    // The signature covers the bytes alone: a package the publisher once signed is kept only when
    // its own control fields name the program at the offered version, newer than the running one.
    void packageIsTheOfferedVersion_data() {
        // The rows differ in what the package holds. The offer is always version 99.0.0 and the
        // signature is made with the accepted key, so only the package's own fields can decide.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("held");    // the package's version; empty: a text, no package
        QTest::addColumn<QString>("failure"); // how the reason shown begins; empty: kept
        // The rows fill in the name and version found. For the package that holds 5.19.1 the text
        // becomes "it holds quorvel 5.19.1, where quorvel 99.0.0, newer than 5.19.1, was offered."
        const QString other =
            QStringLiteral("The downloaded package is not the offered update and was removed: "
                           "it holds %1 %2, where quorvel 99.0.0, newer than 5.19.1, was offered.");
        QTest::newRow("the offered version") << "quorvel"
                                             << "99.0.0" << QString();
        // A missing epoch counts as 0, so "0:99.0.0" and "99.0.0" are the same version although
        // the texts differ. Comparing them as text would refuse a good package.
        QTest::newRow("the same version with a zero epoch") << "quorvel"
                                                            << "0:99.0.0" << QString();
        QTest::newRow("an older release under a new number") << "quorvel"
                                                             << "5.19.1" << other.arg("quorvel", "5.19.1");
        // Being newer than the running program is not enough: 99.0.1 passes that test and is still
        // refused, as it is not the version that was offered.
        QTest::newRow("another newer release") << "quorvel"
                                               << "99.0.1" << other.arg("quorvel", "99.0.1");
        QTest::newRow("another package") << "quorvel-helper"
                                         << "99.0.0" << other.arg("quorvel-helper", "99.0.0");
        // The signature fits this text file as well, so it is reading the package that fails. The
        // tool's own message follows and is not compared.
        QTest::newRow("no package at all")
            << "quorvel" << QString()
            << "The downloaded file is not a Debian package and was removed: dpkg-deb";
    }
    void packageIsTheOfferedVersion() {
        QFETCH(QString, name);
        QFETCH(QString, held);
        QFETCH(QString, failure);
        Service service;
        // An empty version stands for a file that is no package at all; otherwise a real package
        // with the row's name and version is built.
        const std::string package =
            held.isEmpty() ? std::string("Quorvel 99.0.0 stand-in package\n")
                           : UpdateService::debian_package(name.toStdString(), held.toStdString());
        service.updates.offer(service.server, service.base(), "99.0.0", package);
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        fixture.storage->general.update_publisher_key.set(
            QString::fromStdString(service.updates.signing_key().public_key_pem()));
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(30000));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, 30000);
        // The file is looked for under the name that the offer's address ends in, which comes from
        // the offered version and not from the one the package holds.
        const QString file = QDir(fixture.app->findChild<AppUpdater*>()->updatesFolder())
                                 .filePath(QString::fromStdString(UpdateService::package_name("99.0.0")));
        const QString message = dialogs[0][1].toString();
        if (failure.isEmpty()) {
            QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update downloaded"));
            QVERIFY(QFileInfo::exists(file));
        } else {
            QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update failed"));
            QVERIFY2(message.startsWith(failure), qPrintable(message));
            QVERIFY(!QFileInfo::exists(file));
        }
    }

    // A package that never ends is cut at about a package's size where its server announces no
    // length, and while the disk still keeps its margin where the disk fills first; nothing of it
    // stays.
    void anEndlessPackageStopsNearAPackagesSize_data() {
        // The rows choose which of two limits ends the same endless download. No size limit is
        // stored here, so the program's own limit for packages of unannounced length applies.
        QTest::addColumn<bool>("diskFills");
        QTest::newRow("no length announced") << false;
        QTest::newRow("the disk fills first") << true;
    }
    void anEndlessPackageStopsNearAPackagesSize() {
        QFETCH(bool, diskFills);
        Service service;
        const std::string path = "/updates/quorvel_99.0.0_amd64.deb";
        Reply endless;
        endless.framing = Reply::Framing::chunked;
        endless.endless = true;
        service.server.set_reply(path, endless);
        service.updates.set_answer(UpdateService::answer("99.0.0", service.base() + path));
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        constexpr qint64 room = 2 * 1024 * 1024;
        // Connected before `init()`, so that the probe is in place when the check begins and thus
        // before the first byte is written. The lambda refers to locals of the case and is tied to
        // the application, which the case owns.
        QObject::connect(fixture.app.get(), &QuorvelApp::checkUpdates, fixture.app.get(), [&](bool done) {
            auto* updater = fixture.app->findChild<AppUpdater*>();
            if (done || !diskFills) {
                return;
            }
            // A disk with the margin and two megabytes more free when the download begins.
            updater->setFreeSpaceProbe([updater](const QString&) -> std::optional<qint64> {
                // Imitates a disk that fills with the download. With an empty folder it reports
                // the margin and 2 MB; once 2 MB are written it reports just the margin, and
                // anything beyond would go below it. Files that are already in the folder count as
                // used too.
                qint64 used = 0;
                for (const QFileInfo& file : QDir(updater->updatesFolder()).entryInfoList(QDir::Files)) {
                    used += file.size();
                }
                return AppUpdater::free_space_margin + room - used;
            });
        });
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        fixture.app->init(fixture.storage);
        // Longer than in the other cases, as the row without a length has to stream the whole
        // default limit through TLS before it is cut.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, 120000);
        const auto* updater = fixture.app->findChild<AppUpdater*>();
        QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update failed"));
        // The two messages are compared whole, so the case also tells which limit stopped the
        // download and not just that one did.
        QCOMPARE(dialogs[0][1].toString(),
                 diskFills ? QStringLiteral("The download stopped to keep 64 MB free on the disk of %1")
                                 .arg(QFileInfo(updater->updatesFolder()).absoluteFilePath())
                           : QStringLiteral("The download is larger than %1 bytes")
                                 .arg(AppUpdater::unannounced_package_size_limit));
        QVERIFY(!QFileInfo::exists(QDir(updater->updatesFolder()).filePath("quorvel_99.0.0_amd64.deb")));
        const auto streamed = service.server.endless_bytes_sent();
        // The same bound serves both rows: the limit for unannounced packages plus room for what
        // the sockets had already taken.
        QVERIFY2(streamed < AppUpdater::unannounced_package_size_limit + 32 * 1024 * 1024,
                 qPrintable(QStringLiteral("the stand-in streamed %1 bytes before the cut").arg(streamed)));
    }

    // The kept package goes to the desktop's software installer only when the user asks for it,
    // and the command that installs it is shown again when no installer takes it.
    void keptPackageIsOpenedOnlyOnTheUsersClick_data() {
        QTest::addColumn<bool>("handlerTakesIt");
        QTest::newRow("an installer takes it") << true;
        QTest::newRow("no installer") << false;
    }
    void keptPackageIsOpenedOnlyOnTheUsersClick() {
        QFETCH(bool, handlerTakesIt);
        Service service;
        service.updates.offer(service.server, service.base(), "6.4.0",
                              UpdateService::debian_package("quorvel", "6.4.0"));
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        fixture.storage->general.update_publisher_key.set(
            QString::fromStdString(service.updates.signing_key().public_key_pem()));
        // Collects what is handed to the opener. It is a list so that opening twice would show as
        // well as not opening.
        QList<QUrl> opened;
        QObject::connect(fixture.app.get(), &QuorvelApp::checkUpdates, fixture.app.get(), [&](bool done) {
            if (!done) {
                // Takes the place of the desktop's handler, so no real installer is started. Its
                // return value plays the part of the desktop's answer whether some program took
                // the file.
                fixture.app->findChild<AppUpdater*>()->setPackageOpener([&](const QUrl& file) {
                    opened.append(file);
                    return handlerTakesIt;
                });
            }
        });
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        fixture.app->init(fixture.storage);
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, 30000);
        QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update downloaded"));
        fixture.settle();
        // After the settling time nothing may have been opened: the dialog alone does not start an
        // installer.
        QVERIFY(opened.isEmpty());

        const QString file = QDir(fixture.app->findChild<AppUpdater*>()->updatesFolder())
                                 .filePath(QString::fromStdString(UpdateService::package_name("6.4.0")));
        // Plays the user's click on the right button, followed by the dialog closing. The closing
        // matters for the second row, where the next dialog would otherwise wait behind this one.
        quorvel::ErrorInterface::instance()->rightButtonClicked();
        quorvel::ErrorInterface::instance()->dismissed();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        // Opening does not use the package up. It must stay on disk, since the installer or the
        // user's own command still has to read it.
        QVERIFY(QFileInfo::exists(file));
        if (handlerTakesIt) {
            fixture.settle();
            // With the package taken, no further dialog may follow, not even after the settling
            // time.
            QCOMPARE(dialogs.size(), 1);
            QVERIFY(logged("[AppUpdater] Opened " + file.toStdString()));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 2, 10000);
            QCOMPARE(dialogs[1][0].toString(), QStringLiteral("Update downloaded"));
            // The second dialog ends with the command, which is then the user's way to install the
            // package.
            QVERIFY2(dialogs[1][1].toString().endsWith(quorvel::package_install_command(file)),
                     qPrintable(dialogs[1][1].toString()));
        }
    }

    // The command is one a shell runs as shown, whatever the folder's name holds.
    void installCommandNamesTheFileForAShell_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("command");
        QTest::newRow("plain")
            << "/home/ann/.config/Quorvel/updates/quorvel_5.20.0_amd64.deb"
            << "sudo apt install /home/ann/.config/Quorvel/updates/quorvel_5.20.0_amd64.deb";
        // Quotes appear only where the path needs them; the plain path above stays as it is.
        QTest::newRow("space") << "/home/ann b/q.deb"
                               << "sudo apt install '/home/ann b/q.deb'";
        // Inside single quotes a shell leaves `$HOME` alone but cannot hold a single quote. The
        // text is therefore closed, an escaped quote is added and the text is opened again, so
        // `it's` becomes `it'\''s`.
        QTest::newRow("quote and dollar") << "/home/it's $HOME/q.deb"
                                          << "sudo apt install '/home/it'\\''s $HOME/q.deb'";
        // apt takes an argument without a slash for the name of a package in its sources, so a
        // bare "q.deb" must be turned into an absolute path.
        QTest::newRow("relative") << "q.deb"
                                  << "sudo apt install " + QDir::current().absoluteFilePath("q.deb");
    }
    void installCommandNamesTheFileForAShell() {
        QFETCH(QString, path);
        QFETCH(QString, command);
        QCOMPARE(quorvel::package_install_command(path), command);
    }

    // An answer that names no version is no update: nothing is fetched and nothing written.
    void offerWithoutVersionIsRefused() {
        // Earlier cases keep packages in this folder, and the last check of this case needs it to
        // be empty.
        QDir(quorvel::data_directory_path() + QStringLiteral("/updates")).removeRecursively();
        Service service;
        const std::string url = service.updates.offer(service.server, service.base(), "6.2.0", "unversioned");
        // Must follow `offer()`, which sets an answer of its own. The package stays available at
        // the address, so if nothing is fetched it is because of the missing version.
        service.updates.set_answer(UpdateService::answer("", url));
        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        CheckWatch watch(*fixture.app);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(30000));
        fixture.settle();
        QCOMPARE(watch.results, 1);
        QVERIFY(!watch.last);
        QVERIFY(logged("[AppUpdater] The offered package names no version: no update"));
        const auto requests = service.server.requests();
        QVERIFY(std::none_of(requests.begin(), requests.end(), [](const auto& request) {
            return request.target.starts_with(UpdateService::package_folder);
        }));
        const AppUpdater* updater = fixture.app->findChild<AppUpdater*>();
        QVERIFY(QDir(updater->updatesFolder())
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // The key the program ships is a usable Ed25519 key: a signature it did not make is refused
    // as not matching, not as an unusable key.
    void shippedKeyIsAnEd25519Key() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("package"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("package");
        // Closing writes the buffered bytes out; the verification opens the file by its path and
        // would otherwise find it empty.
        file.close();
        // A well-formed signature over the right bytes by a fresh key, so the outcome depends on
        // the shipped key: it has to be read successfully before a mismatch can be found.
        const std::string signature = testing_support::TestSigningKey().sign("package");
        QCOMPARE(platform::verify_package_signature(
                     path.toStdString(),
                     {reinterpret_cast<const unsigned char*>(signature.data()), signature.size()},
                     quorvel::default_update_publisher_key),
                 std::string("the signature does not match the publisher's key"));
    }

    // An updates folder that is a link is not written through, and the session still starts.
    void updatesFolderThatIsALinkIsRefused() {
        Service service;
        service.updates.offer(service.server, service.base(), "6.1.0", "linked package");
        const QString folder = quorvel::data_directory_path() + QStringLiteral("/updates");
        // The link needs the name of the folder, so a real folder left by an earlier case has to
        // go first. The data directory is made next, since a link cannot be created in a directory
        // that does not exist.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(quorvel::data_directory_path()));
        QTemporaryDir elsewhere;
        // Open to others, which the folder of our own would not be: a mode change would show.
        const auto open_mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                               QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                               QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(elsewhere.path(), open_mode));
        // The first argument is the existing folder, the second the name of the link: the updates
        // folder now leads to `elsewhere`.
        QVERIFY(QFile::link(elsewhere.path(), folder));

        client_test::AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(service.server.port())});
        QVERIFY(fixture.opened);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(30000));
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.size(), 1, 10000);
        QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Update failed"));
        QVERIFY2(dialogs[0][1].toString().endsWith(QStringLiteral("is not a folder of its own")),
                 qPrintable(dialogs[0][1].toString()));
        // Neither a package nor a hidden or temporary file may have gone through the link.
        QVERIFY(QDir(elsewhere.path())
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        // The mode must be the one set above. Restricting the updates folder to its owner would
        // have followed the link and changed the folder behind it.
        QCOMPARE(QFileInfo(elsewhere.path()).permissions(), open_mode);
        // Removes the link and not the folder it leads to, which the temporary directory deletes
        // itself. With the link left in place, a later check in this home would be refused as
        // well.
        QVERIFY(QFile::remove(folder));
    }

    // `init()` runs before a case and not after the last one, so the dialogs that the last case
    // left are closed here.
    void cleanupTestCase() { init(); }

private:
    // Compares the text of each captured line, the second half of its pair, by its beginning. A
    // caller can thus leave out an ending that varies, such as a network error, but has to give
    // the "[AppUpdater]" prefix where the line has one.
    [[nodiscard]] bool logged(const std::string& start) const {
        const auto lines = log->lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const auto& line) { return line.second.starts_with(start); });
    }
};

// Runs the cases in a home made for them, so clearing, linking and filling the updates folder does
// not touch the one of the user who runs the tests.
int main(int argc, char** argv) {
    // The updates folder lies in the data directory, here under a home of the test's own.
    return client_test::exec_in_private_home<AppUpdaterTest>(argc, argv);
}

#include "tst_app_updater.moc"
