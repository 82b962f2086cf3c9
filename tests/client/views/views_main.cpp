// The view tests: every tst_*.qml file of this folder, on the display the runner provides.
#include "view_harness.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)

namespace {

// QUORVEL_VIEW_SHARE=K/N: this process runs the K-th of N parts of a long table (see
// ViewHarness::Share); unset, all of it.
std::optional<quorvel::testing::ViewHarness::Share> share_from_environment() {
    const QString text = qEnvironmentVariable("QUORVEL_VIEW_SHARE");
    if (text.isEmpty()) {
        return quorvel::testing::ViewHarness::Share{};
    }
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]?)/([1-9][0-9]?)$"));
    const auto match = form.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() > match.captured(2).toInt()) {
        return std::nullopt;
    }
    return quorvel::testing::ViewHarness::Share{match.captured(1).toInt() - 1, match.captured(2).toInt()};
}

} // namespace

int main(int argc, char* argv[]) {
    const auto share = share_from_environment();
    if (!share) {
        std::fprintf(stderr, "tst_views: QUORVEL_VIEW_SHARE takes K/N with 1 <= K <= N < 100, not \"%s\"\n",
                     qgetenv("QUORVEL_VIEW_SHARE").constData());
        return 2;
    }
    // The virtual screens draw with Mesa's software renderer: there a render thread of its own
    // only adds hand-overs to every frame, and the basic loop took an eighth to a fifth less
    // processor time for the same pictures. No view draws on the render thread itself, and the
    // program's own tests keep Qt's choice. A loop set from outside stands.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    // The tray icon of the main window needs the widgets application.
    QApplication application(argc, argv);
    const QString test_name = qEnvironmentVariable("QUORVEL_VIEW_TEST", QStringLiteral("views"));
    quorvel::testing::ViewTestSetup setup(QStringLiteral(QUORVEL_VIEW_TESTS_DIR "/fakes"),
                                          QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR), test_name, *share);
    return quick_test_main_with_setup(argc, argv, "views", QUORVEL_VIEW_TESTS_DIR, &setup);
}
