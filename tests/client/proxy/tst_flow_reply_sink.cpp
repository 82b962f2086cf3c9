// The local relay server's UDP replies reach the game's socket through the flow driver the engine
// attached, with the flow's options block decoded as the engine copied it; before the driver is
// attached and after it was freed they are dropped without harm.
#include "client/proxy/flow_reply_sink.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/flow_driver.h"

#include <QtTest>
#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using platform::SimFlowDriver;

namespace {

class QuietHandler final : public platform::FlowEventHandler {};

// The block the engine keeps for a flow: the options' length field, then their bytes.
std::array<char, 20> options_block(std::uint32_t length, std::uint8_t first) {
    std::array<char, 20> block{};
    std::memcpy(block.data(), &length, sizeof length);
    for (std::size_t i = 0; i < 16; ++i) {
        block[4 + i] = static_cast<char>(first + i);
    }
    return block;
}

} // namespace

class FlowReplySinkTest : public QObject {
    Q_OBJECT

    QuietHandler handler;
    std::shared_ptr<SimFlowDriver> driver;
    platform::EndpointId socket = 0;
    const platform::FlowSockaddr peer =
        platform::flow_sockaddr(boost::asio::ip::make_address("45.10.20.30"), 7000);
    const std::string reply = std::string(1400, 'r');

    void post(quorvel::FlowReplySink& sink, const char* options) {
        quorvel::SockaddrBytes remote{};
        std::memcpy(remote.data(), peer.data(), remote.size());
        sink.post_receive(socket, remote, reply.data(), reply.size(), options);
    }

private slots:
    void init() {
        driver = std::make_shared<SimFlowDriver>();
        QCOMPARE(driver->init(platform::flow_driver_name, handler), platform::FlowStatus::success);
        socket = driver->create_udp_socket(
            7, platform::flow_sockaddr(boost::asio::ip::make_address("10.77.0.2"), 5000));
    }

    void cleanup() { driver.reset(); }

    void repliesReachTheSocketOnceTheDriverIsAttached_data() {
        QTest::addColumn<std::uint32_t>("length");
        QTest::addColumn<std::uint32_t>("expected_length");
        QTest::newRow("options in use") << 6U << 6U;
        QTest::newRow("all 16 bytes") << 16U << 16U;
        // A length beyond the record cannot be the engine's: none rather than bytes beyond it.
        QTest::newRow("a length beyond the record") << 17U << 0U;
    }

    void repliesReachTheSocketOnceTheDriverIsAttached() {
        QFETCH(std::uint32_t, length);
        QFETCH(std::uint32_t, expected_length);
        quorvel::FlowReplySink sink;
        const auto block = options_block(length, 0x40);
        post(sink, block.data());
        QVERIFY(driver->journal().empty());

        sink.attach(driver);
        post(sink, block.data());
        const auto journal = driver->journal();
        QCOMPARE(journal.size(), std::size_t(1));
        const auto& entry = journal.front();
        QCOMPARE(entry.kind, SimFlowDriver::EntryKind::post_receive);
        QCOMPARE(entry.id, socket);
        QVERIFY(entry.remote == peer);
        QCOMPARE(std::string(entry.data.begin(), entry.data.end()), reply);
        QCOMPARE(entry.options.length, expected_length);
        QCOMPARE(entry.options.data.front(), std::uint8_t(0x40));
        QCOMPARE(entry.options.data.back(), std::uint8_t(0x4f));
    }

    void withoutOptionsOrAfterTheDriverWasFreed() {
        quorvel::FlowReplySink sink;
        sink.attach(driver);
        post(sink, nullptr);
        QCOMPARE(driver->journal().size(), std::size_t(1));
        QVERIFY(driver->journal().front().options == platform::FlowUdpOptions{});
        driver->free();
        post(sink, nullptr);
        QCOMPARE(driver->journal().size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(FlowReplySinkTest)
#include "tst_flow_reply_sink.moc"
