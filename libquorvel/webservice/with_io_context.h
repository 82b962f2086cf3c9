#pragma once

#include <boost/asio/io_context.hpp>

#include <memory>
#include <utility>

namespace libquorvel {

// A timer that keeps the I/O context it runs on alive, so a loop that outlives its owner's
// reference to the context still has one to wait on.
template <typename Timer>
struct WithIoContext {
    explicit WithIoContext(std::shared_ptr<boost::asio::io_context> io_context)
        : context(std::move(io_context))
        , timer(*context) {}

    std::shared_ptr<boost::asio::io_context> context;
    Timer timer;
};

} // namespace libquorvel
