#pragma once

#include <boost/asio/thread_pool.hpp>

#include <memory>

namespace libquorvel {

// The network map's pool of one low-priority thread for unpacking downloaded remote pings.
// Its jobs hold the pool (and the map that owns it), so the last reference may be dropped on the
// pool's own thread; the pool then ends on a thread of its own instead of joining itself.
[[nodiscard]] std::shared_ptr<boost::asio::thread_pool> make_unpack_pool();

} // namespace libquorvel
