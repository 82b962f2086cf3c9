#include "testing/delay_line.h"

#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>

#include <future>
#include <unistd.h>
#include <vector>

namespace testing_support {

namespace asio = boost::asio;

struct DelayLine::Side {
    Side(asio::io_context& context, int fd) : descriptor(context, fd) { descriptor.non_blocking(true); }
    asio::posix::stream_descriptor descriptor;
};

namespace {

// Runs `job` on the line's thread and waits for it.
template <typename Job>
void on_thread(asio::io_context& context, Job&& job) {
    std::promise<void> done;
    asio::post(context, [&] {
        job();
        done.set_value();
    });
    done.get_future().wait();
}

} // namespace

DelayLine::DelayLine(int first, int second) {
    on_thread(io.io_context(), [&] {
        sides[0] = std::make_unique<Side>(io.io_context(), first);
        sides[1] = std::make_unique<Side>(io.io_context(), second);
        for (auto& way : ways) {
            way.path =
                std::make_unique<ImpairedPath>(io.io_context().get_executor(), ImpairedPath::Kind::datagrams);
        }
        read_from(0);
        read_from(1);
    });
}

// Everything closes on the line's thread, so that no handler runs on a part being destroyed.
DelayLine::~DelayLine() {
    on_thread(io.io_context(), [&] {
        for (auto& way : ways) {
            way.path.reset();
        }
        for (auto& side : sides) {
            side.reset();
        }
    });
}

void DelayLine::configure(Direction direction, const ImpairmentSettings& settings) {
    on_thread(io.io_context(), [&] { ways[static_cast<std::size_t>(direction)].path->configure(settings); });
}

DelayLine::Counters DelayLine::counters(Direction direction) const {
    const auto& way = ways[static_cast<std::size_t>(direction)];
    return {way.carried.load(), way.dropped.load()};
}

void DelayLine::read_from(std::size_t side) {
    sides[side]->descriptor.async_wait(
        asio::posix::stream_descriptor::wait_read, [this, side](const boost::system::error_code& error) {
            if (error) {
                return;
            }
            Way& way = ways[side];
            const int out = sides[1 - side]->descriptor.native_handle();
            std::vector<std::uint8_t> packet(65536);
            ssize_t length = 0;
            while ((length = ::read(sides[side]->descriptor.native_handle(), packet.data(), packet.size())) >
                   0) {
                auto bytes =
                    std::make_shared<std::vector<std::uint8_t>>(packet.begin(), packet.begin() + length);
                const bool kept = way.path->push([&way, out, bytes] {
                    // Counted first, so that whoever sees the packet sees it counted. A full
                    // queue on the far side loses it, as a wire would.
                    way.carried.fetch_add(1);
                    (void)::write(out, bytes->data(), bytes->size());
                });
                if (!kept) {
                    way.dropped.fetch_add(1);
                }
            }
            read_from(side);
        });
}

} // namespace testing_support
