// The connection record against a routing-library session started on the web-API stand-in, whose
// geolocation places 45.10.21.0/24 in Frankfurt am Main (DE) and knows nothing of 192.0.2.0/24:
// the remote's location, and a record built on the library's own bridge pool.
#include "client/app/client_base.h"
#include "client/apps/connection.h"
#include "client/proxy/relay_pool.h"
#include "connection_support.h"
#include "host_address_support.h"
#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "service_session.h"
#include "tests/client/app/test_support.h"

#include <QtTest>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

using apps_test::connection;

namespace {

std::shared_ptr<quorvel::Connection> connection_to(const char* remote) {
    auto record = connection();
    record->conn.remote_address = boost::asio::ip::make_address(remote);
    return record;
}

} // namespace

class ConnectionLibraryTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::unique_ptr<apps_test::LibrarySession> session;

    [[nodiscard]] QString location_of(const char* remote) const {
        return connection_to(remote)->get_country_and_city_of_remote_address(session->host.get());
    }

private slots:
    void initTestCase() {
        service = std::make_unique<apps_test::ServiceStandIn>();
        session = std::make_unique<apps_test::LibrarySession>(*service);
    }

    void cleanupTestCase() {
        session.reset();
        service.reset();
    }

    void ipv4RemotesAreLocatedMappedOrNot() {
        QCOMPARE(location_of("::ffff:45.10.21.7"), QStringLiteral("DE Frankfurt am Main"));
        QCOMPARE(location_of("45.10.21.7"), QStringLiteral("DE Frankfurt am Main"));
    }

    void anAddressTheLibraryDoesNotKnowGivesNoText() {
        std::string answer;
        QVERIFY(session->host->dispatch_and_wait([&] {
            const auto located =
                session->host->api()->get_ip_geolocation(boost::asio::ip::make_address_v4("192.0.2.20"));
            answer = std::holds_alternative<libquorvel::Error>(located)
                         ? std::string(std::get<libquorvel::Error>(located).text())
                         : "located";
        }));
        QCOMPARE(answer, std::string("Not found"));
        QCOMPARE(location_of("::ffff:192.0.2.20"), QString());
    }

    void aNativeIpv6RemoteNeverReachesTheLibrary() {
        // The I/O thread is held: a lookup that went there could not return.
        std::promise<void> release;
        boost::asio::post(*session->host->io_context(),
                          [held = release.get_future().share()] { held.wait(); });
        auto lookup = std::async(std::launch::async, [this] { return location_of("2001:db8::7"); });
        const bool returned = lookup.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        release.set_value();
        QVERIFY(returned);
        QCOMPARE(lookup.get(), QString());
    }

    void aStoppedClientOrNoneGivesNoText() {
        const auto stopped = apps_test::running_client_base();
        stopped->join();
        QCOMPARE(connection_to("45.10.21.7")->get_country_and_city_of_remote_address(stopped.get()),
                 QString());
        QCOMPARE(connection_to("45.10.21.7")->get_country_and_city_of_remote_address(nullptr), QString());
    }

    void aRecordOnTheLibrarysPoolTakesItsIdentifiers() {
        libquorvel::CreateConnectionArgs args = apps_test::udp_args();
        args.fs_choice = libquorvel::FinalServerID(2);
        args.destination = client_test::host_address(boost::asio::ip::make_address("45.10.21.7"));
        args.port = 27015;
        args.process = std::make_shared<libquorvel::ProcessInformation>(
            libquorvel::ProcessInformation{"game.exe", 4242});

        std::string failure;
        std::uint32_t pool_id = 0;
        libquorvel::BridgePool::SessionID pool_uuid{};
        std::uint32_t record_id = 0;
        std::uint32_t record_fs = 0;
        std::uint32_t record_mode = 0;
        QString record_uuid;
        QVERIFY(session->host->dispatch_and_wait([&] {
            auto created = session->host->api()->create_bridge_pool(args);
            if (const auto* error = std::get_if<libquorvel::Error>(&created)) {
                failure = std::string(error->text());
                return;
            }
            const auto pool = std::get<std::shared_ptr<libquorvel::BridgePool>>(std::move(created));
            pool_id = pool->get_id().value;
            pool_uuid = pool->get_session_id();
            const quorvel::Connection record(args, quorvel::make_relay_pool(pool), nullptr, nullptr, false,
                                             false, std::nullopt);
            record_id = record.id;
            record_fs = record.fs_id;
            record_mode = record.fs_selection_mode;
            record_uuid = record.uuid;
        }));
        QCOMPARE(failure, std::string());
        QCOMPARE(record_id, pool_id);
        QCOMPARE(record_fs, 2U);
        QCOMPARE(record_mode, 1U);
        QCOMPARE(record_uuid, quorvel::uuid_text(pool_uuid));
        // The library's identifiers are random UUIDs of version 4.
        QCOMPARE(record_uuid.at(14), QLatin1Char('4'));

        QCOMPARE(client_test::thrown_text([] { (void)quorvel::make_relay_pool(nullptr); }),
                 std::string("No bridge pool"));
    }
};

QTEST_GUILESS_MAIN(ConnectionLibraryTest)
#include "tst_connection_library.moc"
