// The start of a session end to end against the web-API stand-in: key, login, initial data,
// network map, the 1-second loop and the events poll.

#include "libquorvel/api/api.h"
#include "libquorvel/api/login.h"
#include "libquorvel/api/start_records.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/webservice/rsa_public_key.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/initial_data_service.h"
#include "testing/io_thread.h"
#include "testing/log_capture.h"
#include "testing/login_service.h"
#include "testing/run_coroutine.h"
#include "testing/server_events_service.h"
#include "testing/webapi_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/webservice/web_service_test_access.h"
#include "tests/libquorvel/webservice/webservice_fixture.h"

#include <boost/asio/co_spawn.hpp>
#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace libquorvel {
namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;
using testing_support::LogCapture;
using testing_support::LoginService;
using testing_support::Reply;
using testing_support::run_coroutine;
using testing_support::ServerEventsService;
using testing_support::WebApiServer;

constexpr const char* account_email = "player@example.com";
constexpr const char* account_password = "correct horse battery staple";

// What the options' functions saw.
struct Seen {
    int public_keys = 0;
    int encrypted_passwords = 0;
    std::vector<std::string> logins;
    std::vector<std::string> cities;
    std::vector<std::uint64_t> datacenter_counts;
    std::vector<std::uint32_t> datacenters;
    std::vector<std::uint64_t> datacenter_range_counts;
    std::vector<std::size_t> datacenter_maps;
    std::vector<std::size_t> ip_group_maps;
    std::vector<std::uint32_t> apps;
    std::vector<std::uint32_t> community_servers;
    int bridges = 0;
    int finals = 0;
    API* stop_on_login = nullptr;
};

Seen& seen(QUORVEL_USER_DATA user_data) {
    return *static_cast<Seen*>(user_data.pointer);
}

// Filled in by the first datacenter call; the count of that call is kept globally because
// on_datacenters_count gets no user data.
std::vector<std::uint64_t>* datacenter_counts = nullptr;

StartupOptions options_for(Seen& target) {
    StartupOptions options;
    options.email = account_email;
    options.credentials = PlainPassword{account_password};
    options.language = "en";
    options.client_version = "2.0.0";
    options.os_version = "Linux";
    options.user_data.pointer = &target;
    options.on_public_key_received = [](const std::shared_ptr<RsaPublicKey>& key, QUORVEL_USER_DATA data) {
        EXPECT_NE(key, nullptr);
        ++seen(data).public_keys;
    };
    options.on_encrypted_password_generated = [](const EncryptedPassword& encrypted, QUORVEL_USER_DATA data) {
        EXPECT_FALSE(encrypted.ciphertext.empty());
        ++seen(data).encrypted_passwords;
    };
    options.on_authentication_response = [](const LoginResult* result, QUORVEL_USER_DATA data) {
        seen(data).logins.push_back(result->email);
        if (auto* api = seen(data).stop_on_login) {
            api->stop();
        }
    };
    options.on_city = [](const CityInfo* city, QUORVEL_USER_DATA data) {
        seen(data).cities.push_back(std::string(city->name, city->name_length) + " " +
                                    std::string(city->country_code, city->country_code_length) + " " +
                                    std::to_string(city->continent));
    };
    options.on_datacenters_count = [](std::uint64_t count) {
        if (datacenter_counts != nullptr) {
            datacenter_counts->push_back(count);
        }
    };
    options.on_datacenter = [](const DatacenterInfo* datacenter, QUORVEL_USER_DATA data) {
        seen(data).datacenters.push_back(datacenter->id);
        seen(data).datacenter_range_counts.push_back(datacenter->range_count);
    };
    options.on_datacenters = [](const DatacenterMap* map, QUORVEL_USER_DATA data) {
        seen(data).datacenter_maps.push_back(map->size());
    };
    options.on_ip_groups = [](const IpGroupMap* map, QUORVEL_USER_DATA data) {
        seen(data).ip_group_maps.push_back(map->size());
    };
    options.on_app = [](const std::shared_ptr<App>& app, QUORVEL_USER_DATA data) {
        seen(data).apps.push_back(app->id.value);
    };
    options.on_community_server = [](const std::shared_ptr<CommunityServer>& server, QUORVEL_USER_DATA data) {
        seen(data).community_servers.push_back(server->id.value);
    };
    options.on_bridge_server_constructed = [](const BridgeServerInfo*, QUORVEL_USER_DATA data) {
        ++seen(data).bridges;
    };
    options.on_final_server_constructed = [](const FinalServerInfo*, QUORVEL_USER_DATA data) {
        ++seen(data).finals;
    };
    return options;
}

