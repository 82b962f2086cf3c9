#pragma once

#include "scripted_network.h"

#include <QObject>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QQuickWindow;

namespace quorvel::testing {

// What the view tests reach as "ViewHarness": lookups by object name, the connections model's
// rows and the screenshot of a window.
class ViewHarness : public QObject {
    Q_OBJECT
public:
    ViewHarness(QStandardItemModel& connections, QString artifactsDir, QString testName);

    // The first descendant of root with the object name, or null.
    Q_INVOKABLE QObject* find(QObject* root, const QString& name) const;
    // Replaces the rows of the connections model: one app name per row, in column 0.
    Q_INVOKABLE void setConnections(const QStringList& names);
    // Saves the window's picture as <artifacts>/<test name>.png, or <test name>_<suffix>.png for a
    // test that takes several; returns the path or "" on failure.
    Q_INVOKABLE QString saveScreenshot(QQuickWindow* window, const QString& suffix = QString()) const;

private:
    QStandardItemModel& connections;
    QString artifactsDir;
    QString testName;
};

// The setup object of the view tests: registers the fake controllers under the names the views
// use and publishes the fake context objects in every engine the test runner makes, whose
// requests all go to the scripted network.
class ViewTestSetup : public QObject {
    Q_OBJECT
public:
    ViewTestSetup(QString fakesDir, QString artifactsDir, QString testName);

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);

private:
    QString fakesDir;
    QStandardItemModel connections;
    ViewHarness harness;
    ScriptedNetwork network;
    ScriptedNetworkFactory networkFactory{network};
};

} // namespace quorvel::testing
