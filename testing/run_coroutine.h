#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

#include <exception>
#include <optional>
#include <utility>

namespace testing_support {

// Runs the context until the coroutine has finished and returns its result; other work on the
// context (a server's connections) runs meanwhile and stays pending afterwards.
template <typename T>
T run_coroutine(boost::asio::io_context& context, boost::asio::awaitable<T> coroutine) {
    std::optional<T> result;
    std::exception_ptr failure;
    boost::asio::co_spawn(context, std::move(coroutine), [&](std::exception_ptr e, T value) {
        failure = e;
        result.emplace(std::move(value));
        context.stop();
    });
    context.restart();
    context.run();
    context.restart();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return std::move(*result);
}

inline void run_coroutine(boost::asio::io_context& context, boost::asio::awaitable<void> coroutine) {
    run_coroutine(context, [](boost::asio::awaitable<void> inner) -> boost::asio::awaitable<bool> {
        co_await std::move(inner);
        co_return true;
    }(std::move(coroutine)));
}

} // namespace testing_support
