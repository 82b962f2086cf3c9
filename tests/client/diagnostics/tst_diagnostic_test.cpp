#include "client/app/log.h"
#include "client/diagnostics/diagnostic_test.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using quorvel::DiagnosticTest;

namespace {

// One ordered record of what a test did: its hooks, its signals and the log lines, as
// "onStart", "error <text>", "finished result|null", "<E|W|I|D> <log text>". The test's own
// reactions run inside each emission before any user's: a user sees an error after the finished
// it caused.
std::vector<std::string> transcript;
std::mutex transcript_mutex;

void note(std::string event) {
    const std::lock_guard lock(transcript_mutex);
    transcript.push_back(std::move(event));
}

std::vector<std::string> taken() {
    const std::lock_guard lock(transcript_mutex);
    return std::exchange(transcript, {});
}

struct TranscriptLog : quorvel::Log::Writer {
    void write(quorvel::LogLevel level, const std::string& text) override {
        note(std::string(1, "EWNID"[static_cast<int>(level)]) + " " + text);
    }
};

class ProbeTest : public DiagnosticTest {
public:
    struct ProbeResult final : Result {
        [[nodiscard]] QJsonObject toJson() const override { return {{QStringLiteral("probe"), true}}; }
    };

    std::function<void(ProbeTest&)> onStarted;
    bool errorInResult = false;
    ProbeResult own;

    ProbeTest() {
        connect(this, &DiagnosticTest::errorOccurred, this,
                [](const QString& text) { note("error " + text.toStdString()); });
        connect(this, &DiagnosticTest::finished, this, [this](Result* result) {
            note(result == nullptr ? "finished null" : result == &own ? "finished result" : "finished other");
        });
    }

    using DiagnosticTest::resolveHost;
    using DiagnosticTest::runBeforeDeadline;

    void fail(const QString& text) { emit errorOccurred(text); }
    void finishNow() { emit finished(&own); }
    void resolve(const QString& host, bool fatal) {
        resolveHost(
            host, [](const QHostAddress& address) { note("resolved " + address.toString().toStdString()); },
            fatal);
    }

protected:
    void onStart() override {
        note("onStart");
        if (onStarted) {
            onStarted(*this);
        }
    }
    void onStop() override { note("onStop"); }
    Result* result() override {
        note("result");
        if (errorInResult) {
            fail(QStringLiteral("no result"));
            return nullptr;
        }
        return &own;
    }
};

// Waits for the test's finished, at most a generous limit the checks then show as missing.
void wait_for_finished(ProbeTest& test) {
    (void)QTest::qWaitFor([&] { return test.isDone(); }, 20000);
}

// Waits until the transcript holds `count` events, at most a generous limit.
void wait_for_events(std::size_t count) {
    (void)QTest::qWaitFor(
        [count] {
            const std::lock_guard lock(transcript_mutex);
            return transcript.size() >= count;
        },
        20000);
}

struct DiagnosticCase {
    const char* name;
    std::function<void(ProbeTest&)> script;
    std::vector<std::string> expected;
};

std::string run_cases(const std::vector<DiagnosticCase>& cases) {
    std::string failures;
    for (const DiagnosticCase& c : cases) {
        taken();
        {
            ProbeTest test;
            c.script(test);
        }
        auto events = taken();
        // The resolver's own error text differs between systems.
        for (auto& e : events) {
            if (const auto at = e.find("lookup failed: "); at != std::string::npos) {
                e = e.substr(0, at) + "lookup failed: <error>";
            }
        }
        if (events != c.expected) {
            failures += std::string(c.name) + ":";
            for (const auto& e : events) {
                failures += " [" + e + "]";
            }
            failures += "\n";
        }
    }
    return failures;
}

const std::vector<DiagnosticCase> state_cases{
    {"deadline ends with the result",
     [](ProbeTest& t) {
         t.setDuration(30);
         t.start();
         wait_for_finished(t);
     },
     {"onStart", "result", "onStop", "finished result"}},
    {"start twice",
     [](ProbeTest& t) {
         t.start();
         t.start();
         t.stop();
         t.stop();
     },
     {"onStart", "E Test already started", "result", "onStop", "finished result"}},
    {"stop before start", [](ProbeTest& t) { t.stop(); }, {"E Test not started"}},
    {"finished before start",
     [](ProbeTest& t) {
         t.finishNow();
         t.start();
     },
     {"finished result"}},
    {"duration set after start",
     [](ProbeTest& t) {
         t.setDuration(100000);
         t.start();
         t.setDuration(1);
         note("duration " + std::to_string(t.duration()));
         t.stop();
     },
     {"onStart", "E Cannot set duration: test already started", "duration 100000", "result", "onStop",
      "finished result"}},
    {"error in onStart ends the test before start returns",
     [](ProbeTest& t) {
         t.onStarted = [](ProbeTest& self) { self.fail(QStringLiteral("broken")); };
         t.start();
         note("start returned");
         t.stop();
     },
     {"onStart", "E broken", "onStop", "finished null", "error broken", "start returned"}},
    {"error in result gives one finished",
     [](ProbeTest& t) {
         t.errorInResult = true;
         t.start();
         t.stop();
     },
     {"onStart", "result", "E no result", "onStop", "finished null", "error no result"}},
    {"a test ending itself",
     [](ProbeTest& t) {
         t.setDuration(100000);
         t.start();
         t.finishNow();
         t.stop();
     },
     {"onStart", "finished result"}},
    {"negative duration arms no deadline",
     [](ProbeTest& t) {
         t.setDuration(-5);
         t.start();
         t.runBeforeDeadline(0, [] { note("step"); });
         QTest::qWait(0);
         note(t.isDone() ? "done" : "running");
     },
     {"onStart", "W No deadline set", "running"}},
    {"step before the deadline",
     [](ProbeTest& t) {
         t.setDuration(400);
         t.start();
         t.runBeforeDeadline(300, [] { note("step"); });
         wait_for_finished(t);
     },
     {"onStart", "step", "result", "onStop", "finished result"}},
    {"margin beyond the deadline runs the step on the next turn",
     [](ProbeTest& t) {
         t.setDuration(100000);
         t.start();
         t.runBeforeDeadline(200000, [] { note("step"); });
         note("armed");
         QCoreApplication::processEvents();
         t.stop();
     },
     {"onStart", "armed", "step", "result", "onStop", "finished result"}},
    {"literal address on the next turn",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("::1"), true);
         note("asked");
         QCoreApplication::processEvents();
         t.stop();
     },
     {"onStart", "asked", "resolved ::1", "result", "onStop", "finished result"}},
    {"literal address dropped when the test ends first",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("127.0.0.9"), true);
         t.stop();
         QCoreApplication::processEvents();
         t.resolve(QStringLiteral("127.0.0.9"), true);
     },
     {"onStart", "result", "onStop", "finished result", "W Test stopped, refusing to resolve host"}},
};

