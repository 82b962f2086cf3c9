/*
 * Checks the parts of the speed test that need no server: averaging samples, measuring distance,
 * parsing the service's XML, ordering servers, writing the result as JSON, building requests, and
 * a run that ends before its first request. Most checks are tables: a slot ending in _data adds
 * columns and rows, and Qt Test then runs the slot of the same name once per row, which fetches
 * its columns by name. Each row must stream its values in the order and with the exact types of
 * the columns. Small helpers build the XML and reduce parsed servers to their ids, so expectations
 * stay short.
 */
#include "client/diagnostics/speedtest.h"
#include "tests/client/app/test_support.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>
#include <vector>

using quorvel::Speedtest;
using quorvel::SpeedtestConfig;
using quorvel::SpeedtestServer;

namespace {

// The space after the tag name also serves as the space in front of the first attribute, which the
// serverListKeepsOnlyUsableServers rows rely on when they cut out url.
QByteArray server_element(const QByteArray& attributes) {
    return "<server " + attributes + "/>";
}

// A list of servers in a document of the shape the service sends.
QByteArray server_list(const QList<QByteArray>& servers) {
    QByteArray list = "<?xml version=\"1.0\"?><settings><servers>";
    for (const QByteArray& server : servers) {
        list += server;
    }
    return list + "</servers></settings>";
}

// A server the parser keeps: it has an https url, a name and an id. It lies one degree east of 0,
// 0 on the equator, which fixes its expected distance. The id must be plain text, as nothing here
// escapes it for XML.
QByteArray good_server(const QByteArray& id) {
    return server_element("url=\"https://s" + id + ".test/upload\" lat=\"0\" lon=\"1\" name=\"Server " + id +
                          "\" country=\"ZZ\" id=\"" + id + "\" host=\"s" + id + ".test:8080\"");
}

// Keeps the order of the servers, so comparing two lists checks the order as well as which servers
// are present.
QStringList ids(const std::vector<SpeedtestServer>& servers) {
    QStringList out;
    for (const SpeedtestServer& server : servers) {
        out.append(server.id);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as test cases, and each row gets its own call. Tests build their
// own Speedtest and configuration, so they do not depend on the order they run in.
class SpeedtestTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void trimmedMeanTrimsAsTheCallersNeed_data() {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<float>("fraction");
        QTest::addColumn<unsigned>("dropTop");
        QTest::addColumn<unsigned>("skipFirst");
        QTest::addColumn<float>("mean");
        const QList<float> eight{8, 1, 7, 2, 6, 3, 5, 4};
        const QList<float> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Sorted, the values are 1 to 8. Dropping the top five leaves 1, 2 and 3, and a mean of 3
        // means the two lowest are dropped as well.
        QTest::newRow("speed set keeps the value at index 2") << eight << 0.1F << 5U << 0U << 3.0F;
        // The lowest eight of ten go and nothing is dropped from the top, which leaves 9 and 10
        // with a mean of 9.5.
        QTest::newRow("round trips keep the largest fifth") << ten << 0.8F << 0U << 0U << 9.5F;
        // With one value fewer than the first row and the same arguments, nothing is trimmed: even
        // the outlier 100 counts, and the sum of 121 is divided by all seven.
        QTest::newRow("seven values: plain mean")
            << QList<float>{1, 2, 3, 4, 5, 6, 100} << 0.1F << 5U << 0U << 121.0F / 7.0F;
        QTest::newRow("empty") << QList<float>{} << 0.1F << 5U << 0U << 0.0F;
        // A fraction of 1 leaves no value to average. The result is then 0, as for an empty list,
        // and not the NaN that 0 / 0 would give.
        QTest::newRow("fraction 1") << ten << 1.0F << 0U << 0U << 0.0F;
        // A skip that would leave no samples is ignored, so 2 and 4 both count and give 3. The
        // next row shows the same for a skip larger than the list.
        QTest::newRow("skip all: every value") << QList<float>{2, 4} << 0.1F << 5U << 2U << 3.0F;
        QTest::newRow("skip more than all") << QList<float>{2, 4} << 0.1F << 5U << 7U << 3.0F;
        // The skip applies to the order of arrival, before any sorting: the leading 100 goes, and
        // 1 and 3 give 2.
        QTest::newRow("skip leading samples") << QList<float>{100, 1, 3} << 0.1F << 5U << 1U << 2.0F;
    }
    void trimmedMeanTrimsAsTheCallersNeed() {
        QFETCH(QList<float>, values);
        QFETCH(float, fraction);
        QFETCH(unsigned, dropTop);
        QFETCH(unsigned, skipFirst);
        QFETCH(float, mean);
        QCOMPARE(quorvel::trimmedMean(values, fraction, dropTop, skipFirst), mean);
        // The same call must also work on another container and on integers, with the mean still
        // computed in floating point: 121 / 7 would be 17 in integer division. The values in the
        // table are whole numbers, so the cast loses nothing.
        std::vector<int> whole;
        for (const float value : values) {
            whole.push_back(static_cast<int>(value));
        }
        QCOMPARE(quorvel::trimmedMean(whole, fraction, dropTop, skipFirst), mean);
    }

    // Steady samples give their trimmed mean; samples left mostly empty by bytes counted in
    // bursts give the phase's mean rate instead of nothing; no bytes give 0.
    void aPhaseSpeedIsItsTrimmedSamplesOrItsMeanRate() {
        // 5,000,000 bytes in 1000 ms are 40 megabits per second, close to the samples. The
        // expected value is computed by trimmedMean itself, so this checks which of the two
        // figures is chosen.
        const QList<float> steady{40, 41, 39, 40, 42, 38, 40, 41, 39, 40};
        QCOMPARE(quorvel::transferPhaseSpeed(steady, 5'000'000, 1000, 0),
                 quorvel::trimmedMean(steady, 0.1F, 5, 0));
        // 41 samples, of which only five are not zero. Dropping the top five removes exactly
        // those, so the trimmed mean is 0 although data did arrive.
        QList<float> bursts(36, 0.0F);
        bursts << 101 << 111 << 113 << 204 << 262;
        QCOMPARE(quorvel::trimmedMean(bursts, 0.1F, 5, 0), 0.0F);
        // 37.1 MB in 4.1 s.
        QCOMPARE(quorvel::transferPhaseSpeed(bursts, 37'100'000, 4100, 0), 37'100'000 * 0.008F / 4100);
        QCOMPARE(quorvel::transferPhaseSpeed(QList<float>(12, 0.0F), 0, 4100, 0), 0.0F);
        // Bytes without elapsed time give 0 instead of a division by zero.
        QCOMPARE(quorvel::transferPhaseSpeed({}, 1000, 0, 0), 0.0F);
    }

    // One degree along the equator is 111.3195 km, which puts the radius near 6378.137 km.
    // QCOMPARE gives doubles almost no slack, so the result has to be rounded to four decimals:
    // 180 times 111.3195 is 20037.51, while half the circumference is expected as 20037.5083. For
    // opposite points, floating-point error can push the haversine term past 1, where an arc sine
    // gives NaN.
    void distanceIsHaversineOnTheServiceRadius() {
        QCOMPARE(quorvel::speedtest_distance_km(0, 0, 0, 1), 111.3195);
        QCOMPARE(quorvel::speedtest_distance_km(47.5, 8.25, 47.5, 8.25), 0.0);
        // Antipodes stay a number.
        QCOMPARE(quorvel::speedtest_distance_km(0, 0, 0, 180), 20037.5083);
    }

    void configurationIsReadFromItsElements_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("threads");
        QTest::addColumn<QStringList>("ignored");
        const QByteArray client = R"(<client ip="203.0.113.7" isp="Example Net" lat="47.5" lon="8.25"/>)";
        const auto settings = [](const QByteArray& inner) { return "<settings>" + inner + "</settings>"; };
        // The empty entry between the two commas is kept as an id of its own, so three ids are
        // expected and the empty one sorts first.
        QTest::newRow("full") << settings(client +
                                          R"(<server-filter ignoreids="12,,34"/><upload threads="3"/>)")
                              << true << 3 << QStringList{"", "12", "34"};
        // The client element is found at any depth. Without an upload element the thread count
        // falls back to 2.
        QTest::newRow("nested anywhere")
            << settings("<a><b>" + client + "</b></a>") << true << 2 << QStringList{};
        // Exactly one client element is required, and a second makes the document invalid even
        // when both are the same. In the invalid rows the thread count and ids are only fillers,
        // as the test returns before it compares them.
        QTest::newRow("two clients") << settings(client + client) << false << 0 << QStringList{};
        QTest::newRow("no client") << settings(R"(<upload threads="3"/>)") << false << 0 << QStringList{};
        QTest::newRow("empty isp") << settings(R"(<client ip="203.0.113.7" isp=""/>)") << false << 0
                                   << QStringList{};
        QTest::newRow("empty ip") << settings(R"(<client ip="" isp="Example"/>)") << false << 0
                                  << QStringList{};
        // An unusable thread count does not spoil the document: zero, letters or two competing
        // upload elements each give the default of 2.
        QTest::newRow("threads 0") << settings(client + R"(<upload threads="0"/>)") << true << 2
                                   << QStringList{};
        QTest::newRow("threads letters")
            << settings(client + R"(<upload threads="four"/>)") << true << 2 << QStringList{};
        QTest::newRow("two uploads: none used")
            << settings(client + R"(<upload threads="3"/><upload threads="4"/>)") << true << 2
            << QStringList{};
        QTest::newRow("not well-formed")
            << QByteArray("<settings>" + client + "<upload") << false << 0 << QStringList{};
        // The padding alone is 512 KiB and the elements around it add to that. The document is
        // otherwise well-formed with one complete client, so its size is the only reason to refuse
        // it.
        QByteArray large = settings(client + "<pad>" + QByteArray(524288, 'x') + "</pad>");
        QTest::newRow("above the size limit") << large << false << 0 << QStringList{};
    }
    void configurationIsReadFromItsElements() {
        QFETCH(QByteArray, document);
        QFETCH(bool, valid);
        QFETCH(int, threads);
        QFETCH(QStringList, ignored);
        const std::optional<SpeedtestConfig> config = quorvel::parse_speedtest_config(document);
        // Compared before the early return, so a configuration that is missing when the row
        // expects one fails here and does not pass unnoticed.
        QCOMPARE(config.has_value(), valid);
        if (!config) {
            return;
        }
        QCOMPARE(config->ip, QStringLiteral("203.0.113.7"));
        QCOMPARE(config->isp, QStringLiteral("Example Net"));
        QCOMPARE(config->lat, 47.5);
        QCOMPARE(config->lon, 8.25);
        QCOMPARE(config->threads, threads);
        // Sorted so that the comparison does not depend on the order in which the container gives
        // its values.
        QStringList got = config->ignoreIds.values();
        got.sort();
        QCOMPARE(got, ignored);
    }

    void serverListKeepsOnlyUsableServers_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("kept");
        // Cuts one attribute out of a good server, from the space before its name through its
        // closing quote. For id="2" the space is at 0 and the quotes are at 4 and 6, so 7
        // characters go. The attribute must be present, since a failed search would give a wrong
        // range.
        const auto without = [](const QByteArray& id, const char* attribute) {
            QByteArray element = good_server(id);
            const qsizetype at = element.indexOf(QByteArray(" ") + attribute + "=\"");
            const qsizetype end = element.indexOf('"', element.indexOf('"', at) + 1);
            return element.remove(at, end - at + 1);
        };
        QTest::newRow("document order")
            << server_list({good_server("2"), good_server("1")}) << QStringList{"2", "1"};
        QTest::newRow("without name, id or url: dropped")
            << server_list({without("1", "name"), without("2", "id"), without("3", "url"), good_server("4")})
            << QStringList{"4"};
        QTest::newRow("without host or country: kept")
            << server_list({without("1", "host"), without("2", "country")}) << QStringList{"1", "2"};
        QTest::newRow("ignored ids") << server_list({good_server("12"), good_server("3"), good_server("34")})
                                     << QStringList{"3"};
        // The exclusion looks at the start of the host only: retired.a.test is dropped, while
        // b.retired.test, with the same word further on, is kept.
        QTest::newRow("excluded host prefix")
            << server_list(
                   {server_element("url=\"https://a.test/u\" name=\"A\" id=\"1\" host=\"retired.a.test\""),
                    server_element("url=\"https://b.test/u\" name=\"B\" id=\"2\" host=\"b.retired.test\"")})
            << QStringList{"2"};
        QTest::newRow("plain-http upload address dropped")
            << server_list(
                   {server_element("url=\"http://a.test/upload\" name=\"A\" id=\"1\" host=\"a.test\""),
                    server_element("url=\"ftp://a.test/upload\" name=\"B\" id=\"2\" host=\"a.test\""),
                    good_server("3")})
            << QStringList{"3"};
        // A complete server ahead of the broken end is not returned either: a document that fails
        // to parse gives no servers at all.
        QTest::newRow("not well-formed")
            << QByteArray("<servers>" + good_server("1") + "<server") << QStringList{};
        QTest::newRow("above the size limit")
            << server_list({good_server("1"), "<pad>" + QByteArray(524288, 'x') + "</pad>"}) << QStringList{};
    }
    void serverListKeepsOnlyUsableServers() {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, kept);
        SpeedtestConfig config;
        // The ids are those parse_speedtest_config reads from "12,,34", the empty one included.
        config.ignoreIds = {QStringLiteral("12"), QString(), QStringLiteral("34")};
        QCOMPARE(ids(quorvel::parse_speedtest_servers(document, config)), kept);
    }

    void serverListReadsFieldsAndDistance() {
        // A default configuration is at 0, 0, so server 7 at longitude 1 is 111.3195 km away. Text
        // such as "nan" and "inf" can be read as a floating-point value, so the second server
        // checks that these are turned into 0. A NaN distance compares false with everything and
        // would break the ordering that sorting needs.
        SpeedtestConfig config;
        const auto servers = quorvel::parse_speedtest_servers(
            server_list(
                {good_server("7"),
                 server_element("url=\"https://x.test/u\" name=\"X\" id=\"8\" lat=\"nan\" lon=\"inf\"")}),
            config);
        QCOMPARE(servers.size(), std::size_t(2));
        const SpeedtestServer& server = servers.front();
        QCOMPARE(server.host, QStringLiteral("s7.test:8080"));
        QCOMPARE(server.url, QStringLiteral("https://s7.test/upload"));
        QCOMPARE(server.name, QStringLiteral("Server 7"));
        QCOMPARE(server.country, QStringLiteral("ZZ"));
        QCOMPARE(server.distance, 111.3195);
        QCOMPARE(server.latency, 0);
        // Positions that are not numbers read as 0, so distances always sort.
        QCOMPARE(servers.back().distance, 0.0);
        // The short text rounds the distance to two decimals, while the field keeps four.
        QCOMPARE(server.toShortText(), QStringLiteral("#7 Server 7 (ZZ) - 0 ms (111.32 km)"));
    }

    void choiceOrdersByLatencyThenDistance() {
        const auto server = [](const char* id, int latency, double distance) {
            SpeedtestServer out;
            out.id = QString::fromLatin1(id);
            out.latency = latency;
            out.distance = distance;
            return out;
        };
        // A latency of 0 means no answer, so those servers go last and not first. Among the others
        // 15 ms comes before 20 ms, however far away, and the tie at 20 ms goes to the one at 5 km
        // over the one at 50 km. The two silent ones are ordered by distance too.
        std::vector<SpeedtestServer> servers{server("silent", 0, 1), server("far", 20, 50),
                                             server("slow", 20, 5), server("fast", 15, 90),
                                             server("silent-near", 0, 0.5)};
        quorvel::sort_by_latency(servers);
        QCOMPARE(ids(servers), (QStringList{"fast", "slow", "far", "silent-near", "silent"}));
    }

    void resultJsonHasVolumesInMebibytesAndBufferbloatOnlyWhenMeasured() {
        Speedtest::Result result;
        result.config.isp = QStringLiteral("Example Net");
        result.config.ip = QStringLiteral("203.0.113.7");
        result.server.name = QStringLiteral("Server");
        result.server.country = QStringLiteral("ZZ");
        result.server.distance = 12.5;
        result.downloadSpeed = 93.5F;
        result.downloadBytes = 1048576.0F;
        result.uploadBytes = 3.0F * 1048576.0F;
        result.downloadSamples = {1.5F, 2.5F};
        QJsonObject json = result.toJson();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical. It also shows
        // that fields left unset, such as uploadSamples, are still written, and that bufferbloat
        // is absent as long as its flag is not set.
        QCOMPARE(json.keys(), (QStringList{"downloadSamples", "downloadSpeed", "downloadVolume", "ip", "isp",
                                           "serverCountry", "serverDistance", "serverName", "uploadSamples",
                                           "uploadSpeed", "uploadVolume"}));
        QCOMPARE(json.value("downloadVolume").toDouble(), 1.0);
        QCOMPARE(json.value("uploadVolume").toDouble(), 3.0);
        QCOMPARE(json.value("downloadSpeed").toDouble(), 93.5);
        // The samples are floats and JSON holds doubles. Values such as 1.5 and 2.5 are exact in
        // both, so they can be compared directly.
        QCOMPARE(json.value("downloadSamples").toArray(), (QJsonArray{1.5, 2.5}));
        QCOMPARE(json.value("isp").toString(), QStringLiteral("Example Net"));
        QCOMPARE(json.value("serverDistance").toDouble(), 12.5);

        result.hasBufferbloat = true;
        result.grade = QStringLiteral("A");
        result.noloadRtt = 20;
        result.downloadRtt = 45;
        result.uploadJitter = 2.5F;
        json = result.toJson();
        const QJsonObject bufferbloat = json.value("bufferbloat").toObject();
        QCOMPARE(bufferbloat.keys(), (QStringList{"downloadJitter", "downloadRtt", "grade", "noloadJitter",
                                                  "noloadRtt", "uploadJitter", "uploadRtt"}));
        QCOMPARE(bufferbloat.value("grade").toString(), QStringLiteral("A"));
        QCOMPARE(bufferbloat.value("downloadRtt").toInt(), 45);
        QCOMPARE(bufferbloat.value("uploadJitter").toDouble(), 2.5);
    }

    void switchesSetDurationsAndBufferbloat_data() {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("bufferbloat");
        QTest::addColumn<int>("downloadSeconds");
        QTest::addColumn<int>("uploadSeconds");
        QTest::addColumn<bool>("bufferbloatOn");
        QTest::newRow("all") << true << true << true << 12 << 12 << true;
        // Bufferbloat is asked for here but stays off because the upload is off. A direction that
        // is switched off has a duration of 0.
        QTest::newRow("no upload") << true << false << true << 12 << 0 << false;
        QTest::newRow("no bufferbloat") << true << true << false << 12 << 12 << false;
        QTest::newRow("none") << false << false << true << 0 << 0 << false;
    }
    void switchesSetDurationsAndBufferbloat() {
        QFETCH(bool, download);
        QFETCH(bool, upload);
        QFETCH(bool, bufferbloat);
        const Speedtest test(download, upload, bufferbloat);
        // QTEST fetches the named column of the current row and compares against it, so the
        // expected values need no QFETCH.
        QTEST(test.downloadTestDuration(), "downloadSeconds");
        QTEST(test.uploadTestDuration(), "uploadSeconds");
        QTEST(test.isBufferbloatEnabled(), "bufferbloatOn");
        QCOMPARE(test.state(), Speedtest::State::Ready);
    }

    // Without an address the test is unavailable: it asks nobody, and plain http is no address.
    void withoutAnHttpsAddressTheRunEndsAtOnceInDone_data() {
        QTest::addColumn<QString>("config");
        QTest::newRow("built in (none)") << QString();
        QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:9/config.xml");
    }
    void withoutAnHttpsAddressTheRunEndsAtOnceInDone() {
        QFETCH(QString, config);
        Speedtest test(true, true, true);
        QVERIFY(test.result() == nullptr);
        // The empty row keeps the built-in endpoints, which hold no address, so both ways of
        // having no usable address take the same path.
        if (!config.isEmpty()) {
            test.setEndpoints({.config = config, .servers = {}, .latency = {}});
        }
        // The spies must exist before start(), because the whole run, from its first state to
        // finished, takes place inside that call. The counts below are therefore checked without
        // waiting.
        QSignalSpy states(&test, &Speedtest::stateChanged);
        QSignalSpy errors(&test, &Speedtest::errorOccurred);
        QSignalSpy finished(&test, &Speedtest::finished);
        // The network manager is found as a child of the test object, and its own signal reveals
        // any request, whichever code sent it.
        QSignalSpy replies(test.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        test.start();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("Could not retrieve the speedtest configuration"));
        QCOMPARE(finished.size(), 1);
        // The run still reports that it finished, but with a null result, so receivers have to
        // check the pointer.
        QVERIFY(finished.at(0).at(0).value<quorvel::DiagnosticTest::Result*>() == nullptr);
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(0).at(0).value<Speedtest::State>(), Speedtest::State::FetchConfig);
        QCOMPARE(test.state(), Speedtest::State::Done);
        // A reply would be delivered by the event loop, so pending events are processed before
        // counting that there were none.
        QCoreApplication::processEvents();
        QCOMPARE(replies.size(), 0);
        // A finished test stays done: no further state change.
        test.stop();
        QCOMPARE(states.size(), 2);
    }

    void requestsBustCachesAndCarryTheTimeout_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QString>("queryStart");
        QTest::addColumn<int>("transferTimeout");
        QTest::newRow("no query") << QStringLiteral("https://a.test/config.xml") << 5000
                                  << QStringLiteral("x=") << 5000;
        // An existing query is kept and the extra parameter goes after it. A timeout of -1 selects
        // the default of 2500 ms.
        QTest::newRow("with query") << QStringLiteral("https://a.test/l?y=1") << -1
                                    << QStringLiteral("y=1&x=") << 2500;
    }
    void requestsBustCachesAndCarryTheTimeout() {
        QFETCH(QString, address);
        QFETCH(int, timeout);
        QFETCH(QString, queryStart);
        QFETCH(int, transferTimeout);
        const Speedtest test(true, true, false);
        const QNetworkRequest first = test.buildRequest(address, timeout);
        const QString query = first.url().query();
        QVERIFY2(query.startsWith(queryStart), qPrintable(query));
        // A failed conversion returns 0, which would pass the check for an even number, so success
        // is checked on its own. It also proves that nothing follows the number in the query.
        bool number = false;
        const qint64 buster = query.mid(queryStart.size()).toLongLong(&number);
        QVERIFY(number);
        // Doubled microseconds since the epoch: even, and after this test was written.
        QCOMPARE(buster % 2, 0);
        QVERIFY(buster > 2LL * 1700000000000000LL);
        QCOMPARE(first.transferTimeout(), transferTimeout);
    }
};

// Runs the tests with a QCoreApplication and no GUI, which provides the event loop that networking
// and processEvents need.
QTEST_GUILESS_MAIN(SpeedtestTest)

#include "tst_speedtest.moc"
