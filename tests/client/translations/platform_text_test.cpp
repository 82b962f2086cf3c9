#include "client/app/platform_text.h"
#include "platform/data_protector.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_traffic_control.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace quorvel::testing {
namespace {

// The platform layer's texts reach the window as the platform or the capture helper wrote them, in
// English; the window shows them in the user's language, here German.
class PlatformText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(german.load(QStringLiteral(QUORVEL_COMPILED_CATALOGUES "/quorvel_de_DE.qm")));
        QCoreApplication::installTranslator(&german);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&german); }

    static QString translated(const char* text) { return QCoreApplication::translate("platform", text); }

private:
    int argc = 1;
    std::array<char*, 2> argv{const_cast<char*>("platform_text"), nullptr};
    QCoreApplication application{argc, argv.data()};
    QTranslator german;
};

TEST_F(PlatformText, ListsTheTextsThePlatformMarks) {
    const auto texts = platform_texts();
    const auto has = [&texts](std::string_view wanted) {
        return std::any_of(texts.begin(), texts.end(), [wanted](const char* text) { return text == wanted; });
    };
    EXPECT_TRUE(has("the TUN device %1 is down: an administrator runs \"sudo ip link set %1 up\""));
    EXPECT_TRUE(has("switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability"));
}

TEST_F(PlatformText, ShowsATextInTheUsersLanguage) {
    const char* eee = "switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability";
    const char* down = "the TUN device %1 is down: an administrator runs \"sudo ip link set %1 up\"";
    const char* refused = "Refused the runtime folder: %1";
    const char* open = "%1 can be changed by other users";
    struct Case {
        const char* name;
        std::string given;
        QString shown;
    };
    const Case cases[] = {
        {"plain", eee, translated(eee)},
        // A value that stands twice is one value.
        {"values", platform::filled(down, {"qvtun0"}),
         translated(down).replace(QStringLiteral("%1"), QStringLiteral("qvtun0"))},
        // A reason inside a refusal is translated in its turn, and a value's own % stays.
        {"nested", platform::filled(refused, {platform::filled(open, {"/tmp/100%1"})}),
         translated(refused).replace(
             QStringLiteral("%1"),
             translated(open).replace(QStringLiteral("%1"), QStringLiteral("/tmp/100%1")))},
        {"no marked text", "something else entirely", QStringLiteral("something else entirely")},
        {"empty", "", QString()},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(shown_platform_text(test.given).toStdString(), test.shown.toStdString()) << test.name;
    }
    // The catalogue holds these: a translation that were the English would prove nothing.
    EXPECT_NE(translated(eee), QString::fromUtf8(eee));
    EXPECT_NE(translated(down), QString::fromUtf8(down));
}

// A text the platform layer really gives, as the window gets it.
TEST_F(PlatformText, ShowsThePlatformsOwnTexts) {
    try {
        platform::KeyFileDataProtector protector("/proc/self/no-such-folder");
        (void)protector.protect("secret", "purpose");
        FAIL() << "a key folder that cannot be made was taken";
    } catch (const std::exception& failure) {
        const QString shown = shown_platform_text(failure.what());
        EXPECT_TRUE(shown.contains(QStringLiteral("/proc/self/no-such-folder"))) << shown.toStdString();
        EXPECT_NE(shown, QString::fromUtf8(failure.what()));
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Der Schlüsselordner"))) << shown.toStdString();
        // Nor the system's words for why in English.
        for (int number = 1; number < 134; ++number) {
            EXPECT_FALSE(shown.endsWith(QString::fromUtf8(std::strerror(number)))) << shown.toStdString();
        }
    }
}