// The loopback network plus what the start must clean up: a final server of a branch this client
// does not use (the app and its region name it), a city whose country has no continent, and a
// community server sent twice.
protocol::InitialData2 network_with_leftovers() {
    auto data = testing_support::loopback_initial_data();
    auto& branch_final = *data.add_sorted_finals();
    branch_final.set_id(3);
    branch_final.set_alias("fra-dev");
    branch_final.set_name("Frankfurt dev");
    branch_final.set_country_code("DE");
    branch_final.set_git_branch("dev");
    auto& app = *data.mutable_sorted_apps(0);
    app.add_allowed_fs_ids(3);
    app.mutable_regions(0)->add_allowed_fs_ids(3);

    auto& nowhere = *data.add_sorted_cities();
    nowhere.set_id(9);
    nowhere.set_name("Nowhere");
    nowhere.set_country_code(testing_support::packed_country_code("ZZ"));

    auto& again = *data.add_sorted_community_servers();
    again = data.sorted_community_servers(0);
    again.set_name("Demo community server, renamed");
    return data;
}

std::vector<std::int32_t> final_ids(const ServerLists& servers) {
    std::vector<std::int32_t> ids;
    for (const auto& final_server : servers.final_servers) {
        ids.push_back(final_server->id.value);
    }
    return ids;
}

class StartTest : public test::WebServiceFixture {
protected:
    StartTest() {
        service.add_account({.email = account_email, .password = account_password});
        service.install(server);
        events.install(server);
        testing_support::serve_initial_data(server, network_with_leftovers());

        point_at_stand_in(web_service(), server.port());
        WebServiceTestAccess::server_events_period(web_service()) = 30ms;
        ApiTestAccess::timer_events_period(*api) = 10ms;
        datacenter_counts = &seen.datacenter_counts;
    }

    ~StartTest() override {
        datacenter_counts = nullptr;
        api->stop();
    }

    WebService& web_service() const { return *api->get_web_service(); }

    Error start() { return run_coroutine(*context, api->start(options)); }

    void run_until(const std::function<bool()>& done) {
        context->restart();
        while (!done()) {
            ASSERT_NE(context->run_one_for(5s), 0U) << "nothing happened for five seconds";
        }
    }

    [[nodiscard]] std::size_t requests_to(std::string_view path) const {
        return server.requests_to(path).size();
    }

public:
    // Open to the arrangements of table-driven cases.
    LogCapture log;
    Seen seen;
    std::shared_ptr<API> api = std::make_shared<API>(context);
    StartupOptions options = options_for(seen);
    // Before the server, whose routes call them.
    LoginService service;
    ServerEventsService events;
    WebApiServer server{*context, pki().localhost()};
};

