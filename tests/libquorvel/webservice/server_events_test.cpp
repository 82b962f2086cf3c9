// The server-events poll against the web-API stand-in, with a short period.

#include "libquorvel/api/api.h"
#include "libquorvel/webservice/server_events.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/log_capture.h"
#include "testing/server_events_service.h"
#include "testing/webapi_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/webservice/web_service_test_access.h"
#include "webservice_fixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace libquorvel::test {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testing_support::LogCapture;
using testing_support::Reply;
using testing_support::ServerEventsService;
using testing_support::WebApiServer;
using Events = ServerEventsService::Events;
using clock = std::chrono::steady_clock;

// Short enough for a test to sit through several polls. The tests use it only as a lower bound
// between requests, so a slow machine does not make them fail.
constexpr auto period = 50ms;
constexpr const char* token = "session-token-1";

// What the program's handlers saw, in order: "authentication", "password" or "alert <time> <text>".
std::vector<std::string> delivered;

// The handlers are plain functions without a context argument, so they can report only through the
// namespace-level list.
void on_authentication_expired() {
    delivered.emplace_back("authentication");
}
void on_password_expired() {
    delivered.emplace_back("password");
}
void on_alert(std::int64_t created_at, const char* content, std::uint64_t length) {
    // Handlers get the length and also a terminating zero right behind the text, so the content
    // can be used as a C string.
    EXPECT_EQ(content[length], '\0');
    delivered.push_back("alert " + std::to_string(created_at) + " " + std::string(content, length));
}

class ServerEventsTest : public WebServiceFixture {
protected:
    ServerEventsTest() {
        events.install(server);
        point_at_stand_in(web_service(), server.port());
        WebServiceTestAccess::server_events_period(web_service()) = period;
        ApiTestAccess::authentication_token(*api) = token;

        // The list and the handler pointers outlive a single test, so both are set afresh here.
        delivered.clear();
        quorvel_webservice_on_authentication_expired = on_authentication_expired;
        quorvel_webservice_on_password_expired = on_password_expired;
        quorvel_webservice_on_alert_received = on_alert;
    }

    // The poll is stopped before the handlers are taken away, and the pointers are cleared so that
    // later tests do not inherit them.
    ~ServerEventsTest() override {
        api->stop();
        quorvel_webservice_on_authentication_expired = nullptr;
        quorvel_webservice_on_password_expired = nullptr;
        quorvel_webservice_on_alert_received = nullptr;
    }

    WebService& web_service() const { return *api->get_web_service(); }

    Error start() { return web_service().start_get_server_events(api, api->get_stop_flag()); }

    // Runs the shared context until the condition holds; fails after five idle seconds.
    void run_until(const std::function<bool()>& done) {
        // A context that was stopped or ran out of work returns at once from its run functions
        // until it is restarted.
        context->restart();
        while (!done()) {
            // Runs at most one handler per round, so the condition is checked after each. Zero
            // means that none ran within the time. ASSERT leaves only this function, not the test
            // that called it.
            ASSERT_NE(context->run_one_for(5s), 0U) << "nothing happened for five seconds";
        }
    }

    // Counts requests that arrived, not answers that were handled. To check the effect of answer
    // n, a test waits for request n + 1, which the poll sends only after dealing with answer n.
    void run_until_requests(std::size_t count) {
        run_until([&] { return events.received().size() >= count; });
    }

    // Returns a copy made under the lock, since the server's callback appends to the list.
    [[nodiscard]] std::vector<clock::time_point> request_times() const {
        const std::lock_guard lock(times_mutex);
        return times;
    }

    std::shared_ptr<API> api = std::make_shared<API>(context);
    LogCapture log;
    ServerEventsService events;
    mutable std::mutex times_mutex;
    std::vector<clock::time_point> times;
    // Declared last and so destroyed first: its callback uses the mutex and the list above, which
    // must still exist while the server does.
    WebApiServer server{*context, pki().localhost(),
                        WebApiServer::Options{.on_request = [this](const auto& request) {
                            if (request.target == ServerEventsService::path) {
                                const std::lock_guard lock(times_mutex);
                                times.push_back(clock::now());
                            }
                        }}};
};

