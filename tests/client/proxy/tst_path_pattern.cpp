#include "client/proxy/path_pattern.h"

#include <QtTest>

#include <stdexcept>

using quorvel::PathPattern;

class PathPatternTest : public QObject {
    Q_OBJECT

private slots:
    void matches_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("no star: the name itself") << "game.exe"
                                                  << "game.exe" << true;
        QTest::newRow("no star: a prefix test") << "game.exe"
                                                << "game.exe.old" << true;
        QTest::newRow("no star: shorter name") << "game.exe"
                                               << "game.ex" << false;
        QTest::newRow("leading star: folder and name") << "*\\game.exe"
                                                       << "c:\\games\\game.exe" << true;
        QTest::newRow("leading star: only the separator") << "*\\game.exe"
                                                          << "\\game.exe" << true;
        QTest::newRow("leading star: another name") << "*\\game.exe"
                                                    << "c:\\games\\mygame.exe" << false;
        QTest::newRow("leading star: no separator") << "*\\game.exe"
                                                    << "game.exe" << false;
        QTest::newRow("trailing star") << "launcher*"
                                       << "launcher_x64.exe" << true;
        QTest::newRow("trailing star: exactly the prefix") << "launcher*"
                                                           << "launcher" << true;
        QTest::newRow("trailing star: other start") << "launcher*"
                                                    << "the_launcher.exe" << false;
        QTest::newRow("lone star") << "*"
                                   << "anything.exe" << true;
        QTest::newRow("lone star, empty name") << "*"
                                               << "" << true;
        QTest::newRow("empty pattern") << ""
                                       << "anything.exe" << true;
        QTest::newRow("empty pattern, empty name") << ""
                                                   << "" << true;
        QTest::newRow("overlapping parts") << "ab*ba"
                                           << "aba" << true;
        QTest::newRow("parts side by side") << "ab*ba"
                                            << "abba" << true;
        QTest::newRow("something between") << "ab*ba"
                                           << "ab-x-ba" << true;
        QTest::newRow("suffix missing") << "ab*ba"
                                        << "ab" << false;
        QTest::newRow("name shorter than the suffix") << "*ba"
                                                      << "a" << false;
        QTest::newRow("case counts") << "Game.exe"
                                     << "game.exe" << false;
        QTest::newRow("per 16-bit unit") << "spi\u00dfe*"
                                         << "spi\u00dfel.exe" << true;
    }

    void matches() {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        const PathPattern built(pattern.toStdU16String());
        QCOMPARE(built.matches(name.toStdU16String()), matches);
        QCOMPARE(built.text(), pattern.toStdU16String());
    }

    void split() {
        const PathPattern starred(u"ab*cd");
        QVERIFY(starred.prefix() == u"ab");
        QVERIFY(starred.suffix() == u"cd");
        const PathPattern plain(u"abcd");
        QVERIFY(plain.prefix() == u"abcd");
        QVERIFY(plain.suffix().empty());
    }

    void twoStarsAreRefused_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("three parts") << "a*b*c";
        QTest::newRow("two stars side by side") << "**";
        QTest::newRow("wide text narrowed") << "\u0141*\u0142*";
    }

    void twoStarsAreRefused() {
        QFETCH(QString, pattern);
        const std::u16string text = pattern.toStdU16String();
        std::string narrowed;
        for (const char16_t unit : text) {
            narrowed += char(unit & 0xFF);
        }
        try {
            const PathPattern refused(text);
            QFAIL("accepted");
        } catch (const std::logic_error& error) {
            QCOMPARE(std::string(error.what()), "Multiple asterisk (*) is not supported: " + narrowed);
        }

        // A refused assignment leaves the pattern as it was.
        PathPattern kept(u"launcher*");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, kept = text);
        QCOMPARE(kept.text(), std::u16string(u"launcher*"));
        QVERIFY(kept.matches(u"launcher.exe"));
    }

    void copiesSplitTheirOwnText() {
        // Short texts live inside the string object: copied views would point into the source.
        auto source = std::make_unique<PathPattern>(u"a*b");
        const PathPattern copy(*source);
        PathPattern assigned(u"x");
        assigned = *source;
        PathPattern moved(std::move(*source));
        source.reset();
        for (const PathPattern* pattern :
             std::initializer_list<const PathPattern*>{&copy, &assigned, &moved}) {
            QVERIFY(pattern->matches(u"a-b"));
            QVERIFY(!pattern->matches(u"a-c"));
            QVERIFY(pattern->prefix().data() >= pattern->text().data());
            QVERIFY(pattern->prefix().data() <= pattern->text().data() + pattern->text().size());
        }

        PathPattern reassigned(u"old*");
        reassigned = std::u16string(u"*.exe");
        QVERIFY(reassigned.matches(u"game.exe"));
        QVERIFY(!reassigned.matches(u"old.dll"));
        reassigned = reassigned.text(); // its own text: nothing changes
        QVERIFY(reassigned.matches(u"game.exe"));
        QVERIFY(reassigned.suffix() == u".exe");
    }
};

QTEST_GUILESS_MAIN(PathPatternTest)
#include "tst_path_pattern.moc"
