// The view module's pictures and icon names, read from the module's resources as the program
// reads them: every file is accounted for in LICENSES.md, decodes at the size given there, every
// dialling code has its flag and every icon name a view uses resolves.
#include "tests/client/app/import_views_plugin.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

const QString module_root = QStringLiteral(":/qt/qml/quorvel/");
const QString assets_root = QStringLiteral(":/qt/qml/quorvel/content/assets/");
const QString licences_file = QStringLiteral("LICENSES.md");

// One row of LICENSES.md: a file, or a folder ending in "/" that covers every file below it.
struct LicenceEntry {
    QString path;
    std::optional<QSize> size; // none where the row gives no picture size
};

// The rows of the listing's table, in its order; a row that cannot be read is reported by path.
struct Listing {
    std::vector<LicenceEntry> entries;
    QStringList unreadable;
};

Listing readListing(const QString& text) {
    // | `path` | W × H (or —) | origin | licence |
    static const QRegularExpression row(QStringLiteral(R"(^\|\s*`([^`]+)`\s*\|\s*([^|]*?)\s*\|)"));
    static const QRegularExpression size(QStringLiteral(R"(^(\d+)\s*×\s*(\d+)$)"));
    Listing listing;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        LicenceEntry entry{match.captured(1), std::nullopt};
        const QString size_text = match.captured(2);
        if (const QRegularExpressionMatch sized = size.match(size_text); sized.hasMatch()) {
            entry.size = QSize(sized.captured(1).toInt(), sized.captured(2).toInt());
        } else if (size_text != QStringLiteral("—")) {
            listing.unreadable << entry.path;
        }
        listing.entries.push_back(entry);
    }
    return listing;
}

// The entry that covers a file: the file's own row, else the deepest folder row above it.
const LicenceEntry* coveringEntry(const std::vector<LicenceEntry>& entries, const QString& file) {
    const LicenceEntry* best = nullptr;
    for (const LicenceEntry& entry : entries) {
        const bool folder = entry.path.endsWith(QLatin1Char('/'));
        if ((!folder && entry.path == file) || (folder && file.startsWith(entry.path) &&
                                                (best == nullptr || entry.path.size() > best->path.size()))) {
            if (!folder) {
                return &entry;
            }
            best = &entry;
        }
    }
    return best;
}

// Every file below a folder, by its path relative to that folder.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next().mid(folder.size());
    }
    files.sort();
    return files;
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool isPicture(const QString& path) {
    return path.endsWith(QStringLiteral(".png")) || path.endsWith(QStringLiteral(".svg")) ||
           path.endsWith(QStringLiteral(".gif"));
}

