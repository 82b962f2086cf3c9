#include "client/app/quorvel_app.h"
#include "client/login/login_controller.h"
#include "client/login/protected_credential_store.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "login_controller_support.h"
#include "platform/data_protector.h"
#include "platform/fakes/fake_data_protector.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using login_test::FakeStartController;
using quorvel::LoginController;
using quorvel::LogLevel;
using quorvel::QuorvelApp;

namespace {

long count_of(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::count(texts.begin(), texts.end(), wanted);
}

const std::string discarded_token = "Stored session token is not protected for this user; it is discarded";

} // namespace

// The controller's stored credentials in the application's settings, protected under a key of
// the test's own; each case plants the three settings, the library start is a fake.
class StoredCredentialsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    QTemporaryDir dir;
    quorvel::DiskStorage* storage = nullptr;
    std::shared_ptr<platform::DataProtector> protector;
    // What another user's key makes of the same values.
    std::shared_ptr<platform::DataProtector> other_user;
    std::vector<std::pair<QString, QString>> dialogs;

    QuorvelApp& app() { return *QuorvelApp::instance(); }
    quorvel::UserSettings& user() { return storage->user; }

    std::unique_ptr<FakeStartController> controller(std::shared_ptr<platform::DataProtector> used = nullptr) {
        return std::make_unique<FakeStartController>(std::make_unique<quorvel::ProtectedCredentialStore>(
            user(), used != nullptr ? std::move(used) : protector,
            [this](const QString& title, const QString& text) { dialogs.emplace_back(title, text); }));
    }

    static QByteArray bytes(const std::string& blob) {
        return QByteArray(blob.data(), static_cast<qsizetype>(blob.size()));
    }
    QString token_text(platform::DataProtector& by, const std::string& token) {
        return QString::fromLatin1(bytes(by.protect(token, "jwt_token")).toBase64());
    }

