/*
 * Checks that Arabic text set in the application's Latin families is drawn with real glyphs from
 * proportional faces. initTestCase registers the bundled fonts and then adds the script fallbacks,
 * and both stay in force for the whole process. The data function crosses two families with seven
 * weights, and the test lays out two Arabic texts for each pair and inspects the faces that Qt
 * picked for the glyphs.
 */
#include "client/app/script_fallbacks.h"
#include "tests/client/app/import_views_plugin.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

// Each face the views load, as the views load it; the mend names their families, so a face that
// comes to be called otherwise must fail here too.
class ScriptFallbacksTest : public QObject {
    Q_OBJECT

    QStringList loadedFamilies;

private slots:
    void initTestCase() {
        for (const char* file :
             {"Inter-Regular.otf", "Inter-Light.otf", "Inter-Medium.otf", "LeagueSpartan-Regular.otf",
              "LeagueSpartan-Light.otf", "LeagueSpartan-Bold.otf", "LeagueSpartan-ExtraBold.otf",
              "DejaVuSansMono.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(
                QStringLiteral(":/qt/qml/quorvel/content/fonts/") + QLatin1String(file));
            // addApplicationFont returns -1 for a font it cannot load, while valid ids start at 0.
            QVERIFY2(id >= 0, file);
            loadedFamilies += QFontDatabase::applicationFontFamilies(id);
        }
        quorvel::add_script_fallbacks();
    }

    void arabic_is_drawn_joined_by_a_proportional_face_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        // More weights than there are files: Inter is loaded as Regular, Light and Medium, so its
        // rows from demibold upwards test what font matching makes of a weight without a face of
        // its own.
        const std::pair<const char*, QFont::Weight> weights[] = {
            {"light", QFont::Light},       {"normal", QFont::Normal}, {"medium", QFont::Medium},
            {"demibold", QFont::DemiBold}, {"bold", QFont::Bold},     {"extrabold", QFont::ExtraBold},
            {"black", QFont::Black}};
        for (const char* family : {"Inter", "League Spartan"}) {
            for (const auto& [name, weight] : weights) {
                QTest::addRow("%s %s", family, name) << QString::fromLatin1(family) << int(weight);
            }
        }
    }

    void arabic_is_drawn_joined_by_a_proportional_face() {
        QFETCH(QString, family);
        QFETCH(int, weight);
        // QFont silently substitutes another family for an unknown name, and the checks below
        // would then judge the wrong font.
        QVERIFY2(loadedFamilies.contains(family), qPrintable(loadedFamilies.join(u", ")));

        QFont font(family);
        font.setWeight(QFont::Weight(weight));
        // The login page's headline word, and a sentence with a space and Latin digits in it.
        for (const QString& text :
             {QStringLiteral(u"مباراة"), QStringLiteral(u"تحسين الاتصال 120 مللي ثانية")}) {
            // glyphRuns is empty until a line has been created between beginLayout and endLayout.
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QVERIFY(!runs.isEmpty());
            for (const QGlyphRun& run : runs) {
                const QRawFont face = run.rawFont();
                const QString name = face.familyName() + u' ' + face.styleName();
                const QList<quint32> glyphs = run.glyphIndexes();
                // Glyph index 0 is the face's missing-glyph box, so a single 0 means that the
                // chosen face lacks a letter.
                QVERIFY2(std::none_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph == 0; }),
                         qPrintable(name + QStringLiteral(" lacks letters of ") + text));
                QVERIFY2(!QFontDatabase::isFixedPitch(face.familyName(), face.styleName()),
                         qPrintable(name + QStringLiteral(" is monospace")));
            }
        }
    }
};

QTEST_MAIN(ScriptFallbacksTest)
#include "tst_script_fallbacks.moc"
