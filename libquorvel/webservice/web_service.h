#pragma once

#include "libquorvel/api/export.h"

#include <boost/asio/io_context.hpp>

#include <memory>

namespace libquorvel {

// The client of the service's web API. This is the part the session object needs so far:
// construction on the library's I/O context and stopping the server-events poll.
class QUORVEL_API WebService : public std::enable_shared_from_this<WebService> {
public:
    explicit WebService(std::shared_ptr<boost::asio::io_context> io_context);

    // Ends the server-events poll; without a running poll it does nothing. Never throws.
    void stop_get_server_events() noexcept;

    [[nodiscard]] const std::shared_ptr<boost::asio::io_context>& get_io_context() const noexcept { return io_context; }

private:
    std::shared_ptr<boost::asio::io_context> io_context;
};

} // namespace libquorvel
