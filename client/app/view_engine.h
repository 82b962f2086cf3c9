#pragma once

#include <QUrl>

class QQmlApplicationEngine;

namespace quorvel {

// Where the compiled view module keeps its root component.
inline const QUrl rootComponentUrl{QStringLiteral("qrc:/qt/qml/quorvel/content/Root.qml")};

// Points the engine at the compiled module and creates the root component. Returns false when
// the component could not be created.
bool loadRootComponent(QQmlApplicationEngine& engine);

} // namespace quorvel
