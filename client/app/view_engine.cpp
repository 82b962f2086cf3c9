#include "client/app/view_engine.h"

#include <QQmlApplicationEngine>

namespace quorvel {

bool loadRootComponent(QQmlApplicationEngine& engine) {
    // Qt 6.4 does not add the module prefix of the resource system to the import path itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(rootComponentUrl);
    return !engine.rootObjects().isEmpty();
}

} // namespace quorvel
