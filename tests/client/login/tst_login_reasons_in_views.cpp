// The failure reasons as the views receive them: the login form compares the signal's argument
// strictly with the enumeration's members, so both must reach QML as the same kind of value.
#include "client/login/credential_store.h"
#include "client/login/login_controller.h"
#include "client/login/sso_flow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using Reason = quorvel::LoginController::LoginFailureReason;

class LoginReasonsInViewsTest : public QObject {
    Q_OBJECT

private slots:
    void reasonsCompareStrictly() {
        qRegisterMetaType<Reason>("LoginController::LoginFailureReason");
        quorvel::LoginController controller(std::make_unique<quorvel::MemoryCredentialStore>(),
                                            new quorvel::SsoFlow);
        qmlRegisterSingletonInstance("LoginReasonsTest", 1, 0, "LoginController", &controller);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import LoginReasonsTest
            QtObject {
                property var seen: []
                property Connections watcher: Connections {
                    target: LoginController
                    function onLoginFailed(reason, message) {
                        seen.push([reason === LoginController.LoginFailureReason.TokenNotFound,
                                   reason === LoginController.LoginFailureReason.Other,
                                   reason === LoginController.LoginFailureReason.InternalError,
                                   message])
                    }
                }
            })",
                          QUrl(QStringLiteral("qrc:/login_reasons_test.qml")));
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object != nullptr, qPrintable(component.errorString()));

        emit controller.loginFailed(Reason::Other, QStringLiteral("Servers busy"));
        emit controller.loginFailed(Reason::TokenNotFound, QString());
        const QVariantList seen = object->property("seen").toList();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].toList(), (QVariantList{false, true, false, QStringLiteral("Servers busy")}));
        QCOMPARE(seen[1].toList(), (QVariantList{true, false, false, QString()}));
    }
};

QTEST_GUILESS_MAIN(LoginReasonsInViewsTest)

#include "tst_login_reasons_in_views.moc"
