#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/web_service_endpoint.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/container/small_vector.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace libquorvel {

class API;
class HttpsConnection;
template <typename Timer>
struct WithIoContext;

using WebServiceEndpoints = boost::container::small_vector<std::shared_ptr<WebServiceEndpoint>, 4>;
using PingedWebServices = boost::container::small_vector<PingedWebService, 5>;

// The status of an answer the service accepted and filled.
inline constexpr QUORVEL_HTTP_CODE http_ok = 200;

// The library's client of the service's web API: the endpoint list, the measurements that pick
// the fastest endpoint, and the requests, which share one kept TLS connection.
class QUORVEL_API WebService : public std::enable_shared_from_this<WebService> {
public:
    explicit WebService(const std::shared_ptr<boost::asio::io_context>& context);
    ~WebService();

    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // A copy of the list; the records themselves are shared.
    [[nodiscard]] WebServiceEndpoints get_endpoints__threadsafe() const;
    // Replaces the list with `count` new endpoints (no ping yet); 0 leaves it empty.
    void set_endpoints__threadsafe(const char* const* hosts, const std::uint16_t* ports, std::size_t count);

    // Pings every endpoint at once on a private I/O context run on the calling thread, stores each
    // successful measurement in its record and returns the endpoints fastest first. Blocks until
    // every ping has ended; throws only when the private context fails.
    [[nodiscard]] WebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe();

    // Sends the request over the kept connection, or over the fastest endpoint's when there is
    // none; a failed send is retried once over a new connection. Any status is a success: the
    // caller reads `status`. Must be awaited on the WebService's I/O context.
    boost::asio::awaitable<Error> send_http_request(const std::shared_ptr<HttpRequest>& request,
                                                    QUORVEL_HTTP_CODE& status, std::string& body,
                                                    const BorrowedStopFlag& stop);

    // The trusted certificates for every TLS connection of the library: a PEM file of CA
    // certificates, or empty (the default) for the system's store. Verification itself is never
    // switched off. Takes effect for connections opened afterwards.
    void set_trusted_ca_file__threadsafe(std::string path);
    [[nodiscard]] std::string get_trusted_ca_file__threadsafe() const;

    // The longest a request may take from its start to the last byte of its response, both
    // attempts together; default_exchange_time_limit (5 minutes) unless set. Each network step
    // keeps its own time-out within it. Takes effect for requests started afterwards.
    void set_exchange_time_limit__threadsafe(std::chrono::seconds limit) noexcept {
        exchange_time_limit.store(limit.count());
    }
    [[nodiscard]] std::chrono::seconds get_exchange_time_limit__threadsafe() const noexcept {
        return std::chrono::seconds(exchange_time_limit.load());
    }

    // Ends every exchange under way at once, its connection closed; each fails with "Stopped."
    // when its stop flag is set, as the session's stop sets it first. I/O thread; never throws.
    void cancel_requests() noexcept;

    // Starts polling the service for the session's events (authentication or password expired,
    // alerts) every period, the first request one period from now; they reach the program
    // through the quorvel_webservice_on_* variables. Fails when stopped or when a poll runs.
    Error start_get_server_events(const std::shared_ptr<API>& api, const BorrowedStopFlag& stop);
    // Ends the server-events poll; without a running poll it does nothing. Never throws.
    void stop_get_server_events() noexcept;

    // The newest alert received or marked as read; the next events request asks for later ones.
    void set_last_alert_timestamp__threadsafe(std::int64_t created_at) noexcept {
        last_alert_timestamp.store(created_at);
    }
    [[nodiscard]] std::int64_t get_last_alert_timestamp__threadsafe() const noexcept {
        return last_alert_timestamp.load();
    }

    [[nodiscard]] const std::shared_ptr<boost::asio::io_context>& get_io_context() const noexcept {
        return context;
    }

    // Called on the I/O thread by each race that opens a connection, with every endpoint fastest
    // first; not called when no endpoint answered.
    std::function<void(const PingedWebServices&)> on_webservices_pinged;

private:
    static boost::asio::awaitable<Error> send_with_retry(std::shared_ptr<WebService> self,
                                                         std::shared_ptr<const HttpRequest> request,
                                                         QUORVEL_HTTP_CODE& status, std::string& body,
                                                         BorrowedStopFlag stop);

    using ServerEventsTimer = WithIoContext<boost::asio::steady_timer>;

    static boost::asio::awaitable<void> server_events_loop(std::shared_ptr<API> api,
                                                           std::shared_ptr<WebService> self,
                                                           std::shared_ptr<ServerEventsTimer> timer,
                                                           BorrowedStopFlag stop);
    // One events request and the handling of its answer.
    boost::asio::awaitable<Error> get_server_events(API& api, const BorrowedStopFlag& stop);

    // The race: pings every endpoint over a new connection and keeps the fastest one open.
    boost::asio::awaitable<std::variant<Error, std::shared_ptr<HttpsConnection>>>
    connect(QUORVEL_SECONDS timeout, const BorrowedStopFlag& stop);

    std::shared_ptr<boost::asio::io_context> context;
    // Registers a connection of this client's own context, so that cancel_requests reaches it.
    void track(const std::shared_ptr<HttpsConnection>& connection);

    std::shared_ptr<HttpsConnection> kept_connection;
    // Every connection opened on the context that may still be under way.
    std::vector<std::weak_ptr<HttpsConnection>> open_connections;
    std::shared_ptr<HttpRequest> pong_request;
    mutable std::mutex endpoints_mutex;
    WebServiceEndpoints endpoints;
    mutable std::mutex trust_mutex;
    std::string trusted_ca_file;
    std::atomic<std::int64_t> last_alert_timestamp{0};
    // Seconds.
    std::atomic<std::int64_t> exchange_time_limit{default_exchange_time_limit.count()};
    std::weak_ptr<ServerEventsTimer> server_events_timer;
    // Tests shorten it.
    std::chrono::steady_clock::duration server_events_period = std::chrono::seconds(600);

    friend class WebServiceTestAccess;
};

} // namespace libquorvel
