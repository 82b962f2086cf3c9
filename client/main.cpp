#include "client/app/view_engine.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)

int main(int argc, char* argv[]) {
    // Charts in the views need the widgets application type.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));

    QQmlApplicationEngine engine;
    if (!quorvel::loadRootComponent(engine)) {
        return -1;
    }
    return QApplication::exec();
}
