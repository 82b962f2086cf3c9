#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/login/account.h"
#include "ip_info_fake.h"
#include "tests/client/app/test_support.h"

using quorvel::Account;
using quorvel::InitialData;
using quorvel::LogLevel;

namespace {

// An account that already holds values the document may replace.
Account filled_account() {
    Account account;
    account.token = QStringLiteral("old-token");
    account.password_change_required = true;
    account.affiliate_id = 7;
    return account;
}

InitialData::Properties with_document(const QString& json) {
    InitialData::Properties properties;
    properties.account_json = json;
    return properties;
}

} // namespace

class AccountTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void accountDocument_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("passwordChange");
        QTest::addColumn<int>("affiliateId");

        QTest::newRow("all three")
            << R"({"token":"t-1","requirePasswordChange":true,"user":{"affiliateId":12}})"
            << "t-1" << true << 12;
        QTest::newRow("affiliate id as text") << R"({"token":"t-1","user":{"affiliateId":"12"}})"
                                              << "t-1" << false << 0;
        QTest::newRow("wrong types")
            << R"({"token":5,"requirePasswordChange":"true","user":{"affiliateId":true}})"
            << "" << false << 0;
        QTest::newRow("user not an object") << R"({"requirePasswordChange":true,"user":12})"
                                            << "" << true << 0;
        QTest::newRow("affiliate id past 32 bits") << R"({"user":{"affiliateId":4294967308}})"
                                                   << "" << false << 0;
        QTest::newRow("keys missing") << "{}"
                                      << "" << false << 0;
        QTest::newRow("not JSON") << R"({"token":"t-1")"
                                  << "" << false << 0;
        QTest::newRow("an array") << R"([{"token":"t-1"}])"
                                  << "" << false << 0;
        // Nothing to read: the account keeps what it had.
        QTest::newRow("empty") << ""
                               << "old-token" << true << 7;
    }

    void accountDocument() {
        QFETCH(QString, json);
        QFETCH(QString, token);
        QFETCH(bool, passwordChange);
        QFETCH(int, affiliateId);
        Account account = filled_account();
        quorvel::parse_account_json(account, with_document(json));
        QCOMPARE(account.token, token);
        QCOMPARE(account.password_change_required, passwordChange);
        QCOMPARE(account.affiliate_id, affiliateId);
    }

    void loginEmail_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("kept");
        QTest::newRow("single sign-on") << ""
                                        << "sso@example.com"
                                        << "sso@example.com";
        QTest::newRow("password login") << "typed@example.com"
                                        << "other@example.com"
                                        << "typed@example.com";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }

    void loginEmail() {
        QFETCH(QString, typed);
        QFETCH(QString, answered);
        QFETCH(QString, kept);
        Account account;
        account.email = typed;
        InitialData::Properties properties;
        properties.email = answered;
        quorvel::fill_account_from_login(account, properties);
        QCOMPARE(account.email, kept);
    }

    void loginFillsIdLocationAndDocument() {
        InitialData::Properties properties;
        properties.user_id = 4711;
        properties.region = QStringLiteral("Bavaria");
        properties.country_code = QStringLiteral("DE");
        properties.country = QStringLiteral("Germany");
        properties.city = QStringLiteral("Munich");
        properties.asn = QStringLiteral("AS3320");
        properties.isp = QStringLiteral("Telekom");
        properties.ip = QStringLiteral("198.51.100.7");
        properties.account_json = QStringLiteral(R"({"token":"t-2","user":{"affiliateId":3}})");
        Account account;
        quorvel::fill_account_from_login(account, properties);
        QCOMPARE(account.id, 4711);
        QCOMPARE(account.region, properties.region);
        QCOMPARE(account.country_code, properties.country_code);
        QCOMPARE(account.country, properties.country);
        QCOMPARE(account.city, properties.city);
        QCOMPARE(account.asn, properties.asn);
        QCOMPARE(account.isp, properties.isp);
        QCOMPARE(account.ip, properties.ip);
        QCOMPARE(account.token, QStringLiteral("t-2"));
        QCOMPARE(account.affiliate_id, 3);
        QVERIFY(log->texts(LogLevel::error).empty());

        // An answer without an id is logged and keeps the one the account has.
        properties.user_id.reset();
        quorvel::fill_account_from_login(account, properties);
        QCOMPARE(account.id, 4711);
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{"UserID is undefined"});
    }

    // An accepted login's answer carries the token without a document; a document's own token,
    // where there is one, stays.
    void acceptedLoginKeepsTheAnswersToken() {
        InitialData::Properties properties;
        properties.user_id = 1;
        properties.token = QStringLiteral("answer-token");
        Account account;
        quorvel::fill_account_from_login(account, properties);
        QCOMPARE(account.token, QStringLiteral("answer-token"));
        QCOMPARE(account.affiliate_id, 0);
        QVERIFY(!account.password_change_required);

        properties.account_json = QStringLiteral(R"({"token":"document-token"})");
        Account documented;
        quorvel::fill_account_from_login(documented, properties);
        QCOMPARE(documented.token, QStringLiteral("document-token"));
    }

    void lookupReplacesTheLocationEmptyTextsIncluded() {
        Account account;
        account.email = QStringLiteral("player@example.com");
        account.region = QStringLiteral("Bavaria");
        account.isp = QStringLiteral("Telekom");
        client_test::FakeIpInfo lookup;
        lookup.finish(true, {.ip = QStringLiteral("203.0.113.9"),
                             .region = QString(),
                             .countryCode = QStringLiteral("AT"),
                             .country = QStringLiteral("Austria"),
                             .city = QStringLiteral("Vienna"),
                             .asn = QStringLiteral("AS8447"),
                             .isp = QString()});
        account.updateLocation(lookup);
        QCOMPARE(account.ip, QStringLiteral("203.0.113.9"));
        QVERIFY(account.region.isEmpty());
        QCOMPARE(account.country_code, QStringLiteral("AT"));
        QCOMPARE(account.country, QStringLiteral("Austria"));
        QCOMPARE(account.city, QStringLiteral("Vienna"));
        QCOMPARE(account.asn, QStringLiteral("AS8447"));
        QVERIFY(account.isp.isEmpty());
        QCOMPARE(account.email, QStringLiteral("player@example.com"));
    }
};

QTEST_GUILESS_MAIN(AccountTest)
#include "tst_account.moc"
