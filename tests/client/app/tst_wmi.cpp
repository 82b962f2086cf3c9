/*
 * Tests the WMI queries, the health check and the staged repair without a real WMI. The query
 * tests script answers and connection failures in a FakeWmi and hand its connector to WmiClient or
 * wmi_is_healthy(). The repair tests give check_and_repair_wmi() a FakeActions, which records each
 * step as text and answers from preset fields, then compare the transcript, the captured log and a
 * file-backed registry. How many health checks fail decides how far the repair goes, so tests
 * choose a stage by setting that number.
 */
#include "client/app/wmi_client.h"
#include "client/app/wmi_repair.h"
#include "client/app/wmi_repair_actions.h"
#include "platform/fakes/fake_wmi.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <stdexcept>

using client_test::CapturedLog;
using client_test::thrown_text;
using platform::wmi::FakeWmi;
using platform::wmi::Object;
using quorvel::LogLevel;

namespace {

// The repair's actions as a transcript: what the repair did, in order, and scripted answers.
class FakeActions final : public quorvel::WmiRepairActions {
public:
    // Each instance works on the registry directory it is given. Tests pass a new one each time,
    // so values written by one repair are not seen by the next.
    explicit FakeActions(const std::filesystem::path& registry_dir) : store(registry_dir) {}

    int unhealthy_checks = 0; // the first this many checks fail
    // The two answers of ask_yes_no(): consent belongs to the offer to repair, reboot to the offer
    // to restart.
    bool consent = true;
    bool reboot = false;
    bool privilege = true;
    int restart_error = 0;
    // The first this many removals throw; later ones succeed.
    int removal_failures = 0;
    // In order: started, timed out, exit status and message. The default is a command that ran and
    // succeeded, and the same outcome answers each command of a run.
    quorvel::CommandOutcome outcome{true, false, 0, {}};
    // Not owned. When set, it takes the place of the store for the whole repair, so it must live
    // until the repair returns.
    const platform::Registry* registry_override = nullptr;
    std::vector<std::string> steps;

    // Counts down on each call: with 2 it fails twice, then succeeds from the third call on. A
    // count above the number of stages keeps WMI broken to the end.
    bool is_healthy(std::string& error) override {
        steps.emplace_back("check");
        if (unhealthy_checks > 0) {
            --unhealthy_checks;
            error = "Invalid namespace";
            return false;
        }
        return true;
    }
    void send_status_event(const std::string& status) override { steps.push_back("event " + status); }
    // The flag selects both the word in the transcript and the answer, because the repair asks its
    // two questions through this one method.
    bool ask_yes_no(const std::string& text, const std::string& title, bool question) override {
        steps.push_back(std::string(question ? "question " : "warning ") + title + ": " + text);
        return question ? reboot : consent;
    }
    void show_error_box(const std::string& text, const std::string& title) override {
        steps.push_back("error " + title + ": " + text);
    }
    // The time limit goes into the transcript, so comparing steps also checks the limit passed for
    // each command.
    quorvel::CommandOutcome run_command(const std::string& command_line,
                                        std::chrono::seconds limit) override {
        steps.push_back("run " + command_line + " (" + std::to_string(limit.count()) + " s)");
        return outcome;
    }
    std::string windows_folder() override { return "C:\\Windows"; }
    // The step is recorded before the throw, so failed attempts show in the transcript too.
    void remove_folder(const std::string& path) override {
        steps.push_back("remove " + path);
        if (removal_failures > 0) {
            --removal_failures;
            throw std::runtime_error("The process cannot access the file");
        }
    }
    void wait(std::chrono::seconds duration) override {
        steps.push_back("wait " + std::to_string(duration.count()));
    }
    // Decided on each call, so a test can set the override after constructing the object.
    const platform::Registry& registry() override {
        return registry_override != nullptr ? *registry_override : store;
    }
    bool enable_shutdown_privilege() override {
        steps.emplace_back("privilege");
        return privilege;
    }
    int restart_computer() override {
        steps.emplace_back("restart");
        return restart_error;
    }
    // Returns, unlike a real process exit. The repair must therefore stop by itself after this
    // call, or further steps would follow "end 0" in the transcript.
    void end_process(int exit_code) override { steps.push_back("end " + std::to_string(exit_code)); }