// The system's own words for an error are the C library's, in whatever language this process's
// locale says; those the platform layer and the capture helper can meet are shown translated, alone
// and inside a message.
TEST_F(PlatformText, ShowsTheSystemsErrorWordsInTheUsersLanguage) {
    for (int number = 1; number < 134; ++number) {
        const std::string words = platform::system_error_words(number);
        EXPECT_EQ(words, ::strerrordesc_np(number) != nullptr ? std::strerror(number) : "Unknown error")
            << number;
    }
    const int met[] = {ENOENT, EACCES,  EPERM,     ECONNREFUSED, ENODEV, ENETUNREACH,  EAGAIN, EEXIST,
                       EBUSY,  ENOTDIR, ETIMEDOUT, ENOSPC,       EROFS,  EOPNOTSUPP,   EINVAL, ENOMEM,
                       EIO,    ESRCH,   EPROTO,    ENOBUFS,      ELOOP,  ENAMETOOLONG, EPIPE,  ECONNRESET};
    for (const int number : met) {
        const char* words = platform::system_error_words(number);
        const QString shown = shown_platform_text(words);
        EXPECT_EQ(shown.toStdString(), translated(words).toStdString());
        EXPECT_NE(shown.toStdString(), words);
    }
    EXPECT_EQ(shown_platform_text(platform::system_error_words(ENOENT)).toStdString(),
              "Datei oder Verzeichnis nicht gefunden");
    const char* unreached = "cannot reach the capture helper at %1: %2";
    EXPECT_EQ(shown_platform_text(
                  platform::filled(unreached, {"/run/x", platform::system_error_words(ECONNREFUSED)}))
                  .toStdString(),
              translated(unreached)
                  .replace(QStringLiteral("%1"), QStringLiteral("/run/x"))
                  .replace(QStringLiteral("%2"), QStringLiteral("Verbindungsaufbau abgelehnt"))
                  .toStdString());
}

// A refusal and the advice that goes with it, joined as the program's side of the capture helper
// joins them, the refusals of several devices, and a joined text inside a marked one.
TEST_F(PlatformText, ShowsEachPartOfAJoinedText) {
    const std::string start = platform::capture_helper_start_advice("/run/x/capture-helper.socket");
    const std::string group = platform::capture_group_advice();
    const QString start_shown = shown_platform_text(start);
    const QString group_shown = shown_platform_text(group);
    ASSERT_NE(start_shown, QString::fromStdString(start));
    ASSERT_NE(group_shown, QString::fromStdString(group));
    EXPECT_EQ(shown_platform_text(start + "; " + group).toStdString(),
              (start_shown + QStringLiteral("; ") + group_shown).toStdString());
    const std::string devices = "eth0: " + std::string(platform::system_error_words(ENODEV)) + "; " + group +
                                "; words of no marked text";
    EXPECT_EQ(shown_platform_text(devices).toStdString(), "eth0: Kein passendes Gerät gefunden; " +
                                                              group_shown.toStdString() +
                                                              "; words of no marked text");
    // What failed, and the system's words for why.
    const char* mtu = "MTU of %1";
    EXPECT_EQ(
        shown_platform_text(platform::filled(mtu, {"qvtun0"}) + ": " + platform::system_error_words(EINVAL)),
        translated(mtu).replace(QStringLiteral("%1"), QStringLiteral("qvtun0")) +
            QStringLiteral(": Das Argument ist ungültig"));
    const std::string unreachable =
        platform::filled("cannot reach the capture helper at %1: %2",
                         {"/run/x", platform::system_error_words(EPROTO) + ("; " + group)});
    EXPECT_TRUE(
        shown_platform_text(unreachable).endsWith(QStringLiteral(": Protokollfehler; ") + group_shown))
        << shown_platform_text(unreachable).toStdString();
}

// The program's side of the capture helper refuses a device before any helper starts; a refusal the
// helper sends back arrives nested in the program's own words.
TEST_F(PlatformText, ShowsTheCaptureHelpersTexts) {
    const auto opening = platform::HelperTrafficControl::open({"no/device"}, [] {
        ADD_FAILURE() << "a helper was started for a name that is no device's";
        return std::variant<platform::CaptureHelperProcess, std::string>(std::string("started"));
    });
    ASSERT_EQ(opening.refusals.size(), 1U);
    EXPECT_EQ(shown_platform_text(opening.refusals.front().second).toStdString(),
              "\u201eno/device\u201c ist kein Netzwerkgerätename");

    const std::string refused = platform::filled(
        QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program: %1"),
        {platform::filled(
            QUORVEL_TRANSLATABLE("platform", "the capture helper acts only for user %1, not %2"),
            {"1000", "1001"})});
    EXPECT_EQ(shown_platform_text(refused).toStdString(),
              "der Capture-Helfer hat das Programm abgewiesen: der Capture-Helfer handelt nur für Benutzer "
              "1000, nicht für 1001");

    // A socket path no Unix socket can take is refused before anything is reached.
    const std::string path(200, 'x');
    const auto started = platform::start_capture_helper(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(started));
    EXPECT_EQ(shown_platform_text(std::get<std::string>(started)).toStdString(),
              "der Socket-Pfad \u201e" + path + "\u201c des Capture-Helfers ist kein Unix-Socket-Pfad");
}

} // namespace
} // namespace quorvel::testing
