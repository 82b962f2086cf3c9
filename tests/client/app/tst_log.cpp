/*
 * Checks the logging code from the shared Log down to the file and console writers. Messages sent
 * through the log_* functions reach the process-wide Log, where a RecordingWriter notes them for
 * comparison, while tests of writer order and failure build a Log of their own. The FileLog tests
 * write to a temporary folder, close the log and read the lines back. Qt Test runs initTestCase
 * first, and the tests that use log_* depend on the log and the writer it sets up. Each of them
 * must empty that writer, or its lines turn up in the next test.
 */
#include "client/app/library_log.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/log_writers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace quorvel;

namespace {

// The level is kept as an int so that levels outside the enumeration, such as -1, can be listed as
// plain numbers. The defaulted comparison lets a QCOMPARE check a whole vector of lines at once.
struct Line {
    int level;
    std::string text;
    bool operator==(const Line&) const = default;
};

// Records what reaches it, and can be told to throw or to note its flushes in the same record.
class RecordingWriter : public Log::Writer {
public:
    explicit RecordingWriter(std::string writer_name = {}) : name(std::move(writer_name)) {}

    void write(LogLevel level, const std::string& text) override {
        const std::lock_guard guard(lock);
        // The throw comes before anything is recorded, so a refused message shows up neither in
        // lines nor in the journal. An unset throw_on equals no text, not even an empty one.
        if (throw_on == text) {
            throw std::runtime_error("writer failed");
        }
        lines.push_back({static_cast<int>(level), text});
        if (journal != nullptr) {
            journal->push_back(name + " write");
        }
    }
    void flush() override {
        // Writers can share one journal, but each has its own lock and flush takes none, so a test
        // that sets a journal must log from a single thread.
        if (journal != nullptr) {
            journal->push_back(name + " flush");
        }
    }

    // Hands over the lines and leaves the record empty, so that the next call returns only what
    // came after this one.
    std::vector<Line> taken() {
        const std::lock_guard guard(lock);
        return std::exchange(lines, {});
    }

    std::string name;
    std::optional<std::string> throw_on;
    std::vector<std::string>* journal = nullptr;

private:
    std::mutex lock;
    std::vector<Line> lines;
};

// Gives an empty list for a file that cannot be opened as well as for an empty one. The final
// newline is cut first, since "a\nb\n" would otherwise split into three entries, the last one
// empty.
QStringList read_lines(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    return text.isEmpty() ? QStringList{} : text.split('\n');
}

// Qt's message output, captured while a ConsoleLog test runs.
struct QtMessage {
    QtMsgType type;
    QString text;
    bool has_context;
};
// A Qt message handler is a plain function without user data, so the captured messages have to be
// kept in a global.
std::vector<QtMessage> qt_messages;
void capture_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    qt_messages.push_back(
        {type, text, context.file != nullptr || context.line != 0 || context.function != nullptr});
}

} // namespace

class LogTest : public QObject {
    Q_OBJECT

    std::shared_ptr<RecordingWriter> process_writer = std::make_shared<RecordingWriter>();

private slots:
    // The process-wide log does not exist until start-up asks for it; this runs before any test
    // creates it.
    void initTestCase() {
        // Logging before the log exists must be harmless: the message is dropped, not kept for a
        // writer added later.
        QVERIFY(!logging_enabled());
        log_error("nobody hears this");

        const std::shared_ptr<Log> log = Log::create();
        QVERIFY(logging_enabled());
        log->add_writer(process_writer);
        // A second create returns the same log and reports the repeat as an error. That report is
        // the first line the writer gets, which also shows that the earlier message was lost.
        QCOMPARE(Log::create(), log);
        QCOMPARE(process_writer->taken(), (std::vector<Line>{{0, "Log has been already created"}}));
    }