// The icon names a view document gives as text: to Icons.glyph, Icons.source, or as the name of
// an IconGlyph item.
QStringList iconNamesIn(const QString& document) {
    static const QRegularExpression call(QStringLiteral(R"(Icons\.(?:glyph|source)\(\s*"([^"]*)\")"));
    static const QRegularExpression item(QStringLiteral(R"(\bIconGlyph\s*\{)"));
    static const QRegularExpression name(QStringLiteral(R"((?:^|[;{])\s*name\s*:\s*"([^"]*)\")"),
                                         QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = call.globalMatch(document); it.hasNext();) {
        names << it.next().captured(1);
    }
    for (auto it = item.globalMatch(document); it.hasNext();) {
        // The item's own lines: up to its closing brace, without those of nested items.
        const qsizetype open = it.next().capturedEnd() - 1;
        int depth = 0;
        QString own;
        for (qsizetype i = open; i < document.size(); ++i) {
            const QChar c = document.at(i);
            depth += c == QLatin1Char('{') ? 1 : c == QLatin1Char('}') ? -1 : 0;
            if (depth == 0) {
                break;
            }
            if (depth == 1) {
                own += c;
            }
        }
        if (const QRegularExpressionMatch match = name.match(own); match.hasMatch()) {
            names << match.captured(1);
        }
    }
    return names;
}

// The names of the Icons map, read from the module's own singleton.
struct IconMap {
    QVariantMap glyphs;
    QVariantMap pictures;
    QString picturesFolder;
};

IconMap readIconMap() {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport quorvel\nQtObject {\n"
                      "    readonly property var glyphs: Icons.glyphs\n"
                      "    readonly property var pictures: Icons.pictures\n"
                      "    readonly property string folder: Icons.picturesFolder\n}\n",
                      QUrl(QStringLiteral("qrc:/tst_view_assets/IconMap.qml")));
    const std::unique_ptr<QObject> object(component.create());
    if (object == nullptr) {
        qWarning().noquote() << component.errorString();
        return {};
    }
    return {object->property("glyphs").toMap(), object->property("pictures").toMap(),
            object->property("folder").toString()};
}

// The country codes of the dialling-code drop-down, in its order, read from the module's own table.
QStringList diallingCodeCountries() {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import quorvel\nDiallingCodes {}\n",
                      QUrl(QStringLiteral("qrc:/tst_view_assets/DiallingCodes.qml")));
    const std::unique_ptr<QObject> object(component.create());
    const auto* rows = qobject_cast<QAbstractItemModel*>(object.get());
    if (rows == nullptr) {
        qWarning().noquote() << component.errorString();
        return {};
    }
    const int country_role = rows->roleNames().key("countryCode", -1);
    QStringList countries;
    for (int row = 0; row < rows->rowCount(); ++row) {
        countries << rows->data(rows->index(row, 0), country_role).toString();
    }
    return countries;
}

} // namespace

class ViewAssets : public QObject {
    Q_OBJECT

private:
    Listing listing;

private slots:
    void initTestCase() {
        const QString text = readText(assets_root + licences_file);
        QVERIFY2(!text.isEmpty(), "LICENSES.md is among the module's resources");
        listing = readListing(text);
        QVERIFY(!listing.entries.empty());
        QVERIFY2(listing.unreadable.isEmpty(), qPrintable(QStringLiteral("rows without a size or \"—\": ") +
                                                          listing.unreadable.join(", ")));
    }

    // The files on disk and in the resources are the same: a picture left out of the build's
    // resource list, or one the build lists but the folder lacks, fails by name.
    void resourcesMatchTheFolder() {
        QStringList on_disk = filesBelow(QStringLiteral(QUORVEL_VIEW_ASSETS_DIR "/"));
        QStringList in_resources = filesBelow(assets_root);
        QVERIFY(!in_resources.isEmpty());
        for (const QString& file : std::as_const(on_disk)) {
            QVERIFY2(in_resources.contains(file), qPrintable(file + " is not in the module's resources"));
        }
        for (const QString& file : std::as_const(in_resources)) {
            QVERIFY2(on_disk.contains(file), qPrintable(file + " is in the resources but not on disk"));
        }
    }

    void everyFileIsListed_data() {
        QTest::addColumn<QString>("file");
        for (const QString& file : filesBelow(assets_root)) {
            if (file != licences_file) {
                QTest::newRow(qPrintable(file)) << file;
            }
        }
    }

    void everyFileIsListed() {
        QFETCH(QString, file);
        QVERIFY2(coveringEntry(listing.entries, file) != nullptr,
                 qPrintable(file + " is not in LICENSES.md"));
    }

    void everyListedPathExists_data() {
        QTest::addColumn<QString>("path");
        for (const LicenceEntry& entry : listing.entries) {
            QTest::newRow(qPrintable(entry.path)) << entry.path;
        }
    }

    void everyListedPathExists() {
        QFETCH(QString, path);
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY2(!filesBelow(assets_root + path).isEmpty(), qPrintable(path + " holds no file"));
        } else {
            QVERIFY2(QFile::exists(assets_root + path), qPrintable(path + " does not exist"));
        }
    }

    void picturesDecodeAtTheirSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const QString& file : filesBelow(assets_root)) {
            const LicenceEntry* entry = coveringEntry(listing.entries, file);
            if (isPicture(file) && entry != nullptr) {
                QTest::newRow(qPrintable(file)) << file << entry->size.value_or(QSize());
            }
        }
    }

    void picturesDecodeAtTheirSize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QVERIFY2(size.isValid(), qPrintable(file + " has no size in LICENSES.md"));
        QImageReader reader(assets_root + file);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(file + ": " + reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    // The views' few animated pictures really move, and the proxy-disabled dialog's is the
    // drawing its dialog stretches to nearly the same proportions.
    void animationHasSeveralFrames() {
        QImageReader reader(assets_root + QStringLiteral("images/modalProxyDisabled/proxyoff.gif"));
        QVERIFY(reader.canRead());
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.size(), QSize(800, 242));
        QCOMPARE_GT(reader.imageCount(), 1);
        QCOMPARE(reader.loopCount(), -1); // endless
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), 100);
    }

    void everyDiallingCodeHasAFlag_data() {
        QTest::addColumn<QString>("code");
        const QStringList codes = diallingCodeCountries();
        QCOMPARE(codes.size(), 243);
        QCOMPARE(QSet<QString>(codes.cbegin(), codes.cend()).size(), codes.size());
        for (const QString& code : codes) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }

    void everyDiallingCodeHasAFlag() {
        QFETCH(QString, code);
        const QString path = assets_root + QStringLiteral("images/flags/") + code + QStringLiteral(".png");
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    // Flags are named as the views build their path: two upper-case letters.
    void flagsAreNamedByUpperCaseCode() {
        static const QRegularExpression name(QStringLiteral("^[A-Z]{2}\\.png$"));
        for (const QString& file : filesBelow(assets_root + QStringLiteral("images/flags/"))) {
            if (isPicture(file)) {
                QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
            }
        }
    }

    void iconNamesOfTheViewsResolve_data() {
        QTest::addColumn<QString>("document");
        int documents = 0;
        QDirIterator it(module_root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path.mid(module_root.size()))) << path;
            ++documents;
        }
        QVERIFY2(documents > 10, "the view documents are among the module's resources");
    }

    void iconNamesOfTheViewsResolve() {
        QFETCH(QString, document);
        static const IconMap icons = readIconMap();
        QVERIFY(!icons.glyphs.isEmpty());
        for (const QString& name : iconNamesIn(readText(document))) {
            QVERIFY2(icons.glyphs.contains(name) || icons.pictures.contains(name),
                     qPrintable(QStringLiteral("unknown icon name \"%1\"").arg(name)));
        }
    }

    // The checker finds every way a view names an icon, so an unknown one cannot slip through.
    void iconNameScanFindsEveryUse() {
        const QString document = QStringLiteral(R"(Item {
    Text { text: Icons.glyph("eye") }
    Image { source: Icons.source( "rocket") }
    IconGlyph {
        color: "red"
        name: "noSuchIcon"
        Text { name: "notAnIconName" }
    }
    IconGlyph { pixelSize: 12; name: "check" }
})");
        QCOMPARE(iconNamesIn(document), (QStringList{"eye", "rocket", "noSuchIcon", "check"}));
    }

    // Each name drawn by a picture has its file, and no two names share a glyph or a picture.
    void iconMapIsWhole() {
        const IconMap icons = readIconMap();
        QVERIFY(!icons.pictures.isEmpty());
        std::set<QString> seen;
        for (auto it = icons.pictures.cbegin(); it != icons.pictures.cend(); ++it) {
            QVERIFY2(!icons.glyphs.contains(it.key()),
                     qPrintable(it.key() + " is both a glyph and a picture"));
            const QString file = QUrl(icons.picturesFolder + it.value().toString()).path();
            QVERIFY2(QFile::exists(QLatin1Char(':') + file), qPrintable(file));
            QVERIFY2(seen.insert(it.value().toString()).second, qPrintable(it.value().toString()));
        }
        std::set<QString> glyphs;
        for (auto it = icons.glyphs.cbegin(); it != icons.glyphs.cend(); ++it) {
            QCOMPARE(it.value().toString().size(), 1);
            QVERIFY2(glyphs.insert(it.value().toString()).second, qPrintable(it.key() + " repeats a glyph"));
        }
    }
};

QTEST_MAIN(ViewAssets)
#include "tst_view_assets.moc"
