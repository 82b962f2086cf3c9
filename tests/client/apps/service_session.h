#pragma once

#include "client/app/client_base.h"
#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/webservice/web_service.h"
#include "tests/client/app/command_line_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <boost/asio/co_spawn.hpp>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace apps_test {

// The web-API stand-in `quorvel-service` as a child process on loopback, with the account and
// port it printed.
class ServiceStandIn {
public:
    // `options`: more of the stand-in's command line.
    explicit ServiceStandIn(const QStringList& options = {}) {
        process.setProgram(QStringLiteral(QUORVEL_SERVICE_PROGRAM));
        process.setArguments(QStringList{"--data-dir", data_dir.path(), "--quiet"} + options);
        process.start();
        if (!process.waitForStarted()) {
            throw std::runtime_error("quorvel-service did not start");
        }
        static const QRegularExpression port_line(QStringLiteral("listening on port (\\d+)"));
        static const QRegularExpression account_line(QStringLiteral("account (\\S+), password (\\S+)"));
        QString printed;
        // The stand-in prints both lines at once when it is ready; the wait only bounds a broken start.
        while (!account_line.match(printed).hasMatch()) {
            if (!process.waitForReadyRead(30'000)) {
                throw std::runtime_error("quorvel-service printed no account: " + printed.toStdString());
            }
            printed += QString::fromUtf8(process.readAllStandardOutput());
        }
        // What followed the start lines in the same read.
        later_output = printed.mid(account_line.match(printed).capturedEnd());
        port = static_cast<std::uint16_t>(port_line.match(printed).captured(1).toUInt());
        const auto account = account_line.match(printed);
        email = account.captured(1).toStdString();
        password = account.captured(2).toStdString();
    }
    ~ServiceStandIn() {
        process.terminate();
        process.waitForFinished();
    }
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    [[nodiscard]] std::string ca_file() const {
        return data_dir.filePath(QStringLiteral("ca.pem")).toStdString();
    }

    // The lines the stand-in printed after its start, up to now, such as the reports of
    // "--print-events". Read here rather than by an event loop: the stand-in may have been
    // started before the application object.
    [[nodiscard]] QStringList printed_lines() {
        while (process.waitForReadyRead(0)) {
            later_output += QString::fromUtf8(process.readAllStandardOutput());
        }
        later_output += QString::fromUtf8(process.readAllStandardOutput());
        return later_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::uint16_t port = 0;
    std::string email;
    std::string password;

private:
    QTemporaryDir data_dir;
    QProcess process;
    QString later_output;
};

// A client base whose I/O thread runs and whose library session is not started.
inline std::shared_ptr<quorvel::ClientBase> running_client_base(const std::vector<std::string>& words = {}) {
    const auto options = client_test::command_line(words);
    auto host = std::make_shared<quorvel::ClientBase>();
    if (!host->init(*options)) {
        throw std::runtime_error("The client base did not start");
    }
    return host;
}

// A library session started on the stand-in, on a client base of its own. The test reaches the
// library's network map on the I/O thread to set the measurements it needs.
class LibrarySession {
public:
    explicit LibrarySession(const ServiceStandIn& service)
        : LibrarySession("127.0.0.1:" + std::to_string(service.port), service.ca_file(), service.email,
                         service.password) {}
    // On another web API: "ADDRESS:PORT", the CA its certificate is signed by and an account of it.
    LibrarySession(const std::string& web_api, const std::string& ca_file, const std::string& email,
                   const std::string& password)
        : host(running_client_base({"--ws", web_api})) {
        host->api()->get_web_service()->set_trusted_ca_file__threadsafe(ca_file);
        options.email = email;
        options.credentials = libquorvel::PlainPassword{password};
        options.language = "en";
        options.client_version = "2.0.0";
        options.os_version = "Linux";

        std::promise<std::string> outcome;
        auto started = outcome.get_future();
        (void)host->dispatch_and_wait([&] {
            boost::asio::co_spawn(*host->io_context(), host->api()->start(options),
                                  [&outcome](std::exception_ptr thrown, libquorvel::Error error) {
                                      outcome.set_value(thrown ? "exception" : std::string(error.text()));
                                  });
        });
        if (started.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            throw std::runtime_error("The library session did not start");
        }
        if (const auto failure = started.get(); !failure.empty()) {
            throw std::runtime_error("The library session failed to start: " + failure);
        }
    }
    ~LibrarySession() { host->join(); }
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;

    // Runs the job with the library's network map on the I/O thread.
    template <typename Job>
    void on_library_map(Job&& job) const {
        (void)host->dispatch_and_wait([&] { job(*host->api()->get_nullable_network_map()); });
    }

    // This computer's ping to the bridge over the default interface; no value clears it.
    void set_client_ping(std::int32_t bridge, std::optional<libquorvel::Ping> ipv4,
                         std::optional<libquorvel::Ping> ipv6) const {
        on_library_map([&](libquorvel::NetworkMap& map) {
            auto& pings = map.bridges.at(libquorvel::BridgeServerID(bridge))->pings;
            const libquorvel::NetworkInterfaceID default_interface(0);
            if (ipv4 || ipv6) {
                pings[default_interface] = libquorvel::DualStackPing{ipv4, ipv6};
            } else {
                pings.erase(default_interface);
            }
        });
    }

    // The service's measured ping between two bridges, as the remote pings hold it.
    void set_bridge_to_bridge_ping(std::int32_t from, std::int32_t to, libquorvel::Ping ping) const {
        on_library_map([&](libquorvel::NetworkMap& map) {
            auto table = map.remote_pings->bridge_to_bridge.write();
            (*table)[libquorvel::BridgeServerID(from)][libquorvel::BridgeServerID(to)] = ping;
        });
    }

    // Whether the library takes the app for a game (the stand-in's app is not one); only games
    // get two-bridge routes.
    void set_app_is_game(std::uint32_t app, bool is_game) const {
        (void)host->dispatch_and_wait(
            [&] { host->api()->get_nullable_apps()->at(libquorvel::AppID(app))->is_game = is_game; });
    }

    // A copy of the first app record the library delivered (the library hands its records only to
    // a started session), for tests that need a real record with flags of their own; null if none.
    [[nodiscard]] std::shared_ptr<libquorvel::App> first_delivered_app() const {
        std::shared_ptr<libquorvel::App> copy;
        (void)host->dispatch_and_wait([&] {
            const auto apps = host->api()->get_nullable_apps();
            if (apps && !apps->empty()) {
                copy = std::make_shared<libquorvel::App>(*apps->begin()->second);
            }
        });
        return copy;
    }

    std::shared_ptr<quorvel::ClientBase> host;

private:
    // Read by the library while it starts.
    libquorvel::StartupOptions options;
};

// The stand-in, a library session logged in to it and the first app record it delivered: where the
// tests of objects built on one real app record start. Members go in this order so the session
// ends before its service.
struct DeliveredAppSession {
    ServiceStandIn service;
    LibrarySession session{service};
    std::shared_ptr<const libquorvel::App> app = session.first_delivered_app();
};

} // namespace apps_test
