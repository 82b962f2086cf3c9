#pragma once

#include <boost/asio/any_io_executor.hpp>

namespace quorvel {

// The executor on which the client's pingers complete their system I/O: one I/O context run by
// a thread of the ping layer's own, started on the first call and stopped when the process
// ends. Its handlers never touch Qt objects; results reach them through post_to_gui_thread.
[[nodiscard]] boost::asio::any_io_executor ping_executor();

} // namespace quorvel
