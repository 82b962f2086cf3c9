#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

// Writes byte blocks to a TCP socket one after the other, in the order they were given.
class StreamWriter {
public:
    explicit StreamWriter(boost::asio::ip::tcp::socket& socket) : socket(socket) {}
    ~StreamWriter() { *alive = false; }
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    void write(std::vector<std::uint8_t> bytes);
    [[nodiscard]] bool idle() const noexcept { return queue.empty(); }

    // Called on the first failed write (the rest of the queue is dropped), and whenever the
    // queue has drained.
    std::function<void(const boost::system::error_code&)> on_error;
    std::function<void()> on_drained;

private:
    void next();

    static constexpr std::size_t max_gathered_blocks = 64;

    boost::asio::ip::tcp::socket& socket;
    std::deque<std::vector<std::uint8_t>> queue;
    // Blocks at the front of the queue that the write under way carries.
    std::size_t in_flight = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace testing_support
