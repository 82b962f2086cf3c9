#include "client/models/process_picker_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <map>

using quorvel::ProcessPickerModel;

namespace {

// Names as the system would give them, without asking it.
ProcessPickerModel::Sources fixed_names() {
    return {[](std::uint32_t pid) { return QStringLiteral("image%1").arg(pid); },
            [](const std::u16string& path) {
                return path.ends_with(u"/game") ? QStringLiteral("The Game") : QString();
            }};
}

// Records the ids it is asked for, as the engine hands them over.
class RecordingProvider : public QQuickImageProvider {
public:
    RecordingProvider() : QQuickImageProvider(QQmlImageProviderBase::Pixmap) {}
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize&) override {
        ids.append(id);
        if (size != nullptr) {
            *size = QSize(1, 1);
        }
        QPixmap pixmap(1, 1);
        pixmap.fill(Qt::red);
        return pixmap;
    }
    QStringList ids;
};

} // namespace

class ProcessPickerModelTest : public QObject {
    Q_OBJECT

private slots:
    void oneRowPerExactPathWithTheFirstProcess() {
        ProcessPickerModel model(nullptr, fixed_names());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addProcess(5, u"/opt/game");
        model.addProcess(7, u"/opt/game");
        model.addProcess(9, u"/opt/Game");
        model.addProcess(11, u"/usr/bin/tool");
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(inserted.count(), 3);

        struct Row {
            const char* path;
            uint pid;
            const char* display;
            const char* name;
        };
        const Row expected[] = {
            {"/opt/game", 5, "The Game (image5)", "The Game"},
            {"/opt/Game", 9, "image9 (image9)", ""},
            {"/usr/bin/tool", 11, "image11 (image11)", ""},
        };
        for (int row = 0; row < 3; ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(model.data(index, ProcessPickerModel::ExePath).toString(), QString(expected[row].path));
            QCOMPARE(model.data(index, ProcessPickerModel::FirstPid).toUInt(), expected[row].pid);
            QCOMPARE(model.data(index, Qt::DisplayRole).toString(), QString(expected[row].display));
            QCOMPARE(model.data(index, ProcessPickerModel::Name).toString(), QString(expected[row].name));
            QCOMPARE(model.data(index, ProcessPickerModel::Process).toString(),
                     QStringLiteral("image%1").arg(expected[row].pid));
            QCOMPARE(model.data(index, Qt::CheckStateRole), QVariant(false));
            QVERIFY(!model.data(index, Qt::ToolTipRole).isValid());
        }
        QVERIFY(!model.data(model.index(3), ProcessPickerModel::ExePath).isValid());
        QVERIFY(!model.data({}, ProcessPickerModel::ExePath).isValid());

        const auto roles = model.roleNames();
        QCOMPARE(roles.size(), 6);
        QCOMPARE(roles.value(Qt::CheckStateRole), QByteArray("checkState"));
        QCOMPARE(roles.value(ProcessPickerModel::Process), QByteArray("process"));
        QVERIFY(!roles.contains(ProcessPickerModel::FirstPid));
    }

    void tickMarksCountOnceAndClearForgetsEverything() {
        ProcessPickerModel model(nullptr, fixed_names());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addProcess(1, u"/a");
        model.addProcess(2, u"/b");
        QSignalSpy count(&model, &ProcessPickerModel::numSelectedProcessesChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        QVERIFY(!model.setData(model.index(0), true, Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(0), true, ProcessPickerModel::ExePath));
        QVERIFY(!model.setData(model.index(2), true, Qt::CheckStateRole));
        QVERIFY(!model.setData({}, true, Qt::CheckStateRole));
        QCOMPARE(count.count(), 0);
        QCOMPARE(changed.count(), 0);

        QVERIFY(model.setData(model.index(1), true, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(1), true, Qt::CheckStateRole));
        QCOMPARE(model.numSelected(), 1U);
        QCOMPARE(count.count(), 1);
        QCOMPARE(count.takeFirst().at(0).toUInt(), 1U);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::CheckStateRole});
        QVERIFY(model.setData(model.index(1), false, Qt::CheckStateRole));
        QCOMPARE(model.numSelected(), 0U);
        QCOMPARE(count.takeFirst().at(0).toUInt(), 0U);

        // Announced even when nothing was ticked.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(count.takeFirst().at(0).toUInt(), 0U);

        model.addProcess(3, u"/a");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), ProcessPickerModel::FirstPid).toUInt(), 3U);
    }

    // The icon source carries the path percent-encoded: the engine hands the provider an id that
    // decodes to the whole path, whatever characters it holds.
    void iconSourcesCarryTheWholePath_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/sleep");
        QTest::newRow("hash") << QStringLiteral("/opt/C#/bin/game");
        QTest::newRow("query") << QStringLiteral("/opt/what?x=1/game");
        QTest::newRow("percent") << QStringLiteral("/opt/100%41/game");
        QTest::newRow("blank and accents") << QStringLiteral("/opt/Mon jeu é/game");
    }
    void iconSourcesCarryTheWholePath() {
        QFETCH(QString, path);
        ProcessPickerModel model(nullptr, fixed_names());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addProcess(1, path.toStdU16String());
        const QString source = model.data(model.index(0), Qt::DecorationRole).toString();
        QVERIFY(source.startsWith(QStringLiteral("image://icon/")));
        // Nothing of the path ends up in a query or a fragment.
        const QUrl url(source);
        QVERIFY(url.isValid() && !url.hasQuery() && !url.hasFragment());

        QQmlEngine engine;
        auto* provider = new RecordingProvider;
        engine.addImageProvider(QStringLiteral("icon"), provider);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { }", QUrl(QStringLiteral("qrc:/image.qml")));
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image != nullptr, qPrintable(component.errorString()));
        image->setProperty("source", source);
        QCOMPARE(provider->ids.size(), 1);
        // The icon provider decodes what it is given.
        QCOMPARE(QUrl::fromPercentEncoding(provider->ids.at(0).toUtf8()), path);
    }
};

QTEST_MAIN(ProcessPickerModelTest)
#include "tst_process_picker_model.moc"