// Name lookups ask the system's resolver, so they run where only loopback exists: the names of
// the hosts file resolve, every other name fails at once.
const std::vector<DiagnosticCase> lookup_cases{
    {"a name from the hosts file",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("localhost"), true);
         wait_for_events(4);
         t.stop();
     },
     {"onStart", "I Resolving host localhost...", "I Resolved localhost to 127.0.0.1: ", "resolved 127.0.0.1",
      "result", "onStop", "finished result"}},
    {"a fatal lookup failing ends the test",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("nowhere.invalid"), true);
         wait_for_finished(t);
     },
     {"onStart", "I Resolving host nowhere.invalid...", "E Host nowhere.invalid lookup failed: <error>",
      "onStop", "finished null", "error Host nowhere.invalid lookup failed: <error>"}},
    {"a lookup that may fail only logs",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("nowhere.invalid"), false);
         wait_for_events(3);
         t.stop();
     },
     {"onStart", "I Resolving host nowhere.invalid...", "E Host nowhere.invalid lookup failed: <error>",
      "result", "onStop", "finished result"}},
    {"a fatal lookup pending at stop times out",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("localhost"), true);
         t.stop();
         QTest::qWait(0);
     },
     {"onStart", "I Resolving host localhost...", "E DNS resolution timed out", "onStop", "finished null",
      "error DNS resolution timed out"}},
    {"a lookup that may fail is dropped silently at stop",
     [](ProbeTest& t) {
         t.start();
         t.resolve(QStringLiteral("localhost"), false);
         t.stop();
     },
     {"onStart", "I Resolving host localhost...", "result", "onStop", "finished result"}},
};

std::string lookup_cases_in_private_network() {
    const auto failure = testing_support::run_in_private_network(client_test::current_test(),
                                                                 [] { return run_cases(lookup_cases); });
    return failure ? *failure : "skip";
}

} // namespace

class DiagnosticTestTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorvel::Log::create()->add_writer(std::make_shared<TranscriptLog>()); }

    void states() { QCOMPARE(QString::fromStdString(run_cases(state_cases)), QString()); }

    void lookups() {
        const auto failure = lookup_cases_in_private_network();
        if (failure == "skip") {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(failure), QString());
    }

    void lookupChoice() {
        const QHostAddress v4a("192.0.2.1");
        const QHostAddress v4b("192.0.2.2");
        const QHostAddress v6a("2001:db8::1");
        const QHostAddress v6b("2001:db8::2");
        const struct {
            QList<QHostAddress> answer;
            QHostAddress chosen;
        } cases[] = {
            {{v4a, v4b}, v4a}, {{v6a, v6b, v4b, v4a}, v4b}, {{v6a, v6b}, v6b},
            {{v6a}, v6a},      {{}, QHostAddress()},        {{QHostAddress(), v6a, QHostAddress()}, v6a},
        };
        for (const auto& c : cases) {
            QCOMPARE(quorvel::choose_lookup_address(c.answer), c.chosen);
        }
    }

    void finishedCarriesTheResultAsJson() {
        ProbeTest test;
        QSignalSpy finished(&test, qOverload<DiagnosticTest::Result*>(&DiagnosticTest::finished));
        test.start();
        test.stop();
        QCOMPARE(finished.size(), 1);
        auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
        QVERIFY(result != nullptr);
        QCOMPARE(result->toJson().value(QStringLiteral("probe")).toBool(), true);
        taken();
    }
};

QTEST_GUILESS_MAIN(DiagnosticTestTest)
#include "tst_diagnostic_test.moc"