TEST_F(StartTest, AFullStartBuildsTheSessionAndStartsItsBackgroundWork) {
    const auto error = start();
    ASSERT_TRUE(error.succeeded()) << error.text();

    // The stand-in saw the key request, a login whose password decrypts, and the download.
    EXPECT_EQ(requests_to(LoginService::public_key_path), 1U);
    const auto logins = server.requests_to(LoginService::login_path);
    ASSERT_EQ(logins.size(), 1U);
    protocol::AuthRequest login;
    ASSERT_TRUE(login.ParseFromString(logins[0].body));
    EXPECT_EQ(testing_support::ServiceRsaKey::shared().decrypt(login.encrypted_password()), account_password);
    EXPECT_EQ(login.ping_rule_request().os(), protocol::OPERATING_SYSTEM_WINDOWS);
    EXPECT_EQ(requests_to(testing_support::initial_data_link), 1U);

    // Each function ran as often as the data asks.
    EXPECT_EQ(seen.public_keys, 1);
    EXPECT_EQ(seen.encrypted_passwords, 1);
    EXPECT_THAT(seen.logins, ElementsAre(account_email));
    EXPECT_THAT(seen.cities, ElementsAre("Frankfurt am Main DE 4", "Amsterdam NL 4"));
    EXPECT_THAT(log.texts('E'), Contains("Cannot get continent for ZZ"));
    EXPECT_THAT(seen.datacenter_counts, ElementsAre(2U));
    EXPECT_THAT(seen.datacenters, UnorderedElementsAre(1U, 2U));
    EXPECT_THAT(seen.datacenter_range_counts, ElementsAre(1U, 1U));
    EXPECT_THAT(seen.datacenter_maps, ElementsAre(2U));
    EXPECT_THAT(seen.ip_group_maps, ElementsAre(1U));
    EXPECT_THAT(seen.apps, ElementsAre(1U));
    EXPECT_EQ(seen.bridges, 2);
    EXPECT_EQ(seen.finals, 2);
    EXPECT_THAT(seen.community_servers, ElementsAre(1U, 1U));

    // The session holds what it built; the filtered final server is gone from the app.
    const auto map = api->get_nullable_network_map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->datacenters.size(), 2U);
    EXPECT_EQ(map->ip_groups.size(), 1U);
    ASSERT_EQ(map->community_servers.size(), 1U);
    EXPECT_EQ(map->community_servers.begin()->second->name, "Demo community server, renamed");
    const auto apps = api->get_nullable_apps();
    ASSERT_NE(apps, nullptr);
    const auto& app = *apps->at(AppID(1));
    EXPECT_THAT(final_ids(app.servers), ElementsAre(1, 2));
    EXPECT_THAT(final_ids(app.regions.at(0).servers), ElementsAre(1, 2));
    EXPECT_EQ(api->get_user_email(), account_email);
    EXPECT_EQ(api->get_user_continent(), 4);
    EXPECT_EQ(api->get_authentication_token(), service.last_token());
    EXPECT_EQ(api->get_start_progress().get().text, "Completed");
    EXPECT_EQ(api->get_start_progress().get().percent, 100);
    const auto location = api->get_ip_geolocation(boost::asio::ip::make_address_v4("45.10.21.7"));
    ASSERT_TRUE(std::holds_alternative<Geolocation>(location));
    EXPECT_EQ(std::get<Geolocation>(location).city, "Frankfurt am Main");

    // Later, the events poll asks with the session's token; the stop ends both loops quietly.
    run_until([&] { return events.received().size() >= 2; });
    EXPECT_EQ(events.received()[0].authentication_token, service.last_token());
    EXPECT_TRUE(ApiTestAccess::timer_loop_runs(*api));
    api->stop();
    run_until([&] { return !ApiTestAccess::timer_loop_runs(*api); });
    EXPECT_THAT(log.texts('E'), ElementsAre("Cannot get continent for ZZ"));
}

TEST_F(StartTest, ProgressSampledFromAnotherThreadNeverGoesBack) {
    // The download waits a little, so the sampler sees the session in the middle of it.
    auto slow = testing_support::gzip_reply(network_with_leftovers());
    slow.delay = 300ms;
    slow.framing = Reply::Framing::chunked;
    slow.chunk_size = 64;
    server.set_reply(std::string(testing_support::initial_data_link), std::move(slow));

    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    std::vector<StartProgress::Snapshot> samples;
    std::thread sampler([&] {
        std::unique_lock lock(mutex);
        for (;;) {
            samples.push_back(api->get_start_progress().get());
            if (finished) {
                return;
            }
            wake.wait_for(lock, 100ms);
        }
    });
    const auto error = start();
    {
        const std::lock_guard lock(mutex);
        finished = true;
    }
    wake.notify_one();
    sampler.join();

    ASSERT_TRUE(error.succeeded()) << error.text();
    ASSERT_GE(samples.size(), 2U);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        EXPECT_GE(samples[i].percent, samples[i - 1].percent) << samples[i].text;
    }
    EXPECT_EQ(samples.back().text, "Completed");
    EXPECT_EQ(samples.back().percent, 100);
    // Chunked: the length is never announced, so the download shows no byte counts.
    for (const auto& sample : samples) {
        if (sample.percent == 17) {
            EXPECT_EQ(sample.text, "Loading magic routes");
        }
        EXPECT_EQ(sample.text.find(" of "), std::string::npos) << sample.text;
    }
}

TEST_F(StartTest, AStoredEncryptedPasswordNeedsNoKey) {
    RsaPublicKey key(testing_support::ServiceRsaKey::shared().public_key_pem().data(),
                     testing_support::ServiceRsaKey::shared().public_key_pem().size());
    EncryptedPassword stored;
    ASSERT_TRUE(key.encrypt(account_password, stored.ciphertext).succeeded());
    options.credentials = stored;

    const auto error = start();
    ASSERT_TRUE(error.succeeded()) << error.text();
    EXPECT_EQ(requests_to(LoginService::public_key_path), 0U);
    EXPECT_EQ(seen.public_keys, 0);
    EXPECT_THAT(seen.logins, ElementsAre(account_email));
}

