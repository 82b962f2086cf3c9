#include "client/proxy/countable.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using quorvel::Countable;

namespace {

// A log that comes and goes, which the process-wide one never does.
struct SwitchableLog {
    inline static bool present = false;
    inline static std::vector<std::string> lines;

    static bool exists() noexcept { return present; }
    static void debug(const std::string& text) noexcept { lines.push_back(text); }
};

struct Engine : Countable<Engine, std::uint64_t, SwitchableLog> {
    static constexpr std::string_view countable_name = "Engine";
};

struct Facade : Countable<Facade, std::uint64_t, SwitchableLog> {
    static constexpr std::string_view countable_name = "Facade";
};

struct Session : Countable<Session, std::uint64_t, SwitchableLog> {
    static constexpr std::string_view countable_name = "Overwatch::VoiceChatSession";
};

// Through the process-wide log.
struct Logged : Countable<Logged> {
    static constexpr std::string_view countable_name = "Logged";
};

std::vector<std::string> take_lines() {
    return std::exchange(SwitchableLog::lines, {});
}

} // namespace

class CountableTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SwitchableLog::present = true;
        SwitchableLog::lines.clear();
    }

    void firstObjectIsOneAndTotalsFollowTheLiveCount() {
        {
            const Engine first;
            QCOMPARE(take_lines(), std::vector<std::string>{"Constructed Engine #1 (total: 1)"});
            { const Engine second; }
            QCOMPARE(take_lines(), (std::vector<std::string>{"Constructed Engine #2 (total: 2)",
                                                             "Destructed Engine #2 (total: 1)"}));
        }
        QCOMPARE(take_lines(), std::vector<std::string>{"Destructed Engine #1 (total: 0)"});
    }

    void countersArePerClass() {
        const auto facade = std::make_unique<Facade>();
        const auto session = std::make_unique<Session>();
        QCOMPARE(take_lines(),
                 (std::vector<std::string>{"Constructed Facade #1 (total: 1)",
                                           "Constructed Overwatch::VoiceChatSession #1 (total: 1)"}));
    }

    void idsKeepCountingAfterDestruction() {
        // Engine #1 and #2 are gone (first case); the next one is #3.
        const Engine third;
        QCOMPARE(take_lines(), std::vector<std::string>{"Constructed Engine #3 (total: 1)"});
    }

    void objectBuiltWithoutALogNeverLogs() {
        SwitchableLog::present = false;
        std::optional<Engine> unnamed(std::in_place);
        SwitchableLog::present = true;
        // It still took an id and counts as alive.
        { const Engine named; }
        unnamed.reset();
        QCOMPARE(take_lines(), (std::vector<std::string>{"Constructed Engine #5 (total: 2)",
                                                         "Destructed Engine #5 (total: 1)"}));
        const Engine after;
        QCOMPARE(take_lines(), std::vector<std::string>{"Constructed Engine #6 (total: 1)"});
    }

    void noDestructionLineOnceTheLogIsGone() {
        std::optional<Engine> engine(std::in_place);
        QCOMPARE(take_lines(), std::vector<std::string>{"Constructed Engine #7 (total: 1)"});
        SwitchableLog::present = false;
        engine.reset();
        SwitchableLog::present = true;
        QVERIFY(take_lines().empty());
        // The count went down all the same.
        const Engine next;
        QCOMPARE(take_lines(), std::vector<std::string>{"Constructed Engine #8 (total: 1)"});
    }

    void processLogGetsDebugLines() {
        const auto captured = client_test::CapturedLog::install();
        { const Logged logged; }
        QCOMPARE(captured->texts(quorvel::LogLevel::debug),
                 (std::vector<std::string>{"Constructed Logged #1 (total: 1)",
                                           "Destructed Logged #1 (total: 0)"}));
    }
};

QTEST_GUILESS_MAIN(CountableTest)
#include "tst_countable.moc"
