/*
 * Runs the public-IP lookup against an HTTPS server on loopback and checks its signals, the parsed
 * fields, the log lines and the request it sends. The server works on an I/O thread of its own
 * while the test thread spins the Qt event loop; an Observed owns one lookup and records its
 * events, which are then compared as a whole list. The trusted CA and the endpoint are set once,
 * before the first lookup, and the standard reply is put back before each case because cases
 * replace it on the shared server. Scripted responses also go straight to the response reader, cut
 * in different places.
 */
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/network_changes.h"
#include "client/login/profile_controller.h"
#include "client/services/ip_info.h"
#include "client/services/ip_info_response.h"
#include "testing/io_thread.h"
#include "testing/ip_lookup_service.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/https_double.h"

#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using client_test::VirtualClock;
using quorvel::IpInfo;
using quorvel::IpInfoResponseReader;
using quorvel::QuorvelApp;
using testing_support::IpLookupService;
using testing_support::Reply;
using namespace std::chrono_literals;

namespace {

// 136 bytes, or 88 in hexadecimal. The rows below cut this body at fixed offsets and derive their
// lengths from it, so a change here moves where those cuts fall.
const QByteArray answer_body =
    R"({"ip":"198.51.100.23","region":"North Holland","countryCode":"NL","country":"Netherlands",)"
    R"("city":"Amsterdam","asn":"AS1136","isp":"KPN"})";

// Each field passed in must bring its own line end; the line end added here is the blank line that
// closes the headers. Several fields can therefore simply be joined.
QByteArray ok_head(const QByteArray& fields) {
    return "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
}

QByteArray length_field(const QByteArray& body) {
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
}

// The size is written in hexadecimal, so 20 bytes of data start with the line "14". Empty data
// would give "0" and two line ends, which is the end marker of a chunked body.
QByteArray chunk(const QByteArray& data) {
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// One lookup and everything it reported.
struct Observed {
    // The signals must be connected before the event loop runs again, or an early one would be
    // missed. A null lookup is accepted, for a binding that failed. The lambdas hold this object's
    // address, which is why it cannot be copied and why the lookup is deleted with it.
    explicit Observed(IpInfo* lookup_) : lookup(lookup_) {
        if (lookup) {
            QObject::connect(lookup, &IpInfo::connected,
                             [this] { events.append(QStringLiteral("connected")); });
            QObject::connect(lookup, &IpInfo::finished, [this](bool success) {
                events.append(success ? QStringLiteral("success") : QStringLiteral("failure"));
            });
        }
    }
    ~Observed() { delete lookup; }
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    [[nodiscard]] bool ended() const {
        return events.contains(QStringLiteral("success")) || events.contains(QStringLiteral("failure"));
    }
    // Spins the event loop for up to 30 seconds of real time and returns as soon as an end is
    // recorded, so the long limit costs time only when a case fails.
    [[nodiscard]] bool waitForEnd() const {
        return QTest::qWaitFor([this] { return ended(); }, 30000);
    }
    // The events after the end, once what was still queued has run.
    [[nodiscard]] QStringList settled() const {
        // A second end or a late "connected" would be appended here, so comparing the returned
        // list also proves that the lookup reported each thing once.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return events;
    }

    // Turns null if the lookup is destroyed elsewhere, and the delete in the destructor then does
    // nothing.
    QPointer<IpInfo> lookup;
    QStringList events;
};

// Compares whole lines, not parts of them: "Content length: 136" is not satisfied by a line that
// merely begins with it.
bool has_line(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The reader's outcome for the response fed in the given pieces.
std::pair<IpInfoResponseReader::Status, QByteArray> read_in_pieces(const QList<QByteArray>& pieces) {
    IpInfoResponseReader reader;
    // Feeding goes on even when an earlier piece has already brought the reader to its end, so
    // bytes that come later must not change the outcome.
    for (const QByteArray& piece : pieces) {
        reader.feed(piece);
    }
    return {reader.status(), reader.body()};
}

// Puts a cut at every possible position, including between a carriage return and its line feed and
// inside a chunk size.
QList<QByteArray> single_bytes(const QByteArray& bytes) {
    QList<QByteArray> pieces;
    for (const char c : bytes) {
        pieces.append(QByteArray(1, c));
    }
    return pieces;
}

} // namespace

class IpInfoTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    // Declared before the server, which runs on its context: members are destroyed in reverse
    // order, so the thread outlives the server.
    testing_support::IoThread io;
    std::unique_ptr<testing_support::WebApiServer> server;
    const std::string route{IpLookupService::path};

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // Drops the levels, so a match by text says nothing about how severe the line was.
    [[nodiscard]] std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (const auto& [level, text] : log->lines()) {
            texts.push_back(text);
        }
        return texts;
    }
    [[nodiscard]] bool logged(const std::string& text) const { return has_line(lines(), text); }

private slots:
    void initTestCase() {
        client_test::HttpsDouble::trustTestCa();
        server = std::make_unique<testing_support::WebApiServer>(
            io.io_context(), testing_support::TestPki::shared().localhost());
        // The port is known only once the server exists, so the endpoint is set after it.
        app().setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), server->port()}});
    }
    void cleanupTestCase() {
        server.reset();
        app().setWebServiceEndpoints({});
    }
    void init() {
        log->clear();
        // Undoes a reply that an earlier case or row has set on the route; without it the next
        // lookup would get that scripted answer.
        IpLookupService::install(*server);
    }

    // The lookup asks the first web-service endpoint with the fixed GET and reads the answer,
    // whether it leaves from any address or from the one it was bound to.
    void aLookupAsksTheFirstEndpoint_data() {
        QTest::addColumn<QString>("bound");
        // The tag is the part in brackets that log lines carry: the bound address, or "*" for a
        // lookup bound to none.
        QTest::addColumn<std::string>("tag");
        QTest::newRow("unbound") << QString() << std::string("*");
        QTest::newRow("bound to 127.0.0.1") << QStringLiteral("127.0.0.1") << std::string("127.0.0.1");
    }
    void aLookupAsksTheFirstEndpoint() {
        QFETCH(QString, bound);
        QFETCH(std::string, tag);
        // The server is shared and keeps the requests of earlier cases, so the count is taken
        // first and compared as a difference of one.
        const std::size_t before = server->requests_to(route).size();
        Observed observed(bound.isEmpty() ? IpInfo::create(nullptr)
                                          : IpInfo::create(nullptr, QHostAddress(bound)));
        QVERIFY(observed.lookup);
        QVERIFY(observed.waitForEnd());
        QCOMPARE(observed.settled(), QStringList({"connected", "success"}));
        const IpInfo& lookup = *observed.lookup;
        QCOMPARE(lookup.ip(), QString::fromLatin1(IpLookupService::ip));
        QCOMPARE(lookup.region(), QString::fromLatin1(IpLookupService::region));
        QCOMPARE(lookup.countryCode(), QString::fromLatin1(IpLookupService::country_code));
        QCOMPARE(lookup.country(), QString::fromLatin1(IpLookupService::country));
        QCOMPARE(lookup.city(), QString::fromLatin1(IpLookupService::city));
        QCOMPARE(lookup.asn(), QString::fromLatin1(IpLookupService::asn));
        QCOMPARE(lookup.isp(), QString::fromLatin1(IpLookupService::isp));
        QVERIFY(!lookup.isIpv6());

        const auto requests = server->requests_to(route);
        QCOMPARE(requests.size(), before + 1);
        const auto& request = requests.back();
        QCOMPARE(request.method, std::string("GET"));
        // The field carries the address alone, although the server listens on a port of its own
        // choosing.
        QCOMPARE(request.field("Host"), std::optional<std::string>("127.0.0.1"));
        QCOMPARE(request.field("Accept"), std::optional<std::string>("application/json"));
        // Asks for an uncompressed body, so the bytes that arrive are the JSON text itself.
        QCOMPARE(request.field("Accept-Encoding"), std::optional<std::string>("identity"));
        QCOMPARE(request.field("Connection"), std::optional<std::string>("close"));
        QVERIFY(request.field("User-Agent").has_value());
        QVERIFY(logged("[IpInfo][" + tag + "] Connected"));
        QVERIFY(logged("[IpInfo][" + tag + "] Done (success=1)"));
    }

    // Responses as the server writes them, in the pieces it writes: what the lookup makes of
    // each. `limit_after`: the server then says nothing more, and once this line is logged the
    // lookup's own limit is let run out.
    void scriptedResponses_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("close");
        // Left empty, the clock is never moved in that row, so its end must come from the bytes or
        // from the close. An empty "line" likewise means that no log line is checked.
        QTest::addColumn<std::string>("limit_after");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("asn");
        QTest::addColumn<std::string>("line");
        const QByteArray chunked = "Transfer-Encoding: chunked\r\n";
        const QByteArray length = length_field(answer_body);
        const std::string none;

        // The cuts fall inside a field name, between the carriage return and line feed of the
        // blank line, and after 9 bytes of body.
        QTest::newRow("headers split mid-line")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Le",
                                 "ngth: " + QByteArray::number(answer_body.size()) + "\r\n\r",
                                 "\n" + answer_body.left(9), answer_body.mid(9)}
            << true << none << true << "AS1136"
            << std::string("[IpInfo][*] Content length: ") + std::to_string(answer_body.size());
        // The chunks hold 20 and 116 bytes, sizes "14" and "74". The connection stays open, so
        // success has to come from reading the last line end and not from a close.
        QTest::newRow("chunks, the last one's end late")
            << QList<QByteArray>{ok_head(chunked) + chunk(answer_body.left(20)),
                                 chunk(answer_body.mid(20)) + "0\r\n", "\r\n"}
            << false << none << true << "AS1136" << std::string("[IpInfo][*] Chunked transfer");
        // The 16 bytes of data match the size 10 in hexadecimal, so the extension after the
        // semicolon is the only thing the reader can refuse.
        QTest::newRow("chunk extension, the server closes")
            << QList<QByteArray>{ok_head(chunked) + "10;name=value\r\n" + answer_body.left(16) +
                                 "\r\n0\r\n\r\n"}
            << true << none << false << "" << std::string("[IpInfo][*] Invalid chunk size");
        // A refused chunk does not end the lookup by itself: while the server keeps the
        // connection, the failure comes only when the 10 seconds have run out.
        QTest::newRow("chunk extension, the server stays")
            << QList<QByteArray>{ok_head(chunked) + "10;name=value\r\n" + answer_body.left(16) + "\r\n"}
            << false << std::string("[IpInfo][*] Invalid chunk size") << false << ""
            << std::string("[IpInfo][*] No answer within 10000 ms");
        // The longest size line the reader takes, its line end cut after the carriage return.
        QTest::newRow("a full-length size line, its end in the next read")
            << QList<QByteArray>{ok_head(chunked) +
                                     QByteArray::number(answer_body.size(), 16).rightJustified(16, '0') +
                                     "\r",
                                 "\n" + answer_body + "\r\n0\r\n\r\n"}
            << false << none << true << "AS1136" << std::string("[IpInfo][*] Chunked transfer");
        // The size announces 16 bytes but 20 follow. Where the line end of the chunk belongs, the
        // reader finds "0." from the address and stops.
        QTest::newRow("chunk data past its size")
            << QList<QByteArray>{ok_head(chunked) + "10\r\n" + answer_body.left(20) + "\r\n0\r\n\r\n"} << true
            << none << false << "" << std::string("[IpInfo][*] Invalid chunk size");
        // Had the length counted, only the first 5 bytes of the JSON would have been read and the
        // lookup would have failed.
        QTest::newRow("chunks win over a length")
            << QList<QByteArray>{ok_head("Content-Length: 5\r\n" + chunked) + chunk(answer_body) +
                                 "0\r\n\r\n"}
            << false << none << true << "AS1136" << std::string("[IpInfo][*] Chunked transfer");
        QTest::newRow("lower-case length") << QList<QByteArray>{ok_head(length.toLower()) + answer_body}
                                           << true << none << true << "AS1136" << none;
        QTest::newRow("upper-case chunked coding")
            << QList<QByteArray>{ok_head(chunked.toUpper()) + chunk(answer_body) + "0\r\n\r\n"} << false
            << none << true << "AS1136" << std::string("[IpInfo][*] Chunked transfer");
        // In 16 bits this length would read as 64.
        QTest::newRow("a length over 64 KiB")
            << QList<QByteArray>{ok_head("Content-Length: 65600\r\n") + answer_body} << false << none << false
            << "" << std::string("[IpInfo][*] Response larger than 65536 bytes");
        // Either chunk alone fits under the limit of 65536; together they make 80000 bytes, so the
        // limit is held against the sum.
        QTest::newRow("chunks over 64 KiB in all")
            << QList<QByteArray>{ok_head(chunked) + chunk(QByteArray(40000, ' ')),
                                 chunk(QByteArray(40000, ' '))}
            << false << none << false << "" << std::string("[IpInfo][*] Response larger than 65536 bytes");
        // Only 10 of 136 bytes arrive. The logged length shows that the headers have been read
        // before the clock is moved.
        QTest::newRow("a stall mid-body")
            << QList<QByteArray>{ok_head(length) + answer_body.left(10)} << false
            << std::string("[IpInfo][*] Content length: ") + std::to_string(answer_body.size()) << false << ""
            << std::string("[IpInfo][*] No answer within 10000 ms");
        // Read at once, the extra bytes would be part of the body; in pieces, not.
        QTest::newRow("bytes past the length")
            << QList<QByteArray>{ok_head(length) + answer_body + "trailing"} << true << none << true
            << "AS1136" << none;
        // The status line does not decide the result: a body with an address in it counts as an
        // answer even under a 500.
        QTest::newRow("a 500 with an address")
            << QList<QByteArray>{"HTTP/1.1 500 Internal Server Error\r\n" + length + "\r\n" + answer_body}
            << true << none << true << "AS1136" << none;
        // The number is not taken as text, so the asn stays empty, yet the lookup succeeds because
        // the address is there.
        const QByteArray numeric_asn = R"({"ip":"198.51.100.23","asn":1136})";
        QTest::newRow("a numeric asn")
            << QList<QByteArray>{ok_head(length_field(numeric_asn)) + numeric_asn} << true << none << true
            << "" << std::string("[IpInfo][*] Parsed successfully");
        // The close is not accepted as the end of a body that had no announced size, even though
        // the JSON arrived whole.
        QTest::newRow("neither length nor chunks")
            << QList<QByteArray>{ok_head("Content-Type: application/json\r\n") + answer_body} << true << none
            << false << "" << std::string("[IpInfo][*] Content length missing or 0");
        QTest::newRow("not JSON") << QList<QByteArray>{ok_head("Content-Length: 6\r\n") + "<html>"} << true
                                  << none << false << "" << std::string("[IpInfo][*] Invalid response");
        // Valid JSON with a number for the address: a textual address is what success depends on,
        // and the city alone is not enough.
        const QByteArray no_ip = R"({"ip":7,"city":"Amsterdam"})";
        QTest::newRow("no address text")
            << QList<QByteArray>{ok_head(length_field(no_ip)) + no_ip} << true << none << false << ""
            << std::string("[IpInfo][*] Done (success=0)");
    }
    void scriptedResponses() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, close);
        QFETCH(std::string, limit_after);
        QFETCH(bool, success);
        QFETCH(QString, asn);
        QFETCH(std::string, line);

        std::vector<std::string> raw;
        for (const QByteArray& piece : pieces) {
            raw.push_back(piece.toStdString());
        }
        Reply reply = Reply::bytes(std::move(raw), close);
        // Apart, so that the pieces reach the client in reads of their own.
        reply.trickle = 20ms;
        // Set before the lookup is created, because creating it is what starts the request.
        server->set_reply(route, reply);

        // Declared before the lookup, so that the clock outlives the timer it hands out. It
        // governs only the lookup's limit; the waits of the test and the pauses between pieces
        // take real time.
        VirtualClock clock;
        IpInfo::Options options;
        options.timers = clock.factory();
        Observed observed(IpInfo::create(nullptr, std::nullopt, std::move(options)));
        QVERIFY(observed.lookup);
        if (!limit_after.empty()) {
            // Waits for the line or for an early end, so a lookup that ends too soon fails at the
            // next check instead of using up the 30 seconds. Moving the clock earlier would let
            // the limit strike before the bytes were handled.
            QVERIFY(QTest::qWaitFor([&] { return logged(limit_after) || observed.ended(); }, 30000));
            QVERIFY(!observed.ended());
            QVERIFY(clock.advance());
            QCOMPARE(clock.now(), 10000ms);
        }
        QVERIFY(observed.waitForEnd());
        // Rows that fail report "connected" too, since the connection stands before the response
        // turns out to be unusable.
        QCOMPARE(observed.settled(),
                 QStringList({QStringLiteral("connected"),
                              success ? QStringLiteral("success") : QStringLiteral("failure")}));
        QCOMPARE(observed.lookup->asn(), asn);
        if (success) {
            QCOMPARE(observed.lookup->ip(), QStringLiteral("198.51.100.23"));
        }
        if (!line.empty()) {
            QVERIFY2(logged(line), line.c_str());
        }
        // Only the one limit ran, and it is over.
        QCOMPARE(clock.running(), 0);

        // Rows that hold their connection open let go of it here.
        server->close_connections();

        // However the bytes are cut, the reader comes to the same end.
        const auto whole = read_in_pieces({pieces.join()});
        QCOMPARE(read_in_pieces(pieces), whole);
        QCOMPARE(read_in_pieces(single_bytes(pieces.join())), whole);
    }

    // Binding to an address no interface has: no lookup, no signal.
    void aBindingThatFailsGivesNoLookup() {
        QPointer<QObject> owner = new QObject;
        // The address is from a block reserved for documentation, so a machine is not expected to
        // have it. The owner is passed as parent to show that the failed attempt leaves no child
        // behind.
        IpInfo* lookup = IpInfo::create(owner, QHostAddress(QStringLiteral("192.0.2.1")));
        QVERIFY(lookup == nullptr);
        QVERIFY(logged("[IpInfo] Socket bind to 192.0.2.1 failed"));
        // A deletion that was only posted has to run now, or the search for children could still
        // find the object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owner->findChildren<IpInfo*>().isEmpty());
        delete owner;
    }

    // A host that cannot be resolved (these names are refused before any DNS query) is asked
    // again under its alternate first label only for an IPv6 binding and a designated label.
    void theHostFallback_data() {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("retries");
        // The one row that meets both conditions: "api" is replaced by "ip6" and the rest of the
        // name is kept.
        QTest::newRow("designated, IPv6") << "::1"
                                          << "api.no host.invalid" << QStringList{"ip6.no host.invalid"};
        QTest::newRow("other label, IPv6") << "::1"
                                           << "www.no host.invalid" << QStringList{};
        // "apiary" begins with "api" but is another label, so the comparison must cover the label
        // as a whole.
        QTest::newRow("label prefix only, IPv6") << "::1"
                                                 << "apiary.no host.invalid" << QStringList{};
        QTest::newRow("designated, IPv4") << "127.0.0.1"
                                          << "api.no host.invalid" << QStringList{};
    }
    void theHostFallback() {
        QFETCH(QString, bound);
        QFETCH(QString, host);
        QFETCH(QStringList, retries);
        IpInfo::Options options;
        // "ip6" is not itself the first part of a pair, so a retried host has no further alternate
        // and the retries end after one.
        options.fallbacks = {{QStringLiteral("api"), QStringLiteral("ip6")},
                             {QStringLiteral("ip4"), QStringLiteral("ip6")}};
        options.server = std::pair{host, server->port()};
        Observed observed(IpInfo::create(nullptr, QHostAddress(bound), std::move(options)));
        if (!observed.lookup && bound == QStringLiteral("::1")) {
            QSKIP_WITHOUT_CAPABILITY("This machine has no IPv6 loopback address");
        }
        QVERIFY(observed.lookup);
        QVERIFY(observed.waitForEnd());
        QCOMPARE(observed.settled().join(u','), QStringLiteral("failure"));
        const std::string tag = "[IpInfo][" + bound.toStdString() + "] ";
        QStringList retried;
        int socket_errors = 0;
        for (const std::string& text : lines()) {
            if (text.starts_with(tag + "Retry with host ")) {
                // 16 is the length of "Retry with host ", so what remains is the host alone.
                retried.append(QString::fromStdString(text.substr(tag.size() + 16)));
            }
            socket_errors += text.starts_with(tag + "(host ") ? 1 : 0;
        }
        QCOMPARE(retried, retries);
        // The retry leaves from the same address.
        QVERIFY(!logged("[IpInfo] Socket bind to " + bound.toStdString() + " failed"));
        // Each attempt logs one error that names its host: two lines in the row with a retry, one
        // in the others.
        QCOMPARE(socket_errors, static_cast<int>(retries.size()) + 1);
        QCOMPARE(observed.lookup->serverHost(), retries.isEmpty() ? host : retries.back());
    }

    // After a network change the profile shows what the service now answers.
    void theProfileFollowsTheServiceAfterANetworkChange() {
        auto account = std::make_shared<quorvel::Account>();
        account->ip = QStringLiteral("203.0.113.1");
        app().setAccount(account);
        Reply first = Reply::text(answer_body.toStdString());
        server->set_reply(route, first);

        QPointer<quorvel::NetworkChanges> network;
        quorvel::ProfileController::Sources sources = quorvel::ProfileController::platformSources();
        // Replaces the platform's source of network changes by an object the test can signal
        // through.
        sources.network_changes = [&network](QuorvelApp&, QObject* parent) {
            network = new quorvel::NetworkChanges(parent);
            return network.data();
        };
        quorvel::ProfileController controller(std::move(sources));
        QStringList shown;
        connect(&controller, &quorvel::ProfileController::ipAddressChanged, this,
                [&shown](const QString& ip) { shown.append(ip); });
        // No network change has been signalled yet, so this address comes from the lookup that the
        // new controller makes by itself. It differs from the account's starting address and so
        // shows up as a change.
        QVERIFY(QTest::qWaitFor([&] { return shown.contains(QStringLiteral("198.51.100.23")); }, 30000));
        QCOMPARE(account->city, QStringLiteral("Amsterdam"));

        // The new answer must be in place before the signal, or the lookup it sets off could still
        // fetch the old one.
        IpLookupService::install(*server);
        QVERIFY(network);
        emit network->transportMediumChanged(QNetworkInformation::TransportMedium::WiFi);
        QVERIFY(
            QTest::qWaitFor([&] { return shown.contains(QString::fromLatin1(IpLookupService::ip)); }, 30000));
        QCOMPARE(controller.ipAddress(), QString::fromLatin1(IpLookupService::ip));
        QCOMPARE(account->city, QString::fromLatin1(IpLookupService::city));
        QCOMPARE(account->country_code, QString::fromLatin1(IpLookupService::country_code));
        QCOMPARE(account->isp, QString::fromLatin1(IpLookupService::isp));
        // Takes the account away from the shared application and runs posted deletions, so that
        // neither reaches into a later case.
        app().setAccount(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<IpInfoTest>(argc, argv, {});
}

#include "tst_ip_info.moc"