TEST_F(StartTest, AnAnswerWithoutAnEmailKeepsTheOneOfTheOptions) {
    service.add_account({.email = account_email, .password = account_password, .answer_with_email = false});
    ASSERT_TRUE(start().succeeded());
    EXPECT_THAT(seen.logins, ElementsAre(""));
    EXPECT_EQ(api->get_user_email(), account_email);
    // So the session can renew its login with the same options.
    const auto again = run_coroutine(*context, api->login_again(options));
    EXPECT_TRUE(again.succeeded()) << again.text();
}

TEST_F(StartTest, ATokenLoginTakesTheEmailFromTheAnswer) {
    ASSERT_TRUE(start().succeeded());
    const auto token = service.last_token();

    auto second = std::make_shared<API>(context);
    ApiTestAccess::timer_events_period(*second) = 10ms;
    point_at_stand_in(*second->get_web_service(), server.port());
    Seen other;
    auto token_options = options_for(other);
    token_options.email.clear();
    token_options.credentials = AuthenticationToken{token};
    const auto error = run_coroutine(*context, second->start(token_options));
    EXPECT_TRUE(error.succeeded()) << error.text();
    EXPECT_EQ(second->get_user_email(), account_email);
    second->stop();
}

TEST_F(StartTest, FailuresStopTheSessionWithTheirTexts) {
    const struct {
        const char* name;
        std::function<void(StartTest&)> arrange;
        const char* error;
        std::size_t downloads;
    } cases[] = {
        {"no e-mail", [](StartTest& t) { t.options.email.clear(); }, "E-mail is not specified.", 0},
        {"no key",
         [](StartTest& t) {
             t.server.queue_reply(std::string(LoginService::public_key_path), Reply::text("gone", 404));
         },
         "Received HTTP 404 instead of public key.", 0},
        {"wrong password", [](StartTest& t) { t.options.credentials = PlainPassword{"wrong"}; },
         "Authentication server returned bad HTTP code: 401", 0},
        {"stopped before the download", [](StartTest& t) { t.seen.stop_on_login = t.api.get(); },
         "Cannot download initial data: Stopped.", 0},
        {"no initial data",
         [](StartTest& t) {
             t.server.queue_reply(std::string(testing_support::initial_data_link),
                                  Reply::text("expired", 404));
         },
         "Initial data response is HTTP 404: expired", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = requests_to(testing_support::initial_data_link);
        api = std::make_shared<API>(context);
        point_at_stand_in(*api->get_web_service(), server.port());
        options = options_for(seen);
        seen = Seen();
        c.arrange(*this);

        EXPECT_EQ(start().text(), c.error);
        EXPECT_TRUE(api->get_stop_flag().is_stop_requested());
        EXPECT_EQ(api->get_nullable_network_map(), nullptr);
        EXPECT_EQ(requests_to(testing_support::initial_data_link) - before, c.downloads);
    }
    EXPECT_THAT(events.received(), IsEmpty());
}

// The stop of a session whose login request the service never answers ends the exchange there
// and then, not at the request's time-out, so the I/O thread is free for the program's join.
TEST_F(StartTest, AStopEndsALoginThatHangs) {
    server.set_reply(std::string(LoginService::login_path), Reply::of(Reply::Action::hang));
    std::optional<std::string> outcome;
    boost::asio::co_spawn(*context, api->start(options), [&](std::exception_ptr thrown, Error error) {
        outcome = thrown ? std::string("exception") : std::string(error.text());
    });
    run_until([&] { return requests_to(LoginService::login_path) == 1; });
    api->stop();
    run_until([&] { return outcome.has_value(); });
    EXPECT_EQ(*outcome, "Stopped. (on sending authentication request)");
    EXPECT_THAT(seen.logins, IsEmpty());
}

TEST_F(StartTest, ADownloadThatDoesNotInflateEndsTheStartWithTheDecompressorsReason) {
    server.queue_reply(std::string(testing_support::initial_data_link), Reply::text("not gzip at all"));
    const auto error = start();
    EXPECT_THAT(error.text(), ::testing::StartsWith("Cannot decompress initial data: "));
    EXPECT_GT(std::string_view(error.text()).size(),
              std::string_view("Cannot decompress initial data: ").size());
    EXPECT_TRUE(api->get_stop_flag().is_stop_requested());
    EXPECT_EQ(api->get_nullable_network_map(), nullptr);
    EXPECT_THAT(log.texts('E'), Contains(::testing::StartsWith("[Decompressor] Cannot decompress: ")));
}

} // namespace
} // namespace libquorvel
