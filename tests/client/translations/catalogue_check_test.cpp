#include "tests/client/translations/catalogue_check.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quorvel::testing {
namespace {

QString fixture(const char* name) {
    return QStringLiteral(QUORVEL_TRANSLATION_FIXTURES "/%1").arg(QLatin1String(name));
}

TEST(CatalogueCheck, FindsNothingInAFinishedCatalogue) {
    const Catalogue expected = read_catalogue(fixture("expected.ts"));
    ASSERT_EQ(expected.messages.size(), 5U);
    EXPECT_EQ(catalogue_faults(expected, read_catalogue(fixture("good_de_DE.ts")))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

TEST(CatalogueCheck, NamesEveryFaultOfABadCatalogue) {
    const QStringList faults =
        catalogue_faults(read_catalogue(fixture("expected.ts")), read_catalogue(fixture("bad_de_DE.ts")));
    const QStringList wanted{
        QStringLiteral("Page \"Route\": unfinished"),
        QStringLiteral(
            "Page \"Ping to %1: %2 ms\": arguments %1,%3 in \"Ping zu %1: %3 ms\", the source has %1,%2"),
        QStringLiteral("Page \"%n game(s) on %1\": arguments none in \"%n Spiele\", the source has %1"),
        QStringLiteral("Page \"%n game(s) on %1\": 1 plural forms, de_DE takes 2"),
        // Same words, other meaning: the comment is part of what a text is.
        QStringLiteral("Page \"Server\": missing"),
        QStringLiteral("Page \"Region\": kept only as vanished"),
    };
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), wanted.join(QLatin1Char('\n')).toStdString());
}

TEST(CatalogueCheck, KnowsThePluralFormsOfEveryLanguage) {
    const std::pair<const char*, int> cases[] = {{"en_US", 2}, {"pt_BR", 2}, {"es_ES", 2}, {"ko_KR", 1},
                                                 {"vi_VN", 1}, {"ru_RU", 3}, {"zh_CN", 1}, {"zh_TW", 1},
                                                 {"de_DE", 2}, {"ar_SA", 6}};
    for (const auto& [language, count] : cases) {
        EXPECT_EQ(plural_form_count(QLatin1String(language)), count) << language;
    }
}

TEST(CatalogueCheck, RefusesWhatIsNoCatalogue) {
    EXPECT_THROW((void)read_catalogue(fixture("missing.ts")), std::runtime_error);
    EXPECT_THROW((void)read_catalogue(QStringLiteral(QUORVEL_TRANSLATION_FIXTURES "/../catalogue_check.h")),
                 std::runtime_error);
}

// lupdate's list of the program's texts, made afresh from the sources as the build names them.
Catalogue fresh_texts(const QTemporaryDir& scratch) {
    const QString project = scratch.filePath(QStringLiteral("project.json"));
    QProcess generate;
    generate.start(QStringLiteral(QUORVEL_CMAKE),
                   {QStringLiteral("-DIN_FILE=" QUORVEL_LUPDATE_PROJECT ".cmake"),
                    QStringLiteral("-DOUT_FILE=") + project, QStringLiteral("-P"),
                    QStringLiteral(QUORVEL_LUPDATE_PROJECT_SCRIPT)});
    if (!generate.waitForFinished(120000) || generate.exitCode() != 0) {
        throw std::runtime_error("cannot make the lupdate project: " +
                                 generate.readAllStandardError().toStdString());
    }
    const QString texts = scratch.filePath(QStringLiteral("texts.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUORVEL_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-tr-function-alias"),
                   QStringLiteral(QUORVEL_LUPDATE_ALIAS), QStringLiteral("-project"), project,
                   QStringLiteral("-ts"), texts});
    if (!lupdate.waitForFinished(600000) || lupdate.exitCode() != 0) {
        throw std::runtime_error("lupdate failed: " + lupdate.readAllStandardError().toStdString());
    }
    return read_catalogue(texts);
}

TEST(Translations, EveryLanguageTranslatesEveryText) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const Catalogue expected = fresh_texts(scratch);
    ASSERT_GT(expected.messages.size(), 100U);
    const QStringList languages = QStringLiteral(QUORVEL_LANGUAGES).split(QLatin1Char(','));
    // The first language is the one the texts are written in: its catalogue needs only the
    // plural forms, which its sources cannot spell.
    Catalogue plurals = expected;
    std::erase_if(plurals.messages, [](const CatalogueMessage& message) { return !message.numerus; });
    for (const QString& language : languages) {
        const Catalogue translated =
            read_catalogue(QStringLiteral(QUORVEL_CATALOGUES "/quorvel_%1.ts").arg(language));
        const QStringList faults =
            catalogue_faults(language == languages.front() ? plurals : expected, translated);
        EXPECT_TRUE(faults.isEmpty())
            << language.toStdString() << ": " << faults.size() << " faults, the first:\n"
            << faults.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace quorvel::testing
