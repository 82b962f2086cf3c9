/*
 * Keeps the remote ping tables fresh by downloading them again once they are too old. The age
 * check starts a coroutine on io_context that fetches the body, a job in unpack_pool decompresses
 * and parses it, and the finished tables are posted back to io_context, where apply_remote_pings
 * installs them and tells the listener. A failed download or an unreadable body is logged and
 * leaves the current tables in use.
 */
#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/unpack_pool.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/webservice/decompressor.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/web_service.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>

#include <climits>
#include <exception>
#include <stdexcept>
#include <string>
#include <variant>

namespace libquorvel {
namespace {

// 180 seconds in nanoseconds, the unit of now_ns and last_remote_pings_update.
constexpr std::int64_t remote_pings_max_age_ns = 180'000'000'000;
constexpr const char* remote_pings_target = "/e968b36d-df26-4f9f-bab0-54317b6389a6?version=3";

} // namespace

// The bytes never touch the I/O thread, and the tables are complete before the I/O thread sees
// them.
void NetworkMap::unpack_remote_pings(const std::shared_ptr<NetworkMap>& map, const std::string& body,
                                     const BorrowedStopFlag& stop) {
    try {
        log_debug("[NetworkMap] Decompress remote pings...");
        auto inflated = Decompressor::decompress_or_error(
            BufferView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()),
            InflateLimits{max_inflated_size, stop});
        if (const Error* error = std::get_if<Error>(&inflated)) {
            log_error("[WebService] Cannot decompress remote pings: {}", error->text());
            return;
        }
        const std::string plain = std::move(std::get<std::string>(inflated));
        log_debug("[NetworkMap] Deserialize remote pings...");
        // ParseFromArray takes its length as an int, so a larger size would not survive the cast.
        // The exception ends in the handler below as a log line.
        if (plain.size() > static_cast<std::size_t>(INT_MAX)) {
            throw std::overflow_error("bad numeric conversion: positive overflow");
        }
        Quorvel_WebService_Protocol_L2::RemotePings3 message;
        if (!message.ParseFromArray(plain.data(), static_cast<int>(plain.size()))) {
            log_error("[NetworkMap] Cannot parse protobuf message.");
            return;
        }
        auto tables = std::make_shared<RemotePings>(message);
        boost::asio::post(*map->io_context,
                          [map, tables = std::move(tables)] { map->apply_remote_pings(tables); });
    } catch (const std::exception& e) {
        log_error("[NetworkMap] Cannot apply remote pings due to exception: {}", e.what());
    }
}

void NetworkMap::async_update_remote_pings_if_obsolete(std::int64_t now_ns,
                                                       const BorrowedStopFlag& stop_flag) {
    // An age of 179 seconds returns here; exactly 180 starts a download. now_ns must come from the
    // same steady clock that apply_remote_pings reads, or the difference means nothing.
    if (now_ns - last_remote_pings_update < remote_pings_max_age_ns) {
        return;
    }
    auto self = shared_from_this();
    boost::asio::co_spawn(
        *io_context, download_remote_pings(std::move(self), stop_flag),
        CoroutineExceptionLogger{"[NetworkMap] Cannot update remote pings due to exception: "});
    // Set at the start, so that a failed download is retried only after the full period.
    last_remote_pings_update = now_ns;
}

// Takes the map and the stop flag by value, so that the coroutine frame holds both across the
// co_await, after the caller has returned.
boost::asio::awaitable<void> NetworkMap::download_remote_pings(std::shared_ptr<NetworkMap> self,
                                                               BorrowedStopFlag stop_flag) {
    const auto request = std::make_shared<HttpRequest>(HttpRequest::get, remote_pings_target);
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    const Error error = co_await self->web_service->send_http_request(request, status, body, stop_flag);
    if (error.failed()) {
        log_error("[NetworkMap] Cannot send request to update remote pings: {}", error.text());
        co_return;
    }
    if (status != 200) {
        log_error("[NetworkMap] Received HTTP {} instead of remote pings", status);
        co_return;
    }
    // The pool is made when the first body arrives and then reused for later ones.
    if (!self->unpack_pool) {
        self->unpack_pool = make_unpack_pool();
    }
    // The job holds the pool and the map, so either may outlive the other's last other owner.
    self->unpack_pool->post([self, pool = self->unpack_pool, body = std::move(body), stop_flag] {
        unpack_remote_pings(self, body, stop_flag);
    });
}

void NetworkMap::apply_remote_pings(const std::shared_ptr<RemotePings>& tables) {
    // Swaps the pointer and leaves the old tables untouched, so a route query that copied it
    // earlier finishes on the set it began with.
    remote_pings = tables;
    // Moves the stamp from the start of the download to its end. Started at 0 seconds and applied
    // at 5, the tables are due again at 185.
    last_remote_pings_update = clock.steady_now_ns();
    print_remote_pings("Applied remote pings");
    if (on_remote_pings_updated) {
        on_remote_pings_updated(tables);
    }
}

} // namespace libquorvel