TEST_F(ServerEventsTest, FirstRequestComesOnePeriodAfterTheStartThenOneEveryPeriod) {
    const auto started = clock::now();
    ASSERT_TRUE(start().succeeded());
    // Runs only what is ready now, without waiting for the timer, so a request sent directly at
    // the start would show up.
    context->poll();
    EXPECT_THAT(events.received(), IsEmpty());

    run_until_requests(3);
    const auto at = request_times();
    ASSERT_GE(at.size(), 3U);
    // The start time was taken before start(), so any delay in between can only lengthen the
    // measured gap.
    EXPECT_GE(at[0] - started, period);
    EXPECT_GE(at[1] - at[0], period);
    EXPECT_GE(at[2] - at[1], period);
    const auto received = events.received();
    EXPECT_EQ(received[0].authentication_token, token);
    EXPECT_FALSE(received[0].last_received_alert_timestamp);
    EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(ServerEventsTest, AlertsAreDeliveredInOrderAndTheNextRequestAsksForLaterOnes) {
    events.queue(Events{.alert_content = "first", .alert_created_at = 1700000000});
    events.queue(Events{.alert_content = "second", .alert_created_at = 1700000100});
    ASSERT_TRUE(start().succeeded());

    // The effect of an alert shows one request later: the second request carries the time of the
    // first alert, and the third that of the second.
    run_until_requests(3);
    EXPECT_THAT(delivered, ElementsAre("alert 1700000000 first", "alert 1700000100 second"));
    const auto received = events.received();
    EXPECT_FALSE(received[0].last_received_alert_timestamp);
    EXPECT_EQ(received[1].last_received_alert_timestamp, 1700000000);
    EXPECT_EQ(received[2].last_received_alert_timestamp, 1700000100);
    EXPECT_THAT(log.texts('D'), Contains("[WebService] Received alert with timestamp 1700000100"));

    // The program marks what it showed; 0 means none, and the field is left out again.
    EXPECT_TRUE(quorvel_webservice_mark_alert_as_read(api.get(), 0).succeeded());
    // The count so far is also the index of the next request, the first one sent after the mark
    // was reset.
    const auto before = events.received().size();
    run_until_requests(before + 1);
    EXPECT_FALSE(events.received()[before].last_received_alert_timestamp);
}

TEST_F(ServerEventsTest, EventsOfOneAnswerAreDeliveredInTheirFixedOrder) {
    events.queue(Events{.authentication_expired = true,
                        .password_expired = true,
                        .alert_content = "renew your plan",
                        .alert_created_at = 42});
    ASSERT_TRUE(start().succeeded());

    run_until_requests(2);
    EXPECT_THAT(delivered, ElementsAre("authentication", "password", "alert 42 renew your plan"));
    EXPECT_THAT(log.texts('D'), Contains("[WebService] Server notified that the authentication has expired"));
    EXPECT_THAT(log.texts('D'), Contains("[WebService] Server notified that the password has expired"));
}

TEST_F(ServerEventsTest, AnIllFormedAlertIsLoggedAndNotDelivered) {
    // One alert with a time but no text, one with a text but no time, and one with neither.
    const Events ill_formed[] = {
        {.alert_content = "", .alert_created_at = 7},
        {.alert_content = "no time"},
        {.alert = true},
    };
    for (const auto& answer : ill_formed) {
        events.queue(answer);
    }
    // A known starting value makes a wrong update visible: if the first answer were stored, later
    // requests would carry 7 instead of 5.
    web_service().set_last_alert_timestamp__threadsafe(5);
    ASSERT_TRUE(start().succeeded());

    run_until_requests(std::size(ill_formed) + 1);
    EXPECT_THAT(delivered, IsEmpty());
    const auto errors = log.texts('E');
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "[WebService] Received alert is ill-formed"),
              static_cast<std::ptrdiff_t>(std::size(ill_formed)));
    for (const auto& request : events.received()) {
        EXPECT_EQ(request.last_received_alert_timestamp, 5);
    }
}

TEST_F(ServerEventsTest, AnAlertErrorIsLoggedWhenNoAlertCame) {
    events.queue(Events{.alert_error = "alerts are down"});
    // Holds an alert and an error at once. The alert is delivered and the error is not logged.
    events.queue(Events{.alert_content = "hello", .alert_created_at = 9, .alert_error = "ignored"});
    ASSERT_TRUE(start().succeeded());

    run_until_requests(3);
    EXPECT_THAT(log.texts('E'), Contains("[WebService] Cannot receive alert: alerts are down"));
    EXPECT_THAT(log.texts('E'), Not(Contains("[WebService] Cannot receive alert: ignored")));
    EXPECT_THAT(delivered, ElementsAre("alert 9 hello"));
}