    void levelNames_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("error") << 0 << "Error";
        QTest::newRow("warning") << 1 << "Warning";
        QTest::newRow("notice") << 2 << "Notice";
        QTest::newRow("info keeps its blank") << 3 << "Info ";
        QTest::newRow("debug") << 4 << "Debug";
        QTest::newRow("below") << -1 << "???";
        QTest::newRow("above") << 5 << "???";
    }
    void levelNames() {
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(QString(log_level_name(static_cast<LogLevel>(level))), name);
    }

    void theLevelGateDropsOnlyLevelsAboveDebug() {
        // The gate has an upper bound only: -1 passes, while 5 and the largest int are dropped. Of
        // the nine calls, counting the wrapper below, seven lines arrive.
        for (const int level : {-1, 0, 1, 2, 3, 4, 5, std::numeric_limits<int>::max()}) {
            log_write(static_cast<LogLevel>(level), "level " + std::to_string(level));
        }
        log_info("wrapper");
        QCOMPARE(process_writer->taken(), (std::vector<Line>{{-1, "level -1"},
                                                             {0, "level 0"},
                                                             {1, "level 1"},
                                                             {2, "level 2"},
                                                             {3, "level 3"},
                                                             {4, "level 4"},
                                                             {3, "wrapper"}}));
    }

    void newestWriterFirstAndEachFlushedRightAfterItsWrite() {
        std::vector<std::string> journal;
        Log log;
        for (const char* name : {"first", "second", "third"}) {
            auto writer = std::make_shared<RecordingWriter>(name);
            writer->journal = &journal;
            log.add_writer(writer);
        }
        // With the flush flag set, each writer is flushed before the next one writes, which gives
        // six journal entries. The second message, without the flag, adds just three writes.
        log.write(LogLevel::info, "a", true);
        log.write(LogLevel::info, "b", false);
        QCOMPARE(journal, (std::vector<std::string>{"third write", "third flush", "second write",
                                                    "second flush", "first write", "first flush",
                                                    "third write", "second write", "first write"}));
    }

    void aThrowingWriterStarvesOnlyLaterWritersForThatMessage() {
        Log log;
        auto oldest = std::make_shared<RecordingWriter>();
        auto failing = std::make_shared<RecordingWriter>();
        auto newest = std::make_shared<RecordingWriter>();
        failing->throw_on = "bad";
        log.add_writer(oldest);
        log.add_writer(failing);
        log.add_writer(newest);

        // Writers are called newest first, so "bad" reaches newest, stops at failing and never
        // gets to oldest. The exception must not leave write, or the test would end here. The next
        // message starts over with all three writers.
        log.write(LogLevel::warning, "bad", false);
        log.write(LogLevel::warning, "good", false);
        QCOMPARE(newest->taken(), (std::vector<Line>{{1, "bad"}, {1, "good"}}));
        QCOMPARE(failing->taken(), (std::vector<Line>{{1, "good"}}));
        QCOMPARE(oldest->taken(), (std::vector<Line>{{1, "good"}}));
    }

    void formattedTwinsNeverThrow_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "Error: %1% - %2%" << QStringList{"title", "text"} << "Error: title - text";
        // A directive without an argument prints as nothing, and a surplus argument is ignored.
        QTest::newRow("too few") << "Error: %1% - %2%" << QStringList{"title"} << "Error: title - ";
        QTest::newRow("too many") << "[App #%1%]" << QStringList{"7", "extra"} << "[App #7]";
        // Directives inside an argument are not expanded again, so logged data may contain percent
        // signs.
        QTest::newRow("percent in argument") << "%1%" << QStringList{"100%1%"} << "100%1%";
        QTest::newRow("no directives") << "plain" << QStringList{} << "plain";
    }
    void formattedTwinsNeverThrow() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const QByteArray pattern_bytes = pattern.toUtf8();
        // By default boost::format throws when it is fed too many arguments or printed with too
        // few. The object from log_format has to accept both, as the loop below feeds whatever the
        // row lists.
        boost::format format = log_format(pattern_bytes.constData());
        for (const QString& argument : arguments) {
            format % argument.toStdString();
        }
        log_info_fmt(format);
        QCOMPARE(process_writer->taken(), (std::vector<Line>{{3, expected.toStdString()}}));
    }

    void malformedPatternsAreTolerated_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lone percent") << "%"
                                      << "%";
        QTest::newRow("unterminated directive") << "%1"
                                                << "%1";
        QTest::newRow("bad flag") << "%|"
                                  << "%|";
        QTest::newRow("printf style") << "%1$"
                                      << "x";
        // The doubled percent prints as one, and %2% gets no argument and prints as nothing, which
        // leaves the two blanks around it side by side.
        QTest::newRow("escaped percent, skipped directive") << "50%% %2% %1%"
                                                            << "50%  x";
        // A number too large to parse inside a directive costs the whole message, but not an
        // exception. The same digits outside a directive, two rows further on, are ordinary text.
        QTest::newRow("huge directive") << "%999999999999%"
                                        << "";
        QTest::newRow("huge width") << "%|1$99999999999d|"
                                    << "";
        QTest::newRow("long number outside a directive") << "id 12345678901 %1%"
                                                         << "id 12345678901 x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void malformedPatternsAreTolerated() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QByteArray bytes = pattern.toUtf8();
        // Each pattern is fed one argument, so those without a directive are also tested with one
        // too many.
        log_warning_fmt(log_format(bytes.constData()) % "x");
        QCOMPARE(process_writer->taken(), (std::vector<Line>{{1, expected.toStdString()}}));
    }

    void eachTwinLogsAtItsLevel() {
        log_error_fmt(log_format("e"));
        log_warning_fmt(log_format("w"));
        log_notice_fmt(log_format("n"));
        log_info_fmt(log_format("i"));
        log_debug_fmt(log_format("d"));
        QCOMPARE(process_writer->taken(),
                 (std::vector<Line>{{0, "e"}, {1, "w"}, {2, "n"}, {3, "i"}, {4, "d"}}));
    }

    void libraryMessagesCarryThePrefix() {
        library_debug_log_handler("debug text");
        library_warning_log_handler("warning text");
        library_error_log_handler("error text");
        // A null message is logged as an empty text, so only the prefix remains.
        library_error_log_handler(nullptr);
        QCOMPARE(process_writer->taken(), (std::vector<Line>{{4, "[libquorvel] debug text"},
                                                             {1, "[libquorvel] warning text"},
                                                             {0, "[libquorvel] error text"},
                                                             {0, "[libquorvel] "}}));
    }

    void logTimes_data() {
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<QString>("text");
        // Ticks are 100 nanoseconds long: 10,000 make a millisecond and 10,000,000 a second. In
        // the next row 12 * 60 + 3 gives 723 seconds and 45 * 10,000 adds 45 ms, hence
        // 00:12:03.045.
        QTest::newRow("start") << qint64(0) << "00:00:00.000";
        QTest::newRow("12 min 3.045 s")
            << qint64((12 * 60 + 3) * 10'000'000LL + 45 * 10'000LL) << "00:12:03.045";
        // Parts of a millisecond are cut off, not rounded up.
        QTest::newRow("just below a millisecond") << qint64(9'999) << "00:00:00.000";
        // Hours do not wrap at 24: 25 hours, 59 minutes and 59,999 ms keep all 25.
        QTest::newRow("a day and more")
            << qint64(25 * 36'000'000'000LL + 59 * 600'000'000LL + 59'999 * 10'000LL) << "25:59:59.999";
        QTest::newRow("hundreds of hours") << qint64(123 * 36'000'000'000LL) << "123:00:00.000";
        // One minute before the start is shown as zero, since the format has no sign.
        QTest::newRow("behind the start") << qint64(-600'000'000LL) << "00:00:00.000";
        // This is the longest text a tick count can give: 19 characters, so the buffer needs at
        // least 20 with the terminator.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "256204778:48:05.477";
    }
    void logTimes() {
        QFETCH(qint64, ticks);
        QFETCH(QString, text);
        char buffer[log_time_capacity];
        const std::size_t length = format_log_time(ticks, buffer);
        QCOMPARE(QString::fromLatin1(buffer, static_cast<qsizetype>(length)), text);
        // The returned length leaves out the terminating null, which must be there all the same.
        QCOMPARE(std::strlen(buffer), length);
    }

    void fileLinesHaveTheirExactForm() {
        const QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "client.log";
        {
            FileLog file(path.string(), false);
            file.write(LogLevel::info, "started");
            // A line is in the file as soon as write returns, whatever the flush flag.
            QCOMPARE(read_lines(path).size(), 1);
            file.write(LogLevel::warning, "careful");
            file.write(static_cast<LogLevel>(-1), "odd");
            // A newline inside a message is written as it is, so four writes give five lines and
            // the last has neither time nor level.
            file.write(LogLevel::error, "two\nlines");
        }
        const QStringList lines = read_lines(path);
        QCOMPARE(lines.size(), 5);
        const QRegularExpression time(R"(^\d\d:\d\d:\d\d\.\d\d\d )");
        for (const QString& line : lines.mid(0, 4)) {
            QVERIFY2(time.match(line).hasMatch(), qPrintable(line));
        }
        // The time takes 12 characters and the blank after it one, so the level starts at position
        // 13.
        QCOMPARE(lines[0].mid(13), "[Info ] started");
        QCOMPARE(lines[1].mid(13), "[Warning] careful");
        QCOMPARE(lines[2].mid(13), "[???] odd");
        QCOMPARE(lines[3].mid(13), "[Error] two");
        QCOMPARE(lines[4], "lines");
    }

    void eachStartTruncatesUnlessAppending() {
        const QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "client.log";
        // Each temporary FileLog is destroyed at the end of its statement, so the file is closed
        // before the next start opens it.
        FileLog(path.string(), false).write(LogLevel::info, "first run");
        FileLog(path.string(), false).write(LogLevel::info, "second run");
        QCOMPARE(read_lines(path).size(), 1);
        QVERIFY(read_lines(path)[0].endsWith("second run"));
        FileLog(path.string(), true).write(LogLevel::info, "appended");
        QCOMPARE(read_lines(path).size(), 2);
    }

    // A log that a flood of lines would grow without end: it starts anew past its size, and only
    // the newest files are kept, each whole lines and every line in order across them.
    void theFileRotatesAndKeepsTheNewestFiles() {
        QCOMPARE(quorvel::LogRotation{}.max_bytes, std::uint64_t{10} << 20);
        // The current file and one before it.
        QCOMPARE(quorvel::LogRotation{}.files, 2u);

        const QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "client.log";
        // Index 0 is the current file, and a higher number means an older one: client.log.1 comes
        // before client.log, client.log.2 before that.
        const auto numbered = [&](int index) {
            return index == 0 ? path : std::filesystem::path(path.string() + '.' + std::to_string(index));
        };
        constexpr std::uint64_t max_bytes = 1000;
        constexpr int lines = 200;
        {
            FileLog file(path.string(), false, {.max_bytes = max_bytes, .files = 3});
            for (int i = 0; i < lines; ++i) {
                file.write(LogLevel::info, "line " + std::to_string(i));
            }
        }
        // Three files are the current one, .1 and .2, so a .3 would be one too many.
        QVERIFY(!std::filesystem::exists(numbered(3)));
        QStringList kept;
        // Reading from the oldest file to the current one puts the lines back in the order they
        // were written.
        for (int index = 2; index >= 0; --index) {
            QVERIFY2(std::filesystem::exists(numbered(index)), numbered(index).c_str());
            QVERIFY(std::filesystem::file_size(numbered(index)) <= max_bytes);
            kept += read_lines(numbered(index));
        }
        QVERIFY(kept.size() > 2 * 40);
        // The newest lines, the last one in the current file.
        for (int i = 0; i < kept.size(); ++i) {
            QVERIFY2(kept[i].endsWith(QStringLiteral("] line %1").arg(lines - kept.size() + i)),
                     qPrintable(kept[i]));
        }

        // Appending counts what the file holds already.
        FileLog(path.string(), true, {.max_bytes = std::filesystem::file_size(path) + 10, .files = 3})
            .write(LogLevel::info, "a line longer than ten bytes");
        // The limit leaves room for ten more bytes, so the line goes to a fresh file and is alone
        // there. Had the count started at zero, it would have joined the older lines.
        QCOMPARE(read_lines(path).size(), 1);
    }

    // A message, or a group of them, repeated in a row is written once and counted; whatever
    // breaks the run, a flush or the end writes the count, and a group cut short is written as it
    // came.
    void repeatsAreCounted_data() {
        QTest::addColumn<QStringList>("messages"); // "!" flushes
        QTest::addColumn<QStringList>("lines");
        // The count leaves out the first, written message: three times "a" is one line and 2
        // repeats.
        QTest::newRow("one line") << QStringList{"a", "a", "a", "b"}
                                  << QStringList{"a", "Last message repeated 2 times", "b"};
        QTest::newRow("once, at the end")
            << QStringList{"a", "a"} << QStringList{"a", "Last message repeated once"};
        QTest::newRow("a pair, as the connectivity probe logs")
            << QStringList{"probe", "success", "probe", "success", "probe", "success", "c"}
            << QStringList{"probe", "success", "Last 2 messages repeated 2 times", "c"};
        // The second "a" might begin another "a", "b", so it cannot be counted yet. When "c" comes
        // instead, "a" has to be written before it.
        QTest::newRow("a group cut short")
            << QStringList{"a", "b", "a", "c"} << QStringList{"a", "b", "a", "c"};
        QTest::newRow("a repeat and a part")
            << QStringList{"a", "b", "c", "a", "b", "c", "a", "b", "d"}
            << QStringList{"a", "b", "c", "Last 3 messages repeated once", "a", "b", "d"};
        QTest::newRow("a group of five is no repeat")
            << QStringList{"1", "2", "3", "4", "5", "1"} << QStringList{"1", "2", "3", "4", "5", "1"};
        // The flush ends the run, so the same message after it is written anew and not counted.
        QTest::newRow("a flush writes the count")
            << QStringList{"a", "a", "!", "a"} << QStringList{"a", "Last message repeated once", "a"};
        // The level is cut off before the comparison, so the warning also reads "a" in the
        // expected lines.
        QTest::newRow("another level is another message")
            << QStringList{"a", "warning a", "a"} << QStringList{"a", "a", "a"};
    }
    void repeatsAreCounted() {
        QFETCH(QStringList, messages);
        QFETCH(QStringList, lines);
        const QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "client.log";
        {
            // The log must be destroyed before the file is read, because a count or a part of a
            // group still pending is written only then.
            FileLog file(path.string(), false);
            for (const QString& message : messages) {
                if (message == "!") {
                    file.flush();
                } else if (message.startsWith("warning ")) {
                    file.write(LogLevel::warning, message.mid(8).toStdString());
                } else {
                    file.write(LogLevel::info, message.toStdString());
                }
            }
        }
        QStringList written;
        for (const QString& line : read_lines(path)) {
            // Count lines start with a time and level like the others, so the same cut works for
            // them.
            written << line.mid(line.indexOf("] ") + 2);
        }
        QCOMPARE(written, lines);
    }

    // The log holds the account's details: one left open to others by an older version is the
    // user's alone from the start on.
    void anOpenLogFileIsMadePrivate() {
        const QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "client.log";
        QFile old(QString::fromStdString(path.string()));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older run\n");
        old.close();
        // Truncating an existing file keeps its permissions, so FileLog has to narrow them itself.
        // Rights given at creation would not help here.
        QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ReadOther));
        FileLog(path.string(), false).write(LogLevel::info, "this run");
        // Qt may report the current user's rights next to the owner's. They are masked out, so
        // that any bit left for the group or others fails the comparison.
        QCOMPARE(old.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void aFileThatCannotBeOpenedFailsWithItsPath() {
        const QTemporaryDir temporary;
        const std::filesystem::path dir(temporary.path().toStdString());
        const auto target = dir / "elsewhere.log";
        const auto link = dir / "client.log";
        // The target does not exist, so opening through the link would create it, which the last
        // check of this test would notice.
        std::filesystem::create_symlink(target, link);
        for (const auto& path : {link, dir / "missing" / "client.log", dir}) {
            try {
                FileLog file(path.string(), false);
                // Reached only if the constructor did not throw. QFAIL then ends the test with the
                // path that was opened.
                QFAIL(qPrintable(QString::fromStdString(path.string())));
            } catch (const std::runtime_error& error) {
                // The reason follows: a link, a missing folder, a folder.
                const QString text(error.what());
                QVERIFY2(text.startsWith(
                             QString::fromStdString("Cannot open " + path.string() + " in write mode: ")),
                         qPrintable(text));
            }
        }
        // A planted link is never followed.
        QVERIFY(!std::filesystem::exists(target));
    }

    void tenThreadsLoggingGiveWholeLines() {
        const QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "client.log";
        constexpr int threads = 10;
        constexpr int lines_per_thread = 500;
        {
            // The 5000 lines of about 235 bytes come to some 1.2 MB, well below the 10 MiB of a
            // default LogRotation, so one file should hold them all.
            FileLog file(path.string(), false);
            std::vector<std::thread> writers;
            for (int t = 0; t < threads; ++t) {
                writers.emplace_back([&file, t] {
                    const std::string text =
                        "thread " + std::to_string(t) + " " + std::string(200, char('a' + t));
                    // Numbered: a line repeated in a row would be counted, not written.
                    for (int i = 0; i < lines_per_thread; ++i) {
                        file.write(LogLevel::debug, text + " " + std::to_string(i));
                    }
                });
            }
            // The threads hold a reference to file, so all of them must be joined before it goes
            // out of scope.
            for (std::thread& writer : writers) {
                writer.join();
            }
        }
        const QStringList lines = read_lines(path);
        QCOMPARE(lines.size(), threads * lines_per_thread);
        // The back reference asks for the same letter 200 times in a row, so text from another
        // thread in the middle of a line breaks the match.
        const QRegularExpression whole(
            R"(^\d\d:\d\d:\d\d\.\d\d\d \[Debug\] thread (\d) ([a-j])\2{199} \d+$)");
        std::vector<int> counts(threads);
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = whole.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const int thread = match.captured(1).toInt();
            // Number and letter must belong together: thread 3 writes "d". A line pieced together
            // from two threads would fail here.
            QCOMPARE(match.captured(2).at(0).toLatin1(), char('a' + thread));
            ++counts[static_cast<std::size_t>(thread)];
        }
        QCOMPARE(counts, std::vector<int>(threads, lines_per_thread));
    }

    void consoleMessagesGoToQtWithoutLocation() {
        qt_messages.clear();
        // The handler applies to the whole process, so the previous one is put back before the
        // first check. A failing QCOMPARE returns at once and would leave the capture in place.
        const QtMessageHandler previous = qInstallMessageHandler(capture_qt_message);
        ConsoleLog console;
        for (const int level : {0, 1, 2, 3, 4, -1, 7}) {
            // Quotes, non-ASCII letters and "%1" must arrive unchanged, which fails if the text is
            // streamed as a quoted string or used as a format.
            console.write(static_cast<LogLevel>(level), "level " + std::to_string(level) + " \"ünïcode\" %1");
        }
        qInstallMessageHandler(previous);

        // Notice and info share Qt's info type. Levels -1 and 7 are missing, as the console drops
        // levels on both sides of the range, unlike the gate in log_write.
        const std::vector<std::pair<QtMsgType, int>> expected{
            {QtCriticalMsg, 0}, {QtWarningMsg, 1}, {QtInfoMsg, 2}, {QtInfoMsg, 3}, {QtDebugMsg, 4}};
        QCOMPARE(qt_messages.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(qt_messages[i].type, expected[i].first);
            QCOMPARE(qt_messages[i].text,
                     QString("level ") + QString::number(expected[i].second) + " \"ünïcode\" %1");
            QVERIFY(!qt_messages[i].has_context);
        }
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "tst_log.moc"
