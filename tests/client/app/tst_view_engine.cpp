#include "client/app/view_engine.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)

class ViewEngineTest : public QObject {
    Q_OBJECT

private slots:
    void rootComponentLoadsFromTheCompiledModule() {
        QQmlApplicationEngine engine;
        QVERIFY(quorvel::loadRootComponent(engine));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window != nullptr);
        QCOMPARE(window->title(), QStringLiteral("Quorvel"));
    }
};

QTEST_MAIN(ViewEngineTest)
#include "tst_view_engine.moc"
