#include "testing/stream_writer.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>

namespace testing_support {

void StreamWriter::write(std::vector<std::uint8_t> bytes) {
    queue.push_back(std::move(bytes));
    if (in_flight == 0) {
        next();
    }
}

void StreamWriter::next() {
    // What has queued up leaves in one gathered write, not a system call per block. The blocks
    // stay in the queue until written, which keeps their bytes alive.
    in_flight = std::min(queue.size(), max_gathered_blocks);
    std::vector<boost::asio::const_buffer> buffers;
    buffers.reserve(in_flight);
    for (std::size_t i = 0; i < in_flight; ++i) {
        buffers.push_back(boost::asio::buffer(queue[i]));
    }
    boost::asio::async_write(socket, std::move(buffers),
                             [this, alive = alive](const boost::system::error_code& error, std::size_t) {
                                 if (!*alive) {
                                     return;
                                 }
                                 if (error) {
                                     queue.clear();
                                     in_flight = 0;
                                     if (on_error) {
                                         on_error(error);
                                     }
                                     return;
                                 }
                                 queue.erase(queue.begin(),
                                             queue.begin() + static_cast<std::ptrdiff_t>(in_flight));
                                 in_flight = 0;
                                 if (!queue.empty()) {
                                     next();
                                 } else if (on_drained) {
                                     on_drained();
                                 }
                             });
}

} // namespace testing_support
