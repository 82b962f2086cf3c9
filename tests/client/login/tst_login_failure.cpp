#include "client/login/login_failure.h"

#include <QtTest>

#include <optional>
#include <string>

using quorvel::LoginFailure;
using Reason = quorvel::LoginController::LoginFailureReason;

Q_DECLARE_METATYPE(std::optional<std::string>)

class LoginFailureTest : public QObject {
    Q_OBJECT

private slots:
    void mapping_data() {
        QTest::addColumn<QString>("authError");
        QTest::addColumn<std::optional<std::string>>("error");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("message");
        const std::optional<std::string> none;
        const QString linked = QStringLiteral("{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}");
        const QString expired = QStringLiteral("{1423f340-b495-4aa2-98af-30d8251a1335}");

        QTest::newRow("no such account, trimmed")
            << " \t{0421372F-9B40-4D30-B169-C62D30E34E46}\n"
            << none << Reason::TokenNotFound << "{0421372F-9B40-4D30-B169-C62D30E34E46}";
        QTest::newRow("wrong password") << "{34C75CAC-9264-465F-AE51-531B95177E64}" << none
                                        << Reason::TokenNotFound << "{34C75CAC-9264-465F-AE51-531B95177E64}";
        QTest::newRow("e-mail not approved")
            << "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}" << none << Reason::EmailNotApproved
            << "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}";
        QTest::newRow("social account without e-mail")
            << "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}" << none << Reason::SocialAccountEmailRequired
            << "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}";
        QTest::newRow("server changed")
            << "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}" << none << Reason::AuthServerChanged
            << "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}";
        QTest::newRow("linked, way named")
            << linked + ";google_signin;rest" << none << Reason::SocialAccountEmailAlreadyLinked << "google";
        QTest::newRow("linked, prefix alone")
            << linked << none << Reason::SocialAccountEmailAlreadyLinked << "";
        QTest::newRow("linked, no separator")
            << linked + ":google_signin;" << none << Reason::SocialAccountEmailAlreadyLinked << "";
        QTest::newRow("linked, no way end")
            << linked + ";google" << none << Reason::SocialAccountEmailAlreadyLinked << "";
        QTest::newRow("password expired, anywhere")
            << " please renew " + expired + " now " << none << Reason::PasswordExpired
            << "please renew " + expired + " now";
        QTest::newRow("lower-case form of an upper-case identifier")
            << "{0421372f-9b40-4d30-b169-c62d30e34e46}" << none << Reason::Other
            << "{0421372f-9b40-4d30-b169-c62d30e34e46}";
        QTest::newRow("upper-case form of a lower-case prefix")
            << linked.toUpper() + ";google_signin;" << none << Reason::Other
            << linked.toUpper() + ";google_signin;";
        QTest::newRow("free text") << "Account banned" << std::optional<std::string>("HTTP 403")
                                   << Reason::Other << "Account banned";
        QTest::newRow("library error only") << "" << std::optional<std::string>("Connection refused")
                                            << Reason::InternalError << "Connection refused";
        QTest::newRow("blank refusal, library error")
            << "  " << std::optional<std::string>("Timeout (exception)") << Reason::InternalError
            << "Timeout (exception)";
        QTest::newRow("error text not UTF-8") << "" << std::optional<std::string>("bad \xff byte")
                                              << Reason::InternalError << QString::fromUtf8("bad \xff byte");
    }
    void mapping() {
        QFETCH(QString, authError);
        QFETCH(std::optional<std::string>, error);
        QFETCH(Reason, reason);
        QFETCH(QString, message);
        const LoginFailure failure = quorvel::login_failure(error, authError);
        QCOMPARE(failure.reason, reason);
        QCOMPARE(failure.message, message);
        // The closed-beta refusal has no identifier: the views know it, the mapping never gives it.
        QVERIFY(failure.reason != Reason::CbtNotAllowed);
    }

    void reasonNumbersAreFixed() {
        QCOMPARE(int(Reason::TokenNotFound), 0);
        QCOMPARE(int(Reason::CbtNotAllowed), 6);
        QCOMPARE(int(Reason::InternalError), 7);
        QCOMPARE(int(Reason::Other), 10);
        QCOMPARE(QMetaType::fromName("LoginController::LoginFailureReason").isValid() ||
                     QMetaType::fromType<Reason>().isValid(),
                 true);
    }
};

QTEST_APPLESS_MAIN(LoginFailureTest)

#include "tst_login_failure.moc"
