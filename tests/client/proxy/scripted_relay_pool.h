#pragma once

#include "client/proxy/local_server.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace proxy_test {

// A relay pool without relays that records what the local server asks of it and, as the
// library's pool does, reports its close to the current server once. In echo mode it hands
// every payload and FIN back to the server on the I/O context, as relays with an echo server
// behind them would.
class ScriptedRelayPool final : public InertRelayPool {
public:
    explicit ScriptedRelayPool(std::uint32_t pool_id, boost::asio::io_context* echo_context = nullptr)
        : InertRelayPool(pool_id)
        , echo_context(echo_context) {}

    int start(const void* initial_data, std::size_t length) override {
        ++starts;
        if (initial_data != nullptr) {
            initial_payload.assign(static_cast<const char*>(initial_data), length);
        }
        return start_result;
    }
    int send_payload(const void* data, std::size_t length) override {
        if (holds_open == 0) {
            ++sent_unheld;
        }
        if (keep_upstream) {
            upstream.append(static_cast<const char*>(data), length);
        }
        upstream_bytes += length;
        if (echo_inline) {
            if (const auto server = quorvel::LocalServer::current()) {
                server->on_payload_received(id(), static_cast<const char*>(data), length);
            }
        } else if (echo_context) {
            boost::asio::post(*echo_context,
                              [id = id(), text = std::string(static_cast<const char*>(data), length)] {
                                  if (const auto server = quorvel::LocalServer::current()) {
                                      server->on_payload_received(id, text.data(), text.size());
                                  }
                              });
        }
        return send_result;
    }
    void send_tcp_fin() override {
        ++fins;
        if (echo_context) {
            boost::asio::post(*echo_context, [id = id()] {
                if (const auto server = quorvel::LocalServer::current()) {
                    server->on_tcp_fin_received(id);
                }
            });
        }
    }
    void hold_sends() override {
        if (holds_open++ == 0) {
            ++holds;
        }
    }
    void release_sends() override { --holds_open; }
    void send_tcp_rst() override { ++rsts; }
    void suspend_downstream(std::uint64_t queued_packets) override { suspends.push_back(queued_packets); }
    void close(std::string_view reason) override {
        close_reasons.emplace_back(reason);
        if (closed) {
            return;
        }
        closed = true;
        if (const auto server = quorvel::LocalServer::current()) {
            server->on_connection_close_initiated(id());
            server->on_connection_closed(id());
        }
    }

    int start_result = 0;
    int send_result = 0;
    bool keep_upstream = true;
    // Echoes each payload before send_payload returns, without a copy of its own: only the
    // server's work is left to measure.
    bool echo_inline = false;
    int starts = 0;
    std::string initial_payload;
    std::string upstream;
    std::uint64_t upstream_bytes = 0;
    // Outermost holds of the sends, holds not yet released, and payloads sent while none was.
    int holds = 0;
    int holds_open = 0;
    std::size_t sent_unheld = 0;
    int fins = 0;
    int rsts = 0;
    std::vector<std::uint64_t> suspends;
    std::vector<std::string> close_reasons;
    bool closed = false;

private:
    boost::asio::io_context* echo_context;
};

// The pool factory the local-server tests give the server: scripted pools numbered from 100, a
// refusal, or a result without a pool.
struct ScriptedPoolFactory {
    enum class Kind { pool, refuse, nothing };

    // `context` is where echoing pools answer.
    std::variant<libquorvel::Error, std::shared_ptr<quorvel::RelayPool>>
    create(boost::asio::io_context& context) {
        if (kind == Kind::refuse) {
            return libquorvel::Error("No final server fits the connection");
        }
        if (kind == Kind::nothing) {
            return std::shared_ptr<quorvel::RelayPool>();
        }
        auto pool = std::make_shared<ScriptedRelayPool>(static_cast<std::uint32_t>(100 + pools.size()),
                                                        echo ? &context : nullptr);
        pool->start_result = start_result;
        pool->send_result = send_result;
        pools.push_back(pool);
        return pool;
    }

    Kind kind = Kind::pool;
    int start_result = 0;
    int send_result = 0;
    bool echo = false;
    std::vector<std::shared_ptr<ScriptedRelayPool>> pools;
};

// Runs `context` on this thread until `done` holds; false once `limit` has passed.
inline bool pump_until(boost::asio::io_context& context, const std::function<bool()>& done,
                       std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        context.restart();
        context.poll();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace proxy_test
