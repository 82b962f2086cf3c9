#include "testing/stream_writer.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>

namespace testing_support {

void StreamWriter::write(std::vector<std::uint8_t> bytes) {
    queue.push_back(std::move(bytes));
    if (queue.size() == 1) {
        next();
    }
}

void StreamWriter::next() {
    // The front block stays in the queue until written, which keeps its bytes alive.
    boost::asio::async_write(socket, boost::asio::buffer(queue.front()),
                             [this, alive = alive](const boost::system::error_code& error, std::size_t) {
                                 if (!*alive) {
                                     return;
                                 }
                                 if (error) {
                                     queue.clear();
                                     if (on_error) {
                                         on_error(error);
                                     }
                                     return;
                                 }
                                 queue.pop_front();
                                 if (!queue.empty()) {
                                     next();
                                 } else if (on_drained) {
                                     on_drained();
                                 }
                             });
}

} // namespace testing_support
