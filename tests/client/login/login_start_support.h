#pragma once

#include "client/app/client_base.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/login_start.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/web_service.h"
#include "tests/client/apps/service_session.h"

#include <QSharedPointer>
#include <boost/asio/co_spawn.hpp>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace login_test {

// Waits for what a coroutine on the I/O thread reports; the bound only ends a broken run.
inline std::string wait_for(std::future<std::string>& outcome, const char* what) {
    if (outcome.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        throw std::runtime_error(std::string(what) + " did not end");
    }
    return outcome.get();
}

// The error text of an ended coroutine, or "thrown: <text>" when it ended by an exception.
inline std::string outcome_text(std::exception_ptr thrown, const libquorvel::Error& error) {
    if (!thrown) {
        return std::string(error.text());
    }
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& exception) {
        return std::string("thrown: ") + exception.what();
    } catch (...) {
        return "thrown: unknown exception";
    }
}

// One request through the web service, the stop flag held by the frame.
inline boost::asio::awaitable<libquorvel::Error>
send_request(std::shared_ptr<libquorvel::WebService> web_service,
             std::shared_ptr<libquorvel::HttpRequest> request, QUORVEL_HTTP_CODE& status, std::string& body,
             libquorvel::BorrowedStopFlag stop) {
    co_return co_await web_service->send_http_request(request, status, body, stop);
}

// A login start on the web-API stand-in with the login's own options and callbacks, on a client
// base of its own whose API is pointed at the stand-in.
class LoginStart {
public:
    LoginStart(const apps_test::ServiceStandIn& service, quorvel::LoginController* initiator,
               const quorvel::LoginController::UserPassword& credentials)
        : host(apps_test::running_client_base({"--ws", "127.0.0.1:" + std::to_string(service.port)})) {
        host->api()->get_web_service()->set_trusted_ca_file__threadsafe(service.ca_file());
        auto startup = std::make_shared<libquorvel::StartupOptions>();
        startup->email = service.email;
        startup->language = "en";
        startup->client_version = "2.0.0";
        startup->os_version = "Linux";
        if (!quorvel::LoginController::apply_credentials(*startup, credentials)) {
            throw std::runtime_error("No login method available");
        }
        context->initial_data = QSharedPointer<quorvel::InitialData>::create();
        context->initiator = initiator;
        quorvel::LoginController::install_start_callbacks(*startup, context.get());
        options = std::move(startup);
    }
    ~LoginStart() { host->join(); }
    LoginStart(const LoginStart&) = delete;
    LoginStart& operator=(const LoginStart&) = delete;

    // Runs the start to its end: its error text, empty on success.
    std::string run() {
        std::promise<std::string> outcome;
        auto ended = outcome.get_future();
        (void)host->dispatch_and_wait([&] {
            boost::asio::co_spawn(*host->io_context(),
                                  quorvel::run_login_start(host->api(), options, context),
                                  [&outcome](std::exception_ptr thrown, libquorvel::Error error) {
                                      outcome.set_value(outcome_text(thrown, error));
                                  });
        });
        return wait_for(ended, "The login start");
    }

    // Runs the coroutine that `make` returns on the I/O thread to its end: its error text, or
    // "thrown: <text>".
    template <typename Make>
    std::string run_on_io_thread(Make&& make) {
        std::promise<std::string> outcome;
        auto ended = outcome.get_future();
        (void)host->dispatch_and_wait([&] {
            boost::asio::co_spawn(*host->io_context(), make(*host->api()),
                                  [&outcome](std::exception_ptr thrown, libquorvel::Error error) {
                                      outcome.set_value(outcome_text(thrown, error));
                                  });
        });
        return wait_for(ended, "The coroutine");
    }

    // Scripts the stand-in's ping-for-games answer through its control route ("scenario=<name>"
    // or "status=<code>" with the body); the stand-in's status and answer as "<status> <body>".
    std::string script_ping_for_games(const std::string& query, std::string body = {}) {
        QUORVEL_HTTP_CODE status = 0;
        std::string answer;
        const std::string error = run_on_io_thread([&](libquorvel::API& api) {
            auto request = std::make_shared<libquorvel::HttpRequest>(
                libquorvel::HttpRequest::post, "/standin/ping_for_games_feature_data?" + query);
            request->body = std::move(body);
            return send_request(api.get_web_service(), std::move(request), status, answer,
                                api.get_stop_flag());
        });
        return error.empty() ? std::to_string(status) + " " + answer : error;
    }

    [[nodiscard]] quorvel::InitialData& initial_data() const { return *context->initial_data; }

    std::shared_ptr<quorvel::ClientBase> host;
    std::shared_ptr<const libquorvel::StartupOptions> options;
    std::shared_ptr<quorvel::LoginController::InitialDataWithThis> context =
        std::make_shared<quorvel::LoginController::InitialDataWithThis>();
};

} // namespace login_test