// The service's text must not forge lines of the log: line breaks, terminal escapes and the
// rest of the control characters come out escaped, on the one line of the error.
TEST_F(ServerEventsTest, AnAlertErrorCannotForgeLogLines) {
    // Contains real control characters: carriage return, line feed, escape and bell. The log has
    // to show them as visible backslash sequences, hence the doubled backslashes in the expected
    // text.
    events.queue(Events{.alert_error = "down\r\n00:00:01.000 [I] forged\x1b[2K\x07"});
    ASSERT_TRUE(start().succeeded());

    run_until_requests(2);
    EXPECT_THAT(
        log.texts('E'),
        Contains("[WebService] Cannot receive alert: down\\r\\n00:00:01.000 [I] forged\\x1b[2K\\x07"));
    for (const auto& line : log.texts('E')) {
        EXPECT_EQ(line.find_first_of("\r\n\x1b\x07"), std::string::npos) << line;
    }
}

TEST_F(ServerEventsTest, NullHandlersOnlyLogTheEvents) {
    // The password handler stays set, but this answer does not report an expired password.
    quorvel_webservice_on_authentication_expired = nullptr;
    quorvel_webservice_on_alert_received = nullptr;
    events.queue(Events{.authentication_expired = true, .alert_content = "x", .alert_created_at = 3});
    ASSERT_TRUE(start().succeeded());

    run_until_requests(2);
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_THAT(log.texts('D'), Contains("[WebService] Received alert with timestamp 3"));
    // Delivered or not, a well-formed alert is not asked for again.
    EXPECT_EQ(events.received()[1].last_received_alert_timestamp, 3);
}

TEST_F(ServerEventsTest, FailedExchangesAreLoggedAndThePollGoesOn) {
    // Two different failures in a row, a status other than success and a body that cannot be
    // parsed, then a good answer. The alert arrives only if neither failure ended the poll, and
    // the fourth request shows that its answer was handled.
    events.queue(Reply::text("busy", 503));
    events.queue(Reply::text("\xff\xff\xff"));
    events.queue(Events{.alert_content = "after the outage", .alert_created_at = 11});
    ASSERT_TRUE(start().succeeded());

    run_until_requests(4);
    const auto errors = log.texts('E');
    EXPECT_THAT(errors, Contains("[WebService] Cannot get server events: Received response HTTP 503"));
    EXPECT_THAT(errors, Contains(::testing::StartsWith("[WebService] Cannot get server events: Cannot parse "
                                                       "response: ")));
    EXPECT_THAT(delivered, ElementsAre("alert 11 after the outage"));
}

TEST_F(ServerEventsTest, ASecondStartIsRefusedAndLeavesTheRunningPollAlone) {
    ASSERT_TRUE(start().succeeded());
    EXPECT_EQ(start().text(), "Attempt to overwrite existing timer.");
    run_until_requests(2);
    // One poll only: its requests keep the period.
    const auto at = request_times();
    // A second poll, started right after the first, would have put two requests much closer
    // together than one period.
    EXPECT_GE(at[1] - at[0], period);
}

TEST_F(ServerEventsTest, StopEndsThePollSilentlyAndAllowsANewOne) {
    // Without a running poll, stopping does nothing.
    web_service().stop_get_server_events();

    ASSERT_TRUE(start().succeeded());
    run_until_requests(1);
    api->stop();
    // Lets the handlers left over from the stopped poll run, so that an error logged by them would
    // be caught by the next check.
    context->restart();
    context->poll();
    EXPECT_THAT(log.texts('E'), IsEmpty());
    // The flag of the API stays raised, so a start that borrows it is refused.
    EXPECT_EQ(start().text(), "Stopped.");

    // A fresh stop flag: the stopped poll left no timer behind.
    const Stop fresh;
    EXPECT_TRUE(web_service().start_get_server_events(api, fresh.borrow()).succeeded());
    const auto before = events.received().size();
    run_until_requests(before + 1);
    // The poll only borrows this flag, so it is told to end while the flag still exists.
    fresh.raise();
    web_service().stop_get_server_events();
}

// Needs neither server nor running context, because marking only stores the time for a later
// request. A null session comes back as an error.
TEST(MarkAlertAsRead, StoresTheTimeAndRefusesANullSession) {
    const auto context = std::make_shared<boost::asio::io_context>();
    const auto api = std::make_shared<API>(context);
    EXPECT_TRUE(quorvel_webservice_mark_alert_as_read(api.get(), 1234).succeeded());
    EXPECT_EQ(api->get_web_service()->get_last_alert_timestamp__threadsafe(), 1234);
    EXPECT_EQ(quorvel_webservice_mark_alert_as_read(nullptr, 1).text(), "API is not defined.");
}

} // namespace
} // namespace libquorvel::test
