#include "../app/test_support.h"
#include "client/models/process_icon_image_provider.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using client_test::CapturedLog;
using quorvel::LogLevel;
using quorvel::ProcessIconImageProvider;

namespace {

const QString default_picture = QStringLiteral(":/qt/qml/quorvel/content/assets/images/default_process.png");

// Two copies of `sleep` running from a folder of their own: one that an application entry of the
// test's data directory names, with a red 128-pixel icon, and one that no entry names.
class Programs {
public:
    Programs() {
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        QDir().mkpath(dir.filePath(QStringLiteral("data/applications")));
        QDir().mkpath(dir.filePath(QStringLiteral("plain")));
        named_path = dir.filePath(QStringLiteral("named game"));
        for (const QString& path : {named_path, dir.filePath(QStringLiteral("plain/sleep"))}) {
            QFile::copy(sleep, path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QImage icon(128, 128, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        icon.save(dir.filePath(QStringLiteral("icon.png")));
        QFile entry(dir.filePath(QStringLiteral("data/applications/named.desktop")));
        if (entry.open(QIODevice::WriteOnly)) {
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Named\nExec=\"%1\" --play\n"
                                       "Icon=%2\n")
                            .arg(named_path, dir.filePath(QStringLiteral("icon.png")))
                            .toUtf8());
        }
        // Only the test's entries: the machine's own must not name the copies.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("none")).toUtf8());
        named = start(named_path);
        plain = start(dir.filePath(QStringLiteral("plain/sleep")));
    }
    ~Programs() {
        for (auto* process : {&named, &plain}) {
            (*process)->kill();
            (*process)->waitForFinished();
        }
    }
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    static std::unique_ptr<QProcess> start(const QString& path) {
        auto process = std::make_unique<QProcess>();
        process->start(path, {QStringLiteral("60")});
        process->waitForStarted();
        return process;
    }
    static QString id(const QProcess& process, const char* rest = "icon") {
        return QStringLiteral("%1/%2").arg(process.processId()).arg(QLatin1String(rest));
    }

    QTemporaryDir dir;
    QString named_path;
    std::unique_ptr<QProcess> named;
    std::unique_ptr<QProcess> plain;
};

} // namespace

class ProcessIconImageProviderTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();
    std::unique_ptr<Programs> programs;

private slots:
    void initTestCase() {
        programs = std::make_unique<Programs>();
        QVERIFY(programs->dir.isValid());
        QVERIFY(programs->named->processId() > 0 && programs->plain->processId() > 0);
        QVERIFY(QFile::exists(default_picture));
    }
    void cleanupTestCase() { programs.reset(); }
    void init() { log->clear(); }

    void theEntrysIconComesAtTheRequestedSize_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("none asked") << QSize(0, 0) << QSize(64, 64);
        QTest::newRow("invalid") << QSize() << QSize(64, 64);
        QTest::newRow("width only") << QSize(32, 0) << QSize(32, 64);
        QTest::newRow("small") << QSize(16, 16) << QSize(16, 16);
        QTest::newRow("large") << QSize(256, 256) << QSize(256, 256);
    }
    void theEntrysIconComesAtTheRequestedSize() {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        ProcessIconImageProvider provider;
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(Programs::id(*programs->named), &size, requested);
        QCOMPARE(pixmap.size(), expected);
        QCOMPARE(size, expected);
        QCOMPARE(pixmap.toImage().pixelColor(expected.width() / 2, expected.height() / 2), QColor(Qt::red));
        QVERIFY(log->lines().empty());
    }

    void theTextAfterTheSlashIsIgnored() {
        ProcessIconImageProvider provider;
        const QImage first =
            provider.requestPixmap(Programs::id(*programs->named, "a"), nullptr, {}).toImage();
        const QImage second =
            provider.requestPixmap(Programs::id(*programs->named, "b/c?d"), nullptr, {}).toImage();
        QVERIFY(!first.isNull());
        QCOMPARE(first, second);
    }

    void aProgramWithoutEntryShowsTheDefaultPicture() {
        ProcessIconImageProvider provider;
        QSize size(-5, -5);
        const QPixmap pixmap = provider.requestPixmap(Programs::id(*programs->plain), &size, QSize(32, 32));
        QCOMPARE(pixmap.toImage(), QPixmap(default_picture).toImage());
        QCOMPARE(size, QSize(-5, -5));
        QVERIFY(log->lines().empty());
    }

    void anEndedProcessShowsTheDefaultPictureAndOneError() {
        auto ended = Programs::start(programs->dir.filePath(QStringLiteral("plain/sleep")));
        const qint64 pid = ended->processId();
        ended->kill();
        ended->waitForFinished();
        ProcessIconImageProvider provider;
        const QPixmap pixmap = provider.requestPixmap(QStringLiteral("%1/x").arg(pid), nullptr, {});
        QCOMPARE(pixmap.toImage(), QPixmap(default_picture).toImage());
        QCOMPARE(log->taken(),
                 (std::vector<CapturedLog::Line>{{LogLevel::error, "[ProcessIcon] Cannot open process " +
                                                                       std::to_string(pid) + ": error 3"}}));
    }

    void badIdsGiveNoPicture_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("logged");
        QTest::newRow("no slash") << QStringLiteral("1234") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("slash first") << QStringLiteral("/1234") << true;
        QTest::newRow("not a number") << QStringLiteral("12a/x") << false;
        QTest::newRow("negative") << QStringLiteral("-1/x") << false;
        QTest::newRow("beyond 32 bits") << QStringLiteral("4294967296/x") << false;
    }
    void badIdsGiveNoPicture() {
        QFETCH(QString, id);
        QFETCH(bool, logged);
        ProcessIconImageProvider provider;
        QVERIFY(provider.requestPixmap(id, nullptr, {}).isNull());
        const auto errors = log->texts(LogLevel::error);
        if (logged) {
            QCOMPARE(errors, std::vector<std::string>{"[ProcessIcon] Invalid id: " + id.toStdString()});
        } else {
            QVERIFY(errors.empty());
        }
    }
};

QTEST_MAIN(ProcessIconImageProviderTest)
#include "tst_process_icon_image_provider.moc"
