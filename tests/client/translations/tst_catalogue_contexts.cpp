#include "client/app/quorvel_app.h"
#include "client/controllers/game_page_controller.h"
#include "client/login/login_controller.h"
#include "client/pcboost/fps_boost_controller.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The program's texts find their translations under the contexts the program asks for: a class's
// own tr() asks with the class's qualified name, the files with a context of their own by its name.
class CatalogueContextsTest : public QObject {
    Q_OBJECT

private slots:
    void translatesUnderTheContextsTheProgramAsks() {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/quorvel_de_DE.qm")));
        QCoreApplication::installTranslator(&german);
        const struct {
            const char* context;
            const char* text;
        } cases[] = {
            // Classes declared after an enumeration's forward declaration.
            {quorvel::QuorvelApp::staticMetaObject.className(), "Closing Quorvel"},
            {quorvel::LoginController::staticMetaObject.className(), "Logging in"},
            {quorvel::GamePageController::staticMetaObject.className(), "IPv4 route"},
            // Files that once hid their context behind a helper.
            {"Diagnostics", "Diagnostics connection error"},
            {"ProtectedCredentialStore", "Saved password"},
            // The platform layer's reasons, which it marks for the catalogues.
            {"platform", "not available on Linux"},
            {"platform", "quick keys need an X11 display"},
            {quorvel::FpsBoostController::staticMetaObject.className(), "not available on this system"},
        };
        for (const auto& entry : cases) {
            const QString translated = QCoreApplication::translate(entry.context, entry.text);
            QVERIFY2(translated != QLatin1String(entry.text),
                     qPrintable(QStringLiteral("%1 \"%2\"")
                                    .arg(QLatin1String(entry.context), QLatin1String(entry.text))));
        }
        QCoreApplication::removeTranslator(&german);
    }
};

QTEST_MAIN(CatalogueContextsTest)
#include "tst_catalogue_contexts.moc"
