#include "client/login/login_start.h"

#include "client/login/ping_for_games.h"
#include "libquorvel/api/api.h"

#include <exception>
#include <string>
#include <utility>

namespace quorvel {

boost::asio::awaitable<libquorvel::Error>
run_login_start(std::shared_ptr<libquorvel::API> api,
                std::shared_ptr<const libquorvel::StartupOptions> options,
                std::shared_ptr<LoginController::InitialDataWithThis> context) {
    std::string thrown;
    try {
        if (auto error = co_await api->start(*options); error.failed()) {
            co_return std::move(error);
        }
        co_return co_await fetch_ping_for_games_data(*api, context->initial_data.get());
    } catch (const std::exception& error) {
        thrown = error.what();
    } catch (...) {
        thrown = "unknown exception";
    }
    co_return libquorvel::make_error("{} (exception)", thrown);
}

} // namespace quorvel
