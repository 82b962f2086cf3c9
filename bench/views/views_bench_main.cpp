// The views benchmark's main: the application lives around every benchmark and goes before the
// program's static objects do, which the scene graph and the QML engine still use while it ends.
#include "bench/smoke.h"
#include "testing/test_program.h"

#include <QApplication>
#include <QByteArray>

int main(int argc, char** argv) {
    testing_support::start_test_program();
    // Without a display the benchmarks skip themselves; the application must still start.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    // The tray icon of the main window needs the widgets application.
    QApplication application(argc, argv);
    return bench_smoke::run_benchmarks(argc, argv);
}
