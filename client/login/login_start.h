#pragma once

#include "client/login/login_controller.h"
#include "libquorvel/api/error.h"

#include <boost/asio/awaitable.hpp>

#include <memory>

namespace libquorvel {
class API;
struct StartupOptions;
} // namespace libquorvel

namespace quorvel {

// The start of a login, on the API's I/O context: the library's start with the options, then,
// when it succeeded, the ping-for-games data into the context's record. An empty error is
// success; an exception of either step becomes the error "<its text> (exception)". The frame
// holds the API, the options and the context until it ends.
[[nodiscard]] boost::asio::awaitable<libquorvel::Error>
run_login_start(std::shared_ptr<libquorvel::API> api,
                std::shared_ptr<const libquorvel::StartupOptions> options,
                std::shared_ptr<LoginController::InitialDataWithThis> context);

} // namespace quorvel
