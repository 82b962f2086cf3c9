// The view tests: every tst_*.qml file of this folder, on the display the runner provides.
#include "view_harness.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)

int main(int argc, char* argv[]) {
    // The tray icon of the main window needs the widgets application.
    QApplication application(argc, argv);
    const QString test_name = qEnvironmentVariable("QUORVEL_VIEW_TEST", QStringLiteral("views"));
    quorvel::testing::ViewTestSetup setup(QStringLiteral(QUORVEL_VIEW_TESTS_DIR "/fakes"),
                                          QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR), test_name);
    return quick_test_main_with_setup(argc, argv, "views", QUORVEL_VIEW_TESTS_DIR, &setup);
}