    platform::FileRegistry store;
};

// Builds the lines that run_command() records, with the limit of 300 seconds expected for each
// command of the repair. A change to either format has to be made in both places.
std::vector<std::string> commands(std::initializer_list<const char*> lines) {
    std::vector<std::string> steps;
    for (const char* line : lines) {
        steps.push_back(std::string("run ") + line + " (300 s)");
    }
    return steps;
}

// What each stage does when WMI is still broken, with everything succeeding and the user
// declining the restart.
std::vector<std::string> stage_steps(int stage) {
    // A stage is entered after that many failed checks, counted from 1. The check itself is not
    // listed here; the caller puts it in front.
    switch (stage) {
    case 1:
        return {"event unavailable", "warning Quorvel: WMI is not accessable!\n\nInvalid namespace\n\nTry to "
                                     "repair WMI automatically?"};
    case 2:
        // The salvage command is expected twice in a row. The service is disabled before it is
        // stopped and set back to automatic before it is started.
        return commands({"sc config winmgmt start= disabled", "net stop winmgmt",
                         "winmgmt /salvagerepository %windir%\\System32\\wbem",
                         "winmgmt /salvagerepository %windir%\\System32\\wbem",
                         "sc config winmgmt start= auto", "net start winmgmt"});
    case 3: {
        auto steps = commands({"sc config winmgmt start= disabled", "net stop winmgmt"});
        // The path starts with what windows_folder() returns, here C:\Windows.
        steps.emplace_back("remove C:\\Windows\\system32\\wbem\\repository");
        // The temporary vector lives until the loop ends, so its strings can be moved out.
        for (auto& step : commands({"sc config winmgmt start= auto", "net start winmgmt"})) {
            steps.push_back(std::move(step));
        }
        return steps;
    }
    case 4:
        // This stage also writes registry values. They leave no step behind, so the tests look for
        // them in the store.
        return commands({"winmgmt /resetrepository", "net stop winmgmt /y", "winmgmt /resetrepository",
                         "net start winmgmt"});
    case 5:
        return {"question Quorvel WMI Recovery Tool: WMI is still not available. System reboot is "
                "needed.\n\nRestart "
                "system now?"};
    default:
        return {"error Quorvel WMI Recovery Tool: Cannot recover WMI.\n\nRestart computer and try again."};
    }
}

} // namespace

// The captured log and the temporary directory are shared by the tests. The log is emptied before
// each test or row, while separation inside the directory comes from registry_dir().
class WmiTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();
    QTemporaryDir dir;

    // Gives a new path on each call and does not create it. A test can therefore tell from the
    // directory's existence whether something was written to the registry.
    std::filesystem::path registry_dir() const {
        return (dir.path() + "/" + QUuid::createUuid().toString()).toStdString();
    }

