/*
 * Drives SsoFlow through whole sign-ins against a local OAuth provider double and a scripted
 * browser. The flow hands its page address to the browser, the provider redirects to the flow's
 * own listener with a code, and the flow trades that code for a token, which it reports through
 * finished. The cases then compare three records: the requests the provider saw, the pages the
 * browser opened, and the trail of log lines and signals. Errors, a taken port, missing
 * registrations and restarts are checked in the same way, and the last cases read the settings
 * without running a flow.
 */
#include "client/login/sso_flow.h"
#include "sso_support.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuthHttpServerReplyHandler>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include <mutex>

using quorvel::SsoFlow;
using testing_support::OAuthProviderDouble;

// Registers the enum as a meta type, for the data columns and for the signal arguments read back
// with value<>(). The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(quorvel::SsoFlow::Provider)

namespace {

// An upper limit of 30 seconds, not a delay: each wait ends as soon as its signal arrives.
constexpr int sso_flow_wait_ms = 30'000;

// Log lines and signals in the one order they happened.
class EventTrail : public quorvel::Log::Writer {
public:
    // Drops the level and keeps the text, so log lines and signals share one list and their
    // relative order can be compared.
    void write(quorvel::LogLevel, const std::string& text) override { add(QString::fromStdString(text)); }
    // Locked because log lines may be written from another thread than the one the signals arrive
    // on.
    void add(const QString& event) {
        const std::lock_guard lock(mutex);
        events << event;
    }
    // Reads and empties under one lock, so an event added meanwhile lands either in the returned
    // list or in the next one and is not lost.
    QStringList take() {
        const std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }

private:
    std::mutex mutex;
    QStringList events;
};

// A port that nothing listens on at the moment.
std::uint16_t free_port() {
    // Port 0 lets the system choose. The probe closes on return, so the number is not reserved and
    // another program could take it before the flow listens.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Each case works with its own provider and browser and calls make_flow() itself, because staging
// mode and port differ between cases. Only the log and the trail live on through the whole run.
class SsoFlowTest : public QObject {
    Q_OBJECT

    std::shared_ptr<EventTrail> trail = std::make_shared<EventTrail>();
    std::shared_ptr<client_test::CapturedLog> log;
    std::unique_ptr<OAuthProviderDouble> provider;
    std::unique_ptr<sso_test::Browser> browser;
    // Declared last and so destroyed first: its callbacks use the browser, and its settings point
    // at the provider.
    std::unique_ptr<SsoFlow> flow;

    // Needs the provider to exist, since the settings are built from its addresses. With port 0
    // the listener gets a port that is known only afterwards, through replyHandler(); cases that
    // need a known port pass one.
    void make_flow(bool staging = false, std::uint16_t port = 0) {
        flow = std::make_unique<SsoFlow>();
        flow->setSettings(sso_test::double_settings(*provider, port));
        flow->setStagingRead([staging] { return staging; });
        // Looks up the browser member at the time of the call, so the browser must outlive the
        // flow.
        flow->setUrlOpener([this](const QUrl& url) { browser->open(url); });
        // Connected after the flow's constructor has made its own connections. Qt calls receivers
        // in the order they were connected, so the trail shows the flow's internal reaction first.
        connect(flow.get(), &SsoFlow::errorOccurred, this,
                [this](const QString& error) { trail->add(QStringLiteral("errorOccurred ") + error); });
        connect(flow.get(), &SsoFlow::finished, this, [this](SsoFlow::Provider, const QString& token) {
            // A flow that ends without a token leaves "finished " with the trailing space, which
            // providerErrorEndsInOrder() expects literally.
            trail->add(QStringLiteral("finished ") + token);
        });
    }

private slots:
    void initTestCase() {
        log = client_test::CapturedLog::install();
        // Added once for the whole run. The log and this test share the trail, and init() empties
        // it between cases.
        quorvel::Log::create()->add_writer(trail);
    }

    void init() {
        provider = std::make_unique<OAuthProviderDouble>();
        browser = std::make_unique<sso_test::Browser>();
        log->clear();
        // Called only to empty the trail; the returned events are thrown away.
        trail->take();
    }

    // Qt Test runs this after a failed case too, so the captured log is printed before anything is
    // torn down. The flow goes first because it still refers to the browser and the provider.
    void cleanup() {
        client_test::show_log_if_failed(*log);
        flow.reset();
        browser.reset();
        provider.reset();
    }

    // The Discord rows expect no secret at all; the Google rows expect one, and staging swaps both
    // values of the registration.
    void grantEndsInTheProvidersToken_data() {
        QTest::addColumn<SsoFlow::Provider>("which");
        QTest::addColumn<bool>("staging");
        QTest::addColumn<QString>("client_id");
        QTest::addColumn<QString>("secret");
        QTest::newRow("discord") << SsoFlow::Discord << false << "discord-client" << QString();
        QTest::newRow("discord staging") << SsoFlow::Discord << true << "discord-staging-client" << QString();
        QTest::newRow("google") << SsoFlow::Google << false << "google-client"
                                << "google-secret";
        QTest::newRow("google staging") << SsoFlow::Google << true << "google-staging-client"
                                        << "google-staging-secret";
    }
    void grantEndsInTheProvidersToken() {
        QFETCH(SsoFlow::Provider, which);
        QFETCH(bool, staging);
        QFETCH(QString, client_id);
        QFETCH(QString, secret);
        make_flow(staging);
        // The spies are attached before start(), so even a signal sent from inside it would be
        // recorded.
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        QSignalSpy errors(flow.get(), &SsoFlow::errorOccurred);
        QVERIFY(flow->start(which));
        QCOMPARE(flow->currentProvider(), which);
        // The exchange runs in the event loop, which this wait keeps turning.
        QVERIFY(finished.wait(sso_flow_wait_ms));

        QCOMPARE(errors.size(), 0);
        QCOMPARE(finished.at(0).at(0).value<SsoFlow::Provider>(), which);
        QCOMPARE(provider->issued_tokens().size(), 1U);
        // The token is made up by the provider double, so the expected value is read from its
        // record instead of being written here.
        QCOMPARE(finished.at(0).at(1).toString(), QString::fromStdString(provider->issued_tokens().at(0)));
        QVERIFY(!flow->isRunning());

        const auto authorize = provider->requests_to("/authorize");
        QCOMPARE(authorize.size(), 1U);
        QCOMPARE(sso_test::form_value(authorize.at(0), "client_id"), client_id);
        // The authorization request passes through the browser, so the secret may only appear in
        // the later token request.
        QVERIFY(!sso_test::has_form_value(authorize.at(0), "client_secret"));
        const QUrl redirect(sso_test::form_value(authorize.at(0), "redirect_uri"));
        QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(redirect.path(), QStringLiteral("/callback"));

        const auto token = provider->requests_to("/token");
        QCOMPARE(token.size(), 1U);
        QCOMPARE(sso_test::form_value(token.at(0), "grant_type"), QStringLiteral("authorization_code"));
        QCOMPARE(sso_test::form_value(token.at(0), "client_id"), client_id);
        // Presence is checked apart from the value: for Discord the value is empty whether the
        // field is absent or sent empty, and only absent is right.
        QCOMPARE(sso_test::has_form_value(token.at(0), "client_secret"), !secret.isEmpty());
        QCOMPARE(sso_test::form_value(token.at(0), "client_secret"), secret);
        // OAuth requires the token request to repeat the redirect address of the authorization
        // request exactly.
        QCOMPARE(sso_test::form_value(token.at(0), "redirect_uri"), redirect.toString());

        // The browser may receive its closing page only after finished has been emitted, so this
        // keeps trying instead of checking once.
        QTRY_COMPARE_WITH_TIMEOUT(browser->pages.size(), 1U, sso_flow_wait_ms);
        QVERIFY(browser->pages.at(0).contains(QStringLiteral(
            "Authentication successful. You may close this page and go back to the Quorvel app")));
        // The exact list also shows that a successful flow stops once and not twice.
        QVERIFY(log->texts(quorvel::LogLevel::debug) ==
                (std::vector<std::string>{"[OAuth2] Start authentication flow", "[OAuth2] Stop flow"}));
    }

    // The code reaches whoever listens on the redirect's port, which any user of the machine may
    // take while the flow's listener is not there, and the sign-in page's address shows in the
    // browser's command line. A code taken on its way, handed in with the program's registration,
    // gets no token.
    void aCodeTakenOnItsWayGetsNoToken() {
        // The browser only notes the page, and the case fetches it itself to get hold of the code
        // before the flow does.
        browser->follow = false;
        make_flow();
        QVERIFY(flow->start(SsoFlow::Discord));
        QCOMPARE(browser->opened.size(), 1U);
        const QUrl page = browser->opened.at(0);
        QNetworkAccessManager network;
        QNetworkRequest ask(page);
        // Keeps the redirect from being followed. Otherwise the request would go on to the flow's
        // listener and deliver the code there.
        ask.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        const std::unique_ptr<QNetworkReply> asked(network.get(ask));
        // The reply finishes from the event loop, so a spy attached after get() still catches the
        // signal.
        QSignalSpy answered(asked.get(), &QNetworkReply::finished);
        QVERIFY(answered.wait(sso_flow_wait_ms));
        const QUrl redirect = asked->header(QNetworkRequest::LocationHeader).toUrl();
        const QString code = QUrlQuery(redirect).queryItemValue(QStringLiteral("code"));
        QVERIFY2(!code.isEmpty(), qPrintable(redirect.toString()));

        QUrlQuery form;
        form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
        form.addQueryItem(QStringLiteral("code"), code);
        // Taken from the page's own query so that it matches the authorization request. A
        // different address would be a reason for refusal in itself, and the case would then say
        // nothing about the code.
        form.addQueryItem(QStringLiteral("redirect_uri"),
                          QUrlQuery(page).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        // The id that a Discord flow without staging uses, so code, redirect address and client
        // all fit together; the form lacks only what the flow kept to itself.
        form.addQueryItem(QStringLiteral("client_id"), QStringLiteral("discord-client"));
        QNetworkRequest exchange(QUrl(QString::fromStdString(provider->url("/token"))));
        exchange.setHeader(QNetworkRequest::ContentTypeHeader,
                           QStringLiteral("application/x-www-form-urlencoded"));
        const std::unique_ptr<QNetworkReply> exchanged(
            network.post(exchange, form.toString(QUrl::FullyEncoded).toUtf8()));
        QSignalSpy exchange_answered(exchanged.get(), &QNetworkReply::finished);
        QVERIFY(exchange_answered.wait(sso_flow_wait_ms));
        QCOMPARE(exchanged->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
        // The status alone would not show whether a token was made before the refusal, so the
        // provider's record is checked as well.
        QVERIFY(provider->issued_tokens().empty());
    }

    // The redirect carries the code: only this machine may reach the listener.
    void listenerIsBoundToLoopbackOnly() {
        make_flow();
        QVERIFY(flow->start(SsoFlow::Google));
        QVERIFY(flow->replyHandler() != nullptr && flow->replyHandler()->isListening());
        // Read while the flow runs, because stop() gives up the listener and the number is needed
        // once more afterwards.
        const std::uint16_t port = flow->replyHandler()->port();
        QVERIFY(port != 0);
        QCOMPARE(sso_test::listening_addresses(port), QStringList{QStringLiteral("0100007F")});
        flow->stop();
        QCOMPARE(sso_test::listening_addresses(port), QStringList());
    }

    void listenerDefaultsToItsPort() {
        QCOMPARE(quorvel::SsoSettings().listen_port, 17860);
        QCOMPARE(quorvel::SsoSettings::defaults().listen_port, 17860);
    }

    void stopWithoutFlowDoesNothing() {
        make_flow();
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        QSignalSpy errors(flow.get(), &SsoFlow::errorOccurred);
        flow->stop();
        QCOMPARE(finished.size() + errors.size(), 0);
        // Not even the stop message is logged, so stop() can be called at any time without leaving
        // a trace.
        QVERIFY(log->lines().empty());
    }

    void secondStartStopsTheFirstFlow() {
        // A fixed port is what gives this case its meaning: with port 0 each listener could get
        // its own, and a first one left open would go unnoticed.
        const std::uint16_t port = free_port();
        make_flow(false, port);
        // Holds the first flow at its sign-in page so that it is still running when the second one
        // starts.
        browser->follow = false;
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        QVERIFY(flow->start(SsoFlow::Discord));
        // On the same port: the second listener opens only because the first was closed.
        QVERIFY(flow->start(SsoFlow::Google));
        QCOMPARE(flow->currentProvider(), SsoFlow::Google);
        QCOMPARE(sso_test::listening_addresses(port).size(), 1);
        QVERIFY(log->texts(quorvel::LogLevel::debug) ==
                (std::vector<std::string>{"[OAuth2] Start authentication flow", "[OAuth2] Stop flow",
                                          "[OAuth2] Start authentication flow"}));
        // Replacing a flow is silent: the abandoned one reports neither a token nor an empty
        // result.
        QCOMPARE(finished.size(), 0);
        QCOMPARE(browser->opened.size(), 2U);
        browser->follow = true;
        // A copy, because open() adds to the same list that this page is read from.
        const QUrl google_page = browser->opened.back();
        browser->open(google_page);
        QVERIFY(finished.wait(sso_flow_wait_ms));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<SsoFlow::Provider>(), SsoFlow::Google);
        QCOMPARE(provider->issued_tokens().size(), 1U);
        QCOMPARE(finished.at(0).at(1).toString(), QString::fromStdString(provider->issued_tokens().at(0)));
    }

    // The first two rows fail at the redirect; the third gets a valid code and fails only when
    // trading it for a token.
    void providerErrorEndsInOrder_data() {
        QTest::addColumn<OAuthProviderDouble::Authorize>("answer");
        QTest::addColumn<bool>("refuse_tokens");
        QTest::addColumn<QString>("error");
        QTest::newRow("access denied") << OAuthProviderDouble::Authorize::deny << false << "access_denied";
        QTest::newRow("wrong state") << OAuthProviderDouble::Authorize::wrong_state << false
                                     << "invalid_request";
        QTest::newRow("token refused") << OAuthProviderDouble::Authorize::grant << true << "invalid_grant";
    }
    void providerErrorEndsInOrder() {
        QFETCH(OAuthProviderDouble::Authorize, answer);
        QFETCH(bool, refuse_tokens);
        QFETCH(QString, error);
        // The provider's answers are set before the flow starts, since the browser follows the
        // page without further help.
        provider->set_authorize(answer);
        provider->refuse_tokens(refuse_tokens);
        make_flow();
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        // Starting succeeds in all rows; these errors come from the provider later and reach the
        // caller only through the signals.
        QVERIFY(flow->start(SsoFlow::Discord));
        QVERIFY(finished.wait(sso_flow_wait_ms));
        QStringList events = trail->take();
        QCOMPARE(events.takeFirst(), QStringLiteral("[OAuth2] Start authentication flow"));
        // Five events in all: the start line just removed, then the error line, the stop line,
        // errorOccurred and finished.
        QCOMPARE(events.size(), 4);
        // Only the error code is fixed; the description after the dash is free to change.
        QVERIFY2(events.at(0).startsWith(QStringLiteral("[OAuth2] Error: ") + error + QStringLiteral(" - ")),
                 qPrintable(events.at(0)));
        // The flow's own stop is the first receiver of errorOccurred, so it logs before this
        // test hears the signal.
        QCOMPARE(events.mid(1),
                 (QStringList{QStringLiteral("[OAuth2] Stop flow"), QStringLiteral("errorOccurred ") + error,
                              QStringLiteral("finished ")}));
        QVERIFY(!flow->isRunning());
        QVERIFY(provider->issued_tokens().empty());
        // An answer that was denied or carried the wrong state must end the flow before any code
        // is sent to the token address.
        if (answer != OAuthProviderDouble::Authorize::grant) {
            QVERIFY(provider->requests_to("/token").empty());
        }
    }

    // The flow is over when finished arrives: its handler may begin the next one at once.
    void finishedHandlerCanStartAgain() {
        // Both flows share one fixed port, so the restart works only if the first listener is
        // already closed when finished is emitted.
        make_flow(false, free_port());
        bool restarted = false;
        connect(flow.get(), &SsoFlow::finished, this,
                [this, &restarted](SsoFlow::Provider, const QString& token) {
                    // Restarts once and only after a success. Without the flag the second flow's
                    // finished would start a third, and so on.
                    if (!token.isEmpty() && !restarted) {
                        // Runs inside the emission of finished, so the flow must have put its own
                        // state in order before it sends the signal.
                        restarted = flow->start(SsoFlow::Discord);
                    }
                });
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        QVERIFY(flow->start(SsoFlow::Google));
        QVERIFY(finished.wait(sso_flow_wait_ms));
        QVERIFY(restarted);
        QVERIFY(flow->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, sso_flow_wait_ms);
        QCOMPARE(finished.at(1).at(0).value<SsoFlow::Provider>(), SsoFlow::Discord);
        QCOMPARE(provider->issued_tokens().size(), 2U);
    }

    void portTakenIsReported() {
        QTcpServer occupant;
        // Holds the port until the end of the case, so the flow's attempt to listen on it is bound
        // to fail.
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        make_flow(false, occupant.serverPort());
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        QSignalSpy errors(flow.get(), &SsoFlow::errorOccurred);
        QVERIFY(!flow->start(SsoFlow::Google));
        // Checked without any waiting: this failure is reported from inside start(), before it
        // returns false.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1).toString(), QString());
        // The page must not open without a listener, as the redirect would lead nowhere.
        QVERIFY(browser->opened.empty());
        QVERIFY(!flow->isRunning());
        const auto errors_logged = log->texts(quorvel::LogLevel::error);
        QCOMPARE(errors_logged.size(), 1U);
        QVERIFY(errors_logged.at(0).starts_with("[OAuth2] Cannot listen"));
    }

    // Each row empties the one value its combination of provider and mode needs. An empty Discord
    // secret is allowed and has its own case below.
    void missingConfigurationRefusesToStart_data() {
        QTest::addColumn<SsoFlow::Provider>("which");
        QTest::addColumn<bool>("staging");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("discord id") << SsoFlow::Discord << false << "client_id";
        QTest::newRow("discord staging id") << SsoFlow::Discord << true << "staging_client_id";
        QTest::newRow("google id") << SsoFlow::Google << false << "client_id";
        QTest::newRow("google secret") << SsoFlow::Google << false << "client_secret";
        QTest::newRow("google staging secret") << SsoFlow::Google << true << "staging_client_secret";
    }
    void missingConfigurationRefusesToStart() {
        QFETCH(SsoFlow::Provider, which);
        QFETCH(bool, staging);
        QFETCH(QString, cleared);
        auto settings = sso_test::double_settings(*provider);
        // A reference into the local settings, so that clearing a value below changes what is
        // handed to the flow.
        auto& registration = which == SsoFlow::Google ? settings.google : settings.discord;
        // Pairs each column name with a pointer to its field. The pairs are copied, but the
        // pointers still lead to the settings, so clear() takes effect there.
        for (auto [name, value] : {std::pair{"client_id", &registration.client_id},
                                   std::pair{"staging_client_id", &registration.staging_client_id},
                                   std::pair{"client_secret", &registration.client_secret},
                                   std::pair{"staging_client_secret", &registration.staging_client_secret}}) {
            if (cleared == QLatin1String(name)) {
                value->clear();
            }
        }
        make_flow(staging);
        // Replaces the complete settings that make_flow() installed, and has to happen before
        // start().
        flow->setSettings(settings);
        QSignalSpy finished(flow.get(), &SsoFlow::finished);
        QVERIFY(!flow->start(which));
        // Unlike a taken port, a missing registration sends no finished signal: the caller learns
        // of it from the return value and the log.
        QCOMPARE(finished.size(), 0);
        QVERIFY(flow->replyHandler() == nullptr);
        QVERIFY(browser->opened.empty());
        const auto errors_logged = log->texts(quorvel::LogLevel::error);
        QCOMPARE(errors_logged.size(), 1U);
        QVERIFY2(errors_logged.at(0).starts_with("[OAuth2] Cannot start: no "), errors_logged.at(0).c_str());
    }

    void discordNeedsNoSecret() {
        auto settings = sso_test::double_settings(*provider);
        settings.discord.client_secret.clear();
        QString why;
        // Calls the selection directly, so no listener, browser or provider request is involved.
        const auto registration = quorvel::select_registration(settings.discord, false, false, why);
        QVERIFY(registration.has_value());
        QCOMPARE(registration->client_secret, QString());
    }

    // The identifiers come from the file beside the program; no file leaves nothing configured.
    void settingsFileOverlaysTheDefaults() {
        QVERIFY(quorvel::SsoSettings::defaults().google.client_id.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sso.ini"));
        // The file does not exist yet in the new directory, so loading has to fall back to the
        // defaults instead of failing.
        QCOMPARE(quorvel::load_sso_settings(path).discord.authorization_url,
                 quorvel::SsoSettings::defaults().discord.authorization_url);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets only a few keys on purpose, so that the checks can tell replaced values from those
        // left alone.
        file.write(
            "[google]\nclient_id=gid\nstaging_client_secret=gss\naccess_token_url=http://127.0.0.1:9/token\n"
            "[listener]\nport=18000\n");
        // Closing writes out the buffered text; without it the load below could read an empty
        // file.
        file.close();
        const auto settings = quorvel::load_sso_settings(path);
        QCOMPARE(settings.google.client_id, QStringLiteral("gid"));
        QCOMPARE(settings.google.staging_client_secret, QStringLiteral("gss"));
        QCOMPARE(settings.google.access_token_url, QUrl(QStringLiteral("http://127.0.0.1:9/token")));
        // The google section exists but lacks this key, which shows that defaults are replaced key
        // by key and not section by section.
        QCOMPARE(settings.google.authorization_url,
                 quorvel::SsoSettings::defaults().google.authorization_url);
        // The listener section's port replaces the default 17860.
        QCOMPARE(settings.listen_port, 18000);
    }
};

// The plain Qt Test main is enough here, because SsoFlow is created directly and needs just an
// application object with its event loop.
QTEST_MAIN(SsoFlowTest)

#include "tst_sso_flow.moc"
