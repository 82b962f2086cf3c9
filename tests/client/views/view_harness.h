#pragma once

#include "connections_fixture.h"
#include "scripted_network.h"
#include "warning_watch.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace quorvel::testing {

// What the view tests reach as "ViewHarness": lookups by object name, the connections model's
// connections and the screenshot of a window.
class ViewHarness : public QObject {
    Q_OBJECT
    // The same rows as `connectionsModel`, all made with multi-internet.
    Q_PROPERTY(QObject* multiInternetConnections READ multiInternetConnections CONSTANT)
public:
    ViewHarness(ConnectionsFixture& connections, QString artifactsDir, QString testName);

    // The part of a long table of rows this process runs: rows `index`, `index + count`, ... of it.
    struct Share {
        int index = 0;
        int count = 1;
    };
    void setShare(Share share) { this->share = share; }
    // Whether this process runs the row of that place in a table that is shared out among several
    // (see Share); every row when nothing is.
    Q_INVOKABLE bool inShare(int row) const { return row % share.count == share.index; }

    // The first descendant of root with the object name, or null.
    Q_INVOKABLE QObject* find(QObject* root, const QString& name) const;
    // The data tags the build runs as tests of their own, one a test (QUORVEL_VIEW_ROWS, comma
    // separated); empty when the whole file runs as one.
    Q_INVOKABLE QStringList registeredRows() const;
    // Replaces the connections: one per app name, so one app row per name.
    Q_INVOKABLE void setConnections(const QStringList& names);
    // One more connection (keys: see ConnectionsFixture::add); returns its id.
    Q_INVOKABLE int addConnection(const QVariantMap& wanted);
    Q_INVOKABLE void closeConnection(int id);
    Q_INVOKABLE void setTraffic(int id, qulonglong sent, qulonglong received);
    Q_INVOKABLE void addPing(int id, int milliseconds);
    // The routes of a connection as the details page follows them (see ConnectionsFixture).
    Q_INVOKABLE int addRoute(int connectionId, const QVariantMap& wanted = {});
    Q_INVOKABLE void closeRoute(int key);
    Q_INVOKABLE void addRouteSample(int key, int milliseconds, double msecsSinceEpoch = 0);
    Q_INVOKABLE void refreshDetails();
    [[nodiscard]] QObject* multiInternetConnections();
    // While true, the "AppsModel" instances made from then on list no app with the game ping test.
    Q_INVOKABLE void withholdGamePing(bool withheld);
    // Saves the window's picture as <artifacts>/<test name>.png, or <test name>_<suffix>.png for a
    // test that takes several; returns the path or "" on failure.
    Q_INVOKABLE QString saveScreenshot(QQuickWindow* window, const QString& suffix = QString()) const;
    // A file for a picture the views write, <artifacts>/<test name>_<suffix>.png, removed first
    // so that a test sees only what it wrote; "" when the folder cannot be made.
    Q_INVOKABLE QString freshArtifactPath(const QString& suffix) const;
    // Saves a picture (an ItemGrabResult's `image`) as a PNG at `path`, written whole under a
    // temporary name first; false on failure.
    Q_INVOKABLE bool savePicture(const QImage& picture, const QString& path) const;
    // The size of a picture file; empty when it is missing or unreadable.
    Q_INVOKABLE QSize imageSize(const QString& path) const;
    // One pixel of a picture file; invalid outside it or when it cannot be read.
    Q_INVOKABLE QColor pixelAt(const QString& path, int x, int y) const;
    // Turns on the program's log file, as the option "logging" does, with the program's handler
    // of Qt's messages (and so of the views' console) in front; returns its path. The log is the
    // process's, so later calls return the same file.
    Q_INVOKABLE QString startLogFile();
    // What the log file holds now; "" before startLogFile.
    Q_INVOKABLE QString logFileText() const;
    // A text file of this machine, read to its end (also the kernel's, which report no size);
    // empty when it cannot be read.
    Q_INVOKABLE QString systemFileText(const QString& path) const;
    // Installs the program's catalogue of a language over the English one and retranslates the
    // engine of `item`; "" takes it away again. False when the program has no catalogue of that name.
    Q_INVOKABLE bool useCatalogue(QObject* item, const QString& locale);
    // The animations and moving pictures below root that run now, with `timers` the repeating
    // timers too, each named with its parents: what keeps a window drawing.
    Q_INVOKABLE QStringList runningBelow(QObject* root, bool timers = false) const;
    // The module's popup, dialog and drawer files (see popup_files), relative to its content folder.
    Q_INVOKABLE QStringList popupFiles() const;
    // The module's view files built on one of `types` (see files_built_on), relative to its
    // content folder.
    Q_INVOKABLE QStringList filesBuiltOn(const QStringList& types) const;
    // The type of the root element of a view file of the module, by its path under content/.
    Q_INVOKABLE QString rootType(const QString& file) const;
    // The popups of those types declared inside the module's view files (see
    // inline_popup_declarations), as "path#name".
    Q_INVOKABLE QStringList inlinePopups(const QStringList& types) const;
    // Presses and releases a key in `window`, whose focused item gets it, as the user's keyboard
    // does: the test runner's own key events go to the test's window only.
    Q_INVOKABLE void keyClick(QQuickWindow* window, int key) const;

    // Starts keeping every warning given from now on (see WarningWatch), dropping what an earlier
    // watch kept; takeWarnings() ends the watch and returns what it kept.
    Q_INVOKABLE void watchWarnings();
    Q_INVOKABLE QStringList takeWarnings();

private:
    ConnectionsFixture& connections;
    MultiInternetConnections multiInternet;
    QString artifactsDir;
    QString testName;
    Share share;
    std::unique_ptr<QTemporaryDir> logDir;
    std::unique_ptr<QTranslator> catalogue;
    std::unique_ptr<WarningWatch> warnings;
};

// What runs below root, each named with its parents: the animations and moving pictures, and with
// `timers` the repeating timers too.
QStringList running_below(QObject& root, bool timers);

// The setup object of the view tests: registers the fake controllers under the names the views
// use and publishes the fake context objects in every engine the test runner makes, whose
// requests all go to the scripted network.
class ViewTestSetup : public QObject {
    Q_OBJECT
public:
    ViewTestSetup(QString fakesDir, QString artifactsDir, QString testName, ViewHarness::Share share = {});

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);

private:
    QString fakesDir;
    ConnectionsFixture connections;
    ViewHarness harness;
    ScriptedNetwork network;
    ScriptedNetworkFactory networkFactory{network};
    // English, as the program loads it before any view: the source language's plural forms.
    QTranslator english;
};

} // namespace quorvel::testing