private slots:
    void initTestCase() {
        storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(10000));
        protector = std::make_shared<platform::KeyFileDataProtector>((dir.path() + "/keys").toStdString());
        other_user = std::make_shared<platform::KeyFileDataProtector>((dir.path() + "/other").toStdString());
    }

    void init() {
        log->clear();
        dialogs.clear();
        user().email.erase();
        user().auth_token_enc2.erase();
        user().jwt_token.erase();
    }

    void whatAnAutomaticLoginStartsFrom_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("startsWith");
        QTest::addColumn<bool>("tokenDiscarded");

        QTest::newRow("only a token") << ""
                                      << ""
                                      << "own" << true << "token" << false;
        QTest::newRow("e-mail without password") << "me@example.com"
                                                 << ""
                                                 << "" << false << "" << false;
        QTest::newRow("password without e-mail") << ""
                                                 << "own"
                                                 << "" << false << "" << false;
        QTest::newRow("e-mail and password") << "me@example.com"
                                             << "own"
                                             << "" << true << "password" << false;
        QTest::newRow("token before password") << "me@example.com"
                                               << "own"
                                               << "own" << true << "token" << false;
        QTest::newRow("plain token") << ""
                                     << ""
                                     << "plain" << false << "" << true;
        QTest::newRow("corrupt token") << ""
                                       << ""
                                       << "corrupt" << false << "" << true;
        QTest::newRow("token of another user") << ""
                                               << ""
                                               << "other" << false << "" << true;
        QTest::newRow("bad token, then password") << "me@example.com"
                                                  << "own"
                                                  << "plain" << true << "password" << true;
    }

    void whatAnAutomaticLoginStartsFrom() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, token);
        QFETCH(bool, saved);
        QFETCH(QString, startsWith);
        QFETCH(bool, tokenDiscarded);

        if (!email.isEmpty()) {
            user().email.set(email);
        }
        if (password == "own") {
            user().auth_token_enc2.set(bytes(protector->protect("encrypted-pw", "auth_token_enc2")));
        }
        if (token == "own") {
            user().jwt_token.set(token_text(*protector, "tok-\u00e9-1"));
        } else if (token == "plain") {
            user().jwt_token.set(QStringLiteral("plain-token"));
        } else if (token == "corrupt") {
            QString text = token_text(*protector, "tok-1");
            text[10] = text[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            user().jwt_token.set(text);
        } else if (token == "other") {
            user().jwt_token.set(token_text(*other_user, "tok-1"));
        }

        auto fake = controller();
        QCOMPARE(fake->controller->hasSavedCredentials(), saved);
        const bool started = fake->controller->startAutoLogin();
        QCOMPARE(started, !startsWith.isEmpty());
        if (startsWith == "token") {
            QCOMPARE(fake->starts.back().token, std::string("tok-\u00e9-1"));
        } else if (startsWith == "password") {
            QCOMPARE(fake->starts.back().encrypted_password, std::string("encrypted-pw"));
            QCOMPARE(fake->starts.back().token, std::string());
        }
        if (started) {
            fake->complete(std::string("refused"), login_test::refused_login(QString()));
        }
        QCOMPARE(count_of(log->texts(LogLevel::warning), discarded_token), tokenDiscarded ? 1L : 0L);
        if (tokenDiscarded) {
            QVERIFY(user().jwt_token.get().toString().isEmpty());
        }
        QVERIFY(dialogs.empty());
    }

    void passwordOfAnotherUserIsShownAndNotUsed() {
        user().email.set(QStringLiteral("me@example.com"));
        user().auth_token_enc2.set(bytes(other_user->protect("encrypted-pw", "auth_token_enc2")));
        auto fake = controller();
        QVERIFY(!fake->controller->startAutoLogin());
        QCOMPARE(count_of(log->texts(LogLevel::debug), "cannot autologin: password not set"), 1L);
        QVERIFY(fake->starts.empty());
        QCOMPARE(dialogs.size(), 1u);
        QVERIFY(!dialogs.front().second.isEmpty());
        // Still there for the user's own account to be fixed by a typed login.
        QVERIFY(!user().auth_token_enc2.get().toByteArray().isEmpty());
    }

    void loginStoresProtectedValues() {
        auto fake = controller();
        QVERIFY(fake->controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), true));
        fake->complete(std::nullopt, login_test::accepted_login(), "encrypted-pw");
        QCOMPARE(user().email.get().toString(), QStringLiteral("me@example.com"));
        const QByteArray stored = user().auth_token_enc2.get().toByteArray();
        QVERIFY(!stored.isEmpty() && !stored.contains("encrypted-pw"));
        QVERIFY(user().jwt_token.get().toString().isEmpty());

        // A sign-on keeps the account's token, protected.
        emit fake->sso->finished(quorvel::SsoFlow::Discord, QStringLiteral("sso"));
        fake->complete(std::nullopt, login_test::accepted_login());
        const QString token = user().jwt_token.get().toString();
        QVERIFY(!token.isEmpty() && !token.contains(QStringLiteral("token-new")));
        QVERIFY(!QByteArray::fromBase64(token.toLatin1()).contains("token-new"));
        QVERIFY(fake->controller->startAutoLogin());
        QCOMPARE(fake->starts.back().token, std::string("token-new"));
        fake->complete(std::string("refused"), login_test::refused_login(QString()));
        QVERIFY(dialogs.empty());
    }

    void failedProtectionKeepsNothingNew() {
        user().auth_token_enc2.set(QByteArray("earlier"));
        auto failing = std::make_shared<platform::FakeDataProtector>();
        failing->fail_protection = true;
        auto fake = controller(failing);
        QVERIFY(fake->controller->startLogin(QStringLiteral("me@example.com"), QStringLiteral("pw"), true));
        fake->complete(std::nullopt, login_test::accepted_login(), "encrypted-pw");
        QCOMPARE(dialogs.size(), 1u);
        QCOMPARE(user().auth_token_enc2.get().toByteArray(), QByteArray("earlier"));

        user().jwt_token.set(token_text(*protector, "tok"));
        emit fake->sso->finished(quorvel::SsoFlow::Discord, QStringLiteral("sso"));
        fake->complete(std::nullopt, login_test::accepted_login());
        QVERIFY(user().jwt_token.get().toString().isEmpty());
        QCOMPARE(dialogs.size(), 1u);
    }

    void updateCredentialsWithoutKey() {
        user().auth_token_enc2.set(QByteArray("earlier"));
        user().jwt_token.set(token_text(*protector, "tok"));
        user().email.set(QStringLiteral("old@example.com"));
        auto fake = controller();
        fake->controller->updateCredentials(QStringLiteral("new@example.com"), QStringLiteral("pw"), true);
        QCOMPARE(count_of(log->texts(LogLevel::error), "Cannot update the credentials: key is undefined"),
                 1L);
        QCOMPARE(user().email.get().toString(), QStringLiteral("new@example.com"));
        QVERIFY(user().jwt_token.get().toString().isEmpty());
        QCOMPARE(user().auth_token_enc2.get().toByteArray(), QByteArray("earlier"));

        user().jwt_token.set(token_text(*protector, "tok"));
        fake->controller->updateCredentials(QStringLiteral("new@example.com"), QStringLiteral("pw"), false);
        QVERIFY(user().email.get().toString().isEmpty());
        QVERIFY(user().auth_token_enc2.get().toByteArray().isEmpty());
        QVERIFY(user().jwt_token.get().toString().isEmpty());
        QVERIFY(!fake->controller->hasSavedCredentials());
    }

    void logoutForgetsOnlyWhenAsked() {
        for (const bool forget : {false, true}) {
            user().email.set(QStringLiteral("me@example.com"));
            user().auth_token_enc2.set(bytes(protector->protect("encrypted-pw", "auth_token_enc2")));
            user().jwt_token.set(token_text(*protector, "tok"));
            auto fake = controller();
            fake->controller->logout(forget);
            QCOMPARE(fake->controller->hasSavedCredentials(), !forget);
            QCOMPARE(user().email.get().toString().isEmpty(), forget);
            QCOMPARE(user().auth_token_enc2.get().toByteArray().isEmpty(), forget);
            QCOMPARE(user().jwt_token.get().toString().isEmpty(), forget);
        }
    }

    void linkPageOfTheSignOn() {
        const QString portal = app().portalApiBaseUrl();
        auto fake = controller();
        std::vector<QUrl> opened;
        fake->controller->setUrlOpener([&opened](const QUrl& url) { opened.push_back(url); });

        emit fake->sso->finished(quorvel::SsoFlow::Discord, QStringLiteral("discord-token"));
        fake->complete(std::nullopt, login_test::refused_login(QStringLiteral("refused")));
        fake->controller->startLinkSSOAccount();

        // A Google sign-on whose login was refused leaves its token waiting to be linked.
        fake->sso->start(quorvel::SsoFlow::Google);
        emit fake->sso->finished(quorvel::SsoFlow::Google, QStringLiteral("google-token"));
        fake->complete(std::nullopt, login_test::refused_login(QStringLiteral("refused")));
        fake->controller->startLinkSSOAccount();

        // Once the sign-on has logged in, nothing waits.
        emit fake->sso->finished(quorvel::SsoFlow::Google, QStringLiteral("google-token"));
        fake->complete(std::nullopt, login_test::accepted_login());
        fake->controller->startLinkSSOAccount();

        QCOMPARE(opened.size(), 3u);
        QCOMPARE(opened[0], QUrl(portal + "/login"));
        QCOMPARE(opened[1], QUrl(portal + "/google/link/init/google-token"));
        QCOMPARE(opened[2], QUrl(portal + "/login"));
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<StoredCredentialsTest>(argc, argv, {"--skip-update"});
}

#include "tst_stored_credentials.moc"
