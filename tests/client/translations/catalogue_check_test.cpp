#include "platform/cpu_latency_hold.h"
#include "platform/energy_efficient_ethernet.h"
#include "platform/keyboard_repeat.h"
#include "platform/timer_slack.h"
#include "platform/windows_tweaks.h"
#include "tests/client/translations/catalogue_check.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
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

// lupdate's list is made once for the tests that compare with it: it reads every source.
class Translations : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(scratch->isValid());
        expected = std::make_unique<Catalogue>(fresh_texts(*scratch));
    }
    static void TearDownTestSuite() {
        expected.reset();
        scratch.reset();
    }

    static std::unique_ptr<QTemporaryDir> scratch;
    static std::unique_ptr<Catalogue> expected;
};
std::unique_ptr<QTemporaryDir> Translations::scratch;
std::unique_ptr<Catalogue> Translations::expected;

TEST_F(Translations, EveryLanguageTranslatesEveryText) {
    ASSERT_TRUE(expected);
    ASSERT_GT(expected->messages.size(), 100U);
    const QStringList languages = QStringLiteral(QUORVEL_LANGUAGES).split(QLatin1Char(','));
    // The first language is the one the texts are written in: its catalogue needs only the
    // plural forms, which its sources cannot spell.
    Catalogue plurals = *expected;
    std::erase_if(plurals.messages, [](const CatalogueMessage& message) { return !message.numerus; });
    for (const QString& language : languages) {
        const Catalogue translated =
            read_catalogue(QStringLiteral(QUORVEL_CATALOGUES "/quorvel_%1.ts").arg(language));
        const QStringList faults =
            catalogue_faults(language == languages.front() ? plurals : *expected, translated);
        EXPECT_TRUE(faults.isEmpty())
            << language.toStdString() << ": " << faults.size() << " faults, the first:\n"
            << faults.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

// Sets an environment variable, or unsets it for a null value, for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            former = old;
        }
        value != nullptr ? (void)::setenv(name, value, 1) : (void)::unsetenv(name);
    }
    ~ScopedEnvironment() { former ? (void)::setenv(name, former->c_str(), 1) : (void)::unsetenv(name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name;
    std::optional<std::string> former;
};

// The platform layer's reasons for an unavailable tweak, as the window shows them: each reached
// the way a user's machine reaches it. Those that need a right this process may hold are reached
// only without it.
std::vector<std::string> platform_reasons(const QTemporaryDir& scratch) {
    std::vector<std::string> reasons;
    {
        const ScopedEnvironment session("XDG_SESSION_TYPE", "wayland");
        reasons.push_back(platform::KeyboardRepeatSwitch().unavailable_reason());
    }
    {
        const ScopedEnvironment session("XDG_SESSION_TYPE", nullptr);
        const ScopedEnvironment display("DISPLAY", nullptr);
        reasons.push_back(platform::KeyboardRepeatSwitch().unavailable_reason());
    }
    const std::filesystem::path root = scratch.filePath(QStringLiteral("proc")).toStdString();
    std::filesystem::create_directories(root / "self");
    reasons.push_back(platform::ProcessTimerSlack(root).unavailable_reason());
    std::ofstream(root / "self" / "timerslack_ns") << "50000\n";
    reasons.push_back(platform::ProcessTimerSlack(root).unavailable_reason());
    reasons.push_back(platform::CpuLatencyHold(root / "no_device").unavailable_reason());
    const std::filesystem::path read_only = root / "cpu_dma_latency";
    std::ofstream(read_only).put('\0');
    std::filesystem::permissions(read_only, std::filesystem::perms::owner_read);
    reasons.push_back(platform::CpuLatencyHold(read_only).unavailable_reason());
    reasons.push_back(platform::make_ethtool_eee_switch()->write_refusal());
    reasons.push_back(platform::system_tweak_switch(platform::WindowsTweak::game_bar)->unavailable_reason());
    std::erase(reasons, std::string());
    return reasons;
}

// The window translates a platform reason only when the catalogues hold it, and they hold only
// what is marked: an unmarked one would show in English in every language.
TEST_F(Translations, ThePlatformsReasonsAreMarked) {
    ASSERT_TRUE(expected);
    std::set<std::string> marked;
    for (const CatalogueMessage& message : expected->messages) {
        if (message.context == QLatin1String("platform")) {
            marked.insert(message.source.toStdString());
        }
    }
    const std::vector<std::string> reasons = platform_reasons(*scratch);
    // Those that need no right at all, reached on every machine.
    ASSERT_GE(reasons.size(), 5U);
    for (const std::string& reason : reasons) {
        EXPECT_TRUE(marked.contains(reason)) << "not marked for translation: \"" << reason << "\"";
    }
}

} // namespace
} // namespace quorvel::testing
