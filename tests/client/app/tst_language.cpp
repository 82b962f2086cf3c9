#include "client/app/language.h"

#include <QtTest>

#include <algorithm>

// The fallback to "en_US" sticks for the rest of the process: the cases that end in it run last.
class LanguageTest : public QObject {
    Q_OBJECT

    static constexpr const char* locales[] = {"en_US", "pt_BR", "es_ES", "ko_KR", "vi_VN",
                                              "ru_RU", "zh_CN", "zh_TW", "de_DE", "ar_SA"};

private slots:
    // A stored name of the table wins; any other name (or none) leaves it to the system language.
    void storedChoiceOrSystemLanguage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing stored, Russian system") << "" << int(QLocale::Russian) << "ru_RU"
                                                        << "ru";
        QTest::newRow("stored choice wins") << "pt_BR" << int(QLocale::Korean) << "pt_BR"
                                            << "pt";
        QTest::newRow("language alone is no key") << "pt" << int(QLocale::Spanish) << "es_ES"
                                                  << "es";
        QTest::newRow("unknown name, German system") << "fr_FR" << int(QLocale::German) << "de_DE"
                                                     << "de";
        QTest::newRow("Chinese system: first row") << "" << int(QLocale::Chinese) << "zh_CN"
                                                   << "zh_Hans";
        QTest::newRow("stored traditional Chinese") << "zh_TW" << int(QLocale::English) << "zh_TW"
                                                    << "zh_Hant";
        QTest::newRow("stored Arabic") << "ar_SA" << int(QLocale::Vietnamese) << "ar_SA"
                                       << "ar";
    }

    void storedChoiceOrSystemLanguage() {
        QFETCH(QString, stored);
        QFETCH(int, system);
        QFETCH(QString, locale);
        QFETCH(QString, code);
        // find_language gives the system's entry for any name outside the table; that path asks
        // the real system locale, so it is checked through default_language_for.
        const bool key = std::find(std::begin(locales), std::end(locales), stored) != std::end(locales);
        const quorvel::LanguageInfo& entry =
            key ? quorvel::find_language(stored) : quorvel::default_language_for(QLocale::Language(system));
        QCOMPARE(entry.locale, locale);
        QCOMPARE(entry.code, code);
    }

    void everyLocaleIsItsOwnKey() {
        for (const char* locale : locales) {
            QCOMPARE(quorvel::find_language(QString::fromLatin1(locale)).locale, QString::fromLatin1(locale));
        }
    }

    void unmatchedSystemLanguageFallsBackForGood() {
        const quorvel::LanguageInfo& french = quorvel::default_language_for(QLocale::French);
        QCOMPARE(french.locale, QStringLiteral("en_US"));
        QCOMPARE(french.code, QStringLiteral("en"));
        QCOMPARE(&quorvel::default_language_for(QLocale::Russian), &french);
        QCOMPARE(&quorvel::default_language(), &french);
        QCOMPARE(&quorvel::find_language(QString()), &french);
        QCOMPARE(&quorvel::find_language(QStringLiteral("pt")), &french);
        QCOMPARE(quorvel::find_language(QStringLiteral("de_DE")).code, QStringLiteral("de"));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