private slots:
    void init() { log->clear(); }

    void selectTurnsValuesIntoText() {
        FakeWmi wmi;
        // The fake finds an answer by the whole query text. This pins how select() builds it: the
        // columns joined by commas without spaces, then FROM and the class with its condition.
        wmi.answers
            [u"SELECT Name,Index,Speed,Physical,Missing FROM Win32_NetworkAdapter WHERE PhysicalAdapter=1"] =
            {0,
             {Object{{{u"Name", std::u16string(u"Ethernet")},
                      {u"Index", std::int32_t{-7}},
                      {u"Speed", std::int64_t{1000000000}},
                      {u"Physical", true}}},
              Object{{{u"Name", std::monostate{}}, {u"Physical", false}}}}};
        quorvel::WmiClient client(u"ROOT\\CIMV2", wmi.connector());
        const auto rows = client.select(u"Win32_NetworkAdapter WHERE PhysicalAdapter=1",
                                        {u"Name", u"Index", u"Speed", u"Physical", u"Missing"});
        // The first row shows the conversions: text stays, the 32-bit -7 becomes "-7", true
        // becomes "1". The 64-bit value, the null and the property that is not there all become
        // empty text, so each row keeps one cell per requested column.
        QVERIFY(rows ==
                (quorvel::WmiClient::Rows{{u"Ethernet", u"-7", u"", u"1", u""}, {u"", u"", u"", u"0", u""}}));
        // One entry means that the client connected once, to the namespace it was given.
        QVERIFY(wmi.namespaces == std::vector<std::u16string>{u"ROOT\\CIMV2"});
    }

    void queryStringTakesTheFirstTextValue() {
        FakeWmi wmi;
        // The first object holds null and the second a number. Both are passed over, the third
        // gives "Defender", and the fourth is not reached.
        wmi.answers[u"SELECT displayName FROM AntiVirusProduct"] = {
            0,
            {Object{{{u"displayName", std::monostate{}}}}, Object{{{u"displayName", std::int32_t{3}}}},
             Object{{{u"displayName", std::u16string(u"Defender")}}},
             Object{{{u"displayName", std::u16string(u"Other")}}}}};
        quorvel::WmiClient client(u"ROOT\\SecurityCenter2", wmi.connector());
        QVERIFY(client.query_string_ascii("SELECT displayName FROM AntiVirusProduct", u"displayName") ==
                u"Defender");
        // An answer without rows is no error and gives an empty string.
        wmi.answers[u"SELECT x FROM Empty"] = {};
        QVERIFY(client.query_string(u"SELECT x FROM Empty", u"x").empty());
        // This query has no scripted answer, so the fake reports a failure. The code is printed as
        // a signed decimal here: -2147217385 is 0x80041017 read as a 32-bit signed number.
        QCOMPARE(thrown_text([&] { client.query_string(u"SELECT nonsense", u"x"); }),
                 std::string("IWbemServices::ExecQuery() returned error -2147217385"));
    }

    void connectionFailuresNameTheirStageAndCode() {
        // The first case has no code in its text although the loop sets one for it as well; the
        // other three print the code in hexadecimal.
        const struct {
            platform::wmi::ConnectStage stage;
            std::string text;
        } cases[] = {
            {platform::wmi::ConnectStage::unavailable, "WMI is not available on this platform"},
            {platform::wmi::ConnectStage::locator, "Cannot create IWbemLocator object, COM-error 0x80040154"},
            {platform::wmi::ConnectStage::server, "IWbemLocator::ConnectServer() returned error 0x80040154"},
            {platform::wmi::ConnectStage::security, "Failed to set proxy blanket, COM-error 0x80040154"},
        };
        for (const auto& c : cases) {
            FakeWmi wmi;
            wmi.fail_stage = c.stage;
            // The value does not fit a positive 32-bit integer and turns negative in the cast. The
            // message has to show the same bits as 0x80040154 and not a minus sign.
            wmi.fail_code = static_cast<std::int32_t>(0x80040154);
            // The connection is made in the constructor, so that is where the failure is thrown
            // and no client exists afterwards.
            QCOMPARE(thrown_text([&] { quorvel::WmiClient client(u"ROOT\\CIMV2", wmi.connector()); }),
                     c.text);
        }
        // Without a connector the client uses the platform's own, which has no WMI to offer here.
        QCOMPARE(thrown_text([] { quorvel::WmiClient client(u"ROOT\\CIMV2"); }),
                 std::string("WMI is not available on this platform"));
    }

    // Four names lead to three queries and two results. The empty name is skipped before a query
    // is made; Empty is queried, but its empty value is left out of the map. The queries follow
    // the sorted names, not the order in which the class lists them.
    void propertiesAreReadOneByOneInNameOrder() {
        FakeWmi wmi;
        wmi.classes[u"Win32_OperatingSystem"] = {0, 0, {u"Version", u"", u"Caption", u"Empty"}};
        wmi.answers[u"SELECT Caption FROM Win32_OperatingSystem"] = {
            0, {Object{{{u"Caption", std::u16string(u"Os")}}}}};
        wmi.answers[u"SELECT Empty FROM Win32_OperatingSystem"] = {0,
                                                                   {Object{{{u"Empty", std::u16string()}}}}};
        wmi.answers[u"SELECT Version FROM Win32_OperatingSystem"] = {
            0, {Object{{{u"Version", std::u16string(u"10")}}}}};
        quorvel::WmiClient client(u"ROOT\\CIMV2", wmi.connector());
        const auto properties = client.get_properties(u"Win32_OperatingSystem");
        QCOMPARE(properties.size(), std::size_t{2});
        QVERIFY(properties.at(u"Caption") == u"Os" && properties.at(u"Version") == u"10");
        QVERIFY(wmi.queries == (std::vector<std::u16string>{u"SELECT Caption FROM Win32_OperatingSystem",
                                                            u"SELECT Empty FROM Win32_OperatingSystem",
                                                            u"SELECT Version FROM Win32_OperatingSystem"}));

        // The two numbers are separate failures: the first belongs to fetching the class, the
        // second to listing its names. Here the class is found and the listing fails with -5.
        wmi.classes[u"Broken"] = {0, -5, {}};
        QCOMPARE(thrown_text([&] { client.get_properties(u"Broken"); }),
                 std::string("IWbemClassObject::GetNames() failed with error -5"));
        // A class the fake does not know already fails in the first of the two steps.
        QCOMPARE(thrown_text([&] { client.get_properties(u"Unknown"); }),
                 std::string("IWbemServices::GetObject() failed with error -2147217385"));
    }

    void theHealthCheckLooksForTheSystemDrivesRoot() {
        FakeWmi wmi;
        // Replaces the scripted answer, so the checks below can see different rows through the
        // same fake.
        const auto rows = [&](std::vector<Object> objects) {
            wmi.answers[u"SELECT GroupComponent,PartComponent FROM Win32_LogicalDiskRootDirectory"] = {
                0, std::move(objects)};
        };
        const auto root = [](std::u16string group, std::u16string part) {
            return Object{{{u"GroupComponent", std::move(group)}, {u"PartComponent", std::move(part)}}};
        };
        std::string error;
        // The row for D: comes first, so the check for C has to look past the first row. In the
        // text itself the directory reads "D:\\", with the backslash doubled inside the quoted
        // name; the source needs four for that.
        rows({root(u"\\\\PC\\root\\cimv2:Win32_LogicalDisk.DeviceID=\"D:\"",
                   u"\\\\PC\\root\\cimv2:Win32_Directory.Name=\"D:\\\\\""),
              root(u"\\\\PC\\root\\cimv2:Win32_LogicalDisk.DeviceID=\"C:\"",
                   u"\\\\PC\\root\\cimv2:Win32_Directory.Name=\"C:\\\\\"")});
        QVERIFY(quorvel::wmi_is_healthy(error, wmi.connector(), u'C'));
        // The same rows hold no E: drive. WMI answers, but without the expected root it does not
        // count as healthy.
        QVERIFY(!quorvel::wmi_is_healthy(error, wmi.connector(), u'E'));

        // The directory matches C: but the disk is empty: one half of the pair is not enough.
        rows({root(u"", u"\\\\PC\\root\\cimv2:Win32_Directory.Name=\"C:\\\\\"")});
        QVERIFY(!quorvel::wmi_is_healthy(error, wmi.connector(), u'C'));

        wmi.fail_stage = platform::wmi::ConnectStage::server;
        wmi.fail_code = static_cast<std::int32_t>(0x8004100E);
        // A failed connection must not leave the function as an exception. It becomes false, with
        // the text in error.
        QVERIFY(!quorvel::wmi_is_healthy(error, wmi.connector(), u'C'));
        QCOMPARE(error, std::string("IWbemLocator::ConnectServer() returned error 0x8004100E"));
    }

    void theRepairStagesAdvanceUntilWmiAnswers_data() {
        QTest::addColumn<int>("broken_checks");
        // From no failed check to six, which is one for each stage; the last row runs through them
        // all without recovery.
        for (int broken = 0; broken <= 6; ++broken) {
            QTest::addRow("healthy after %d failed checks", broken) << broken;
        }
    }

    void theRepairStagesAdvanceUntilWmiAnswers() {
        QFETCH(int, broken_checks);
        FakeActions actions(registry_dir());
        actions.unhealthy_checks = broken_checks;
        quorvel::check_and_repair_wmi(actions);

        std::vector<std::string> expected;
        // For broken_checks = 2 this builds check, the steps of stage 1, check, the steps of stage
        // 2. The block below then adds the check that succeeds and the event that reports it.
        for (int stage = 1; stage <= std::min(broken_checks, 6); ++stage) {
            expected.emplace_back("check");
            for (auto& step : stage_steps(stage)) {
                expected.push_back(std::move(step));
            }
        }
        // After a sixth failure the repair gives up with the box of the last stage, so there is no
        // further check and no "available" event.
        if (broken_checks < 6) {
            expected.emplace_back("check");
            expected.emplace_back("event available");
        }
        QCOMPARE(actions.steps, expected);
        // Three failed checks give 3 errors. Six give 7, because the closing box is logged too.
        QCOMPARE(log->texts(LogLevel::error).size(),
                 std::size_t(broken_checks + (broken_checks == 6 ? 1 : 0))); // each failed check, and the box
        const auto debug = log->texts(LogLevel::debug);
        QCOMPARE(debug.front(), std::string("Check WMI..."));
        if (broken_checks < 6) {
            QCOMPARE(debug.back(), std::string("WMI is accessable"));
        }
        // Stage 4 set the refresher and the recovery list in the registry.
        platform::RegistryValue value;
        // A return of 0 means the value was found. Comparing that with broken_checks >= 4 covers
        // both directions: present in rows 4 to 6, absent in rows 0 to 3.
        QCOMPARE(actions.store.query_value(platform::RegistryRoot::local_machine,
                                           u"SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders",
                                           u"WMIRefresher", value) == 0,
                 broken_checks >= 4);
    }

    void declining_the_repair_changes_nothing() {
        FakeActions actions(registry_dir());
        // More failures than there are stages, so the repair can end only because of the answer
        // and not because WMI recovered.
        actions.unhealthy_checks = 100;
        actions.consent = false;
        quorvel::check_and_repair_wmi(actions);
        // The three steps are the check, the event and the offer that was declined.
        QCOMPARE(actions.steps.size(), std::size_t{3});
        QCOMPARE(actions.steps[1], std::string("event unavailable"));
        QVERIFY(!std::filesystem::exists(actions.store.directory()));
    }

    void aLockedRepositoryIsTriedFourTimesTwoSecondsApart() {
        FakeActions actions(registry_dir());
        // Three failures lead as far as the stage that removes the repository folder; the fourth
        // check then succeeds.
        actions.unhealthy_checks = 3;
        // More than the attempts made, so not one removal succeeds.
        actions.removal_failures = 10;
        quorvel::check_and_repair_wmi(actions);
        const auto first = std::find(actions.steps.begin(), actions.steps.end(),
                                     "remove C:\\Windows\\system32\\wbem\\repository");
        QVERIFY(first != actions.steps.end());
        // Eight steps are four pairs of a removal and a wait. The wait also follows the last
        // failed attempt.
        const std::vector<std::string> attempts(first, first + 8);
        for (std::size_t i = 0; i < attempts.size(); i += 2) {
            QCOMPARE(attempts[i + 1], std::string("wait 2"));
        }
        // The step after the four pairs is the next command of the stage: the service is enabled
        // again even though the folder could not be removed.
        QCOMPARE(first[8], std::string("run sc config winmgmt start= auto (300 s)"));
        int cleanup_lines = 0;
        // The failed checks are logged as errors as well, so only the clean-up text is counted.
        for (const auto& text : log->texts(LogLevel::error)) {
            cleanup_lines +=
                text == "Cannot clean up WMI-repository: The process cannot access the file" ? 1 : 0;
        }
        QCOMPARE(cleanup_lines, 4);
    }

    void registryValuesOfTheResetStage() {
        FakeActions actions(registry_dir());
        constexpr auto machine = platform::RegistryRoot::local_machine;
        QCOMPARE(actions.store.open_key(machine, u"SOFTWARE\\Microsoft\\Wbem\\CIMOM", true), 0);
        // A single byte is not even one UTF-16 unit. The repair must still keep it, since it goes
        // by the presence of the value and not by its content.
        const std::vector<std::uint8_t> tiny{0};
        QCOMPARE(actions.store.set_value(machine, u"SOFTWARE\\Microsoft\\Wbem\\CIMOM", u"Autorecover MOFs",
                                         platform::RegistryType::multi_string, tiny),
                 0);
        // Four failures reach the stage that writes the registry, and the fifth check ends the
        // repair there.
        actions.unhealthy_checks = 4;
        quorvel::check_and_repair_wmi(actions);
        platform::RegistryValue value;
        QCOMPARE(actions.store.query_value(machine, u"SOFTWARE\\Microsoft\\Wbem\\CIMOM", u"Autorecover MOFs",
                                           value),
                 0);
        QVERIFY2(value.data == tiny, "an existing list is left as it is");
        const auto debug = log->texts(LogLevel::debug);
        // count() is used as a truth value here: one such line or more passes.
        QVERIFY(std::count(debug.begin(), debug.end(),
                           "Autorecover MOFs exists and contains value of size 1 bytes"));
        QVERIFY(std::count(debug.begin(), debug.end(), "WMI Refresher has been enabled"));
        QCOMPARE(actions.store.query_value(machine, u"SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders",
                                           u"WMIRefresher", value),
                 0);
        QVERIFY(value.type == platform::RegistryType::string);
        // The text "1" in UTF-16, low byte first: one unit for the digit and one for the closing
        // NUL, four bytes together.
        QVERIFY(value.data == (std::vector<std::uint8_t>{'1', 0, 0, 0}));

        // Without a list, the default one is written: paths ended by NUL units, then two more.
        FakeActions fresh(registry_dir());
        fresh.unhealthy_checks = 4;
        quorvel::check_and_repair_wmi(fresh);
        QCOMPARE(
            fresh.store.query_value(machine, u"SOFTWARE\\Microsoft\\Wbem\\CIMOM", u"Autorecover MOFs", value),
            0);
        QVERIFY(value.type == platform::RegistryType::multi_string);
        using namespace std::string_literals;
        // The literal needs the s suffix. Built from a plain character pointer, the string would
        // end at the first NUL and hold one character, not the 16 bytes of the eight UTF-16 units.
        const std::string prefix = "%\0w\0i\0n\0d\0i\0r\0%\0"s;
        QVERIFY(std::equal(prefix.begin(), prefix.end(), value.data.begin()));
        // Read in pairs, these bytes are the last letter F, the NUL that ends its path and the two
        // closing NUL units.
        QVERIFY((std::vector<std::uint8_t>(value.data.end() - 8, value.data.end()) ==
                 std::vector<std::uint8_t>{'F', 0, 0, 0, 0, 0, 0, 0}));
    }

    void registryFailuresAreShownAndTheStageGoesOn() {
        FakeActions actions(registry_dir());
        // A store under a regular file can create nothing.
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The path leads through a regular file, so creating a key fails with ENOTDIR, the number
        // expected in the boxes below.
        const platform::FileRegistry broken(dir.filePath("blocker/registry").toStdString());
        actions.registry_override = &broken;
        actions.unhealthy_checks = 4;
        quorvel::check_and_repair_wmi(actions);
        // One box for each of the two keys the stage opens: failing on the first must not keep it
        // from trying the second.
        const auto boxes =
            std::count_if(actions.steps.begin(), actions.steps.end(), [](const std::string& step) {
                return step == "error Quorvel WMI Recovery Tool: Cannot open SecuredHostProviders: error " +
                                   std::to_string(ENOTDIR) ||
                       step == "error Quorvel WMI Recovery Tool: Cannot open Wbem/CIMOM: error " +
                                   std::to_string(ENOTDIR);
            });
        // count_if() returns a signed difference type, and QCOMPARE needs both sides to have the
        // same type, hence the L.
        QCOMPARE(boxes, 2L);
        QVERIFY(std::count(actions.steps.begin(), actions.steps.end(), "run net start winmgmt (300 s)") >= 1);
        // The commands still ran and the next check succeeded, so the repair ends as it does
        // without registry errors.
        QVERIFY(std::count(actions.steps.begin(), actions.steps.end(), "event available") == 1);
    }

    void theRestartOfferEndsTheProgramOrSaysWhyNot_data() {
        QTest::addColumn<bool>("privilege");
        QTest::addColumn<int>("restart_error");
        QTest::addColumn<QString>("error");
        // An empty error text marks the row in which the restart is accepted. The other two fail
        // at different points: while getting the privilege, and in the restart call, whose code
        // 1190 appears in the text.
        QTest::newRow("accepted") << true << 0 << QString();
        QTest::newRow("no privilege") << false << 0 << "Getting the SE_SHUTDOWN_NAME privilege failed";
        QTest::newRow("refused") << true << 1190 << "Returned code 1190";
    }

    void theRestartOfferEndsTheProgramOrSaysWhyNot() {
        QFETCH(bool, privilege);
        QFETCH(int, restart_error);
        QFETCH(QString, error);
        FakeActions actions(registry_dir());
        actions.unhealthy_checks = 100;
        actions.reboot = true;
        actions.privilege = privilege;
        actions.restart_error = restart_error;
        quorvel::check_and_repair_wmi(actions);
        const auto errors = log->texts(LogLevel::error);
        if (error.isEmpty()) {
            QCOMPARE(actions.steps.back(), std::string("end 0"));
            // Stages 1 to 5 each begin with a check. The restart belongs to the fifth, so a sixth
            // check would mean that the repair went on after ending the program.
            QCOMPARE(std::count(actions.steps.begin(), actions.steps.end(), "check"), 5L);
            return;
        }
        QVERIFY(std::count(errors.begin(), errors.end(), "Cannot reboot computer: " + error.toStdString()) ==
                1);
        QVERIFY(std::count(
            actions.steps.begin(), actions.steps.end(),
            "error Quorvel WMI Recovery Tool: Cannot reboot computer to complete WMI recoveration. "
            "Please do it manually."));
        // After a failed restart the repair carries on: the next check fails as well, and the last
        // stage closes with its own box.
        QCOMPARE(
            actions.steps.back(),
            std::string(
                "error Quorvel WMI Recovery Tool: Cannot recover WMI.\n\nRestart computer and try again."));
    }

    void failedCommandsAreLoggedAndTheSequenceGoesOn_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("timed_out");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        // The message of the outcome appears in the log only when the command did not start; the
        // other rows set the same message but do not expect it.
        QTest::newRow("not started") << false << false << 0
                                     << "Cannot execute \"net stop winmgmt\": no such program";
        QTest::newRow("timed out") << true << true << 0
                                   << "\"net stop winmgmt\" did not finish within 300 seconds";
        QTest::newRow("failed") << true << false << 2 << "\"net stop winmgmt\" failed with exit status 2";
    }

    void failedCommandsAreLoggedAndTheSequenceGoesOn() {
        QFETCH(bool, started);
        QFETCH(bool, timed_out);
        QFETCH(int, status);
        QFETCH(QString, line);
        FakeActions actions(registry_dir());
        // Two failures select the second stage, in which "net stop winmgmt" runs once.
        actions.unhealthy_checks = 2;
        // All commands of the stage get this outcome and fail alike, so the count below looks for
        // the line of one particular command.
        actions.outcome = {started, timed_out, status, "no such program"};
        quorvel::check_and_repair_wmi(actions);
        const auto errors = log->texts(LogLevel::error);
        QVERIFY(std::count(errors.begin(), errors.end(), line.toStdString()) == 1);
        // The failed commands do not end the repair; the next health check alone decides, and here
        // it succeeds.
        QCOMPARE(actions.steps.back(), std::string("event available"));
    }

    void thisPlatformReportsWmiHealthyWithoutAsking() {
        std::vector<std::pair<std::string, std::string>> events;
        // Uses the real actions of this platform, with events collected in place of being sent.
        // The log and the list are compared whole, so an additional line or event fails the test.
        quorvel::SystemWmiRepairActions actions(
            [&](const std::string& name, const std::string& text) { events.emplace_back(name, text); });
        quorvel::check_and_repair_wmi(actions);
        QVERIFY((events == std::vector<std::pair<std::string, std::string>>{{"wmi_status", "available"}}));
        QVERIFY((log->lines() == std::vector<CapturedLog::Line>{{LogLevel::debug, "Check WMI..."},
                                                                {LogLevel::debug, "WMI is accessable"}}));
        // Commands are not run on this platform: the outcome says that the command did not start,
        // and nothing is thrown.
        QCOMPARE(actions.run_command("net start winmgmt", std::chrono::seconds(1)).started, false);
    }

    // What the start-up runs here: the log speaks of no WMI check, as there is no WMI.
    void theStartUpsCheckSaysThereIsNoWmi() {
        // The overload without arguments logs this one line and leaves out the "Check WMI..." that
        // the call with explicit actions writes.
        quorvel::check_and_repair_wmi();
        QVERIFY(
            (log->lines() == std::vector<CapturedLog::Line>{
                                 {LogLevel::debug, "No WMI on this system: nothing to check or repair"}}));
    }
};

QTEST_MAIN(WmiTest)
#include "tst_wmi.moc"
