#include "client/proxy/packet_batch.h"
#include "platform/fakes/sim_packet_driver.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

using platform::IntermediateBuffer;
using platform::SimPacketDriver;
using quorvel::PacketBatch;
using quorvel::PacketBufferPool;

namespace {

constexpr platform::MacAddress mac{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};

void fill(IntermediateBuffer& buffer, std::uint8_t value) {
    buffer.length = 60;
    std::memset(buffer.frame, value, buffer.length);
}

} // namespace

class PacketBatchTest : public QObject {
    Q_OBJECT

private slots:
    void poolBuffersStartZeroed() {
        PacketBufferPool pool(4);
        QCOMPARE(pool.size(), std::size_t(4));
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(pool.buffer(3));
        QVERIFY(std::all_of(bytes, bytes + platform::intermediate_buffer_layout_size,
                            [](std::uint8_t byte) { return byte == 0; }));
    }

    void limitsAndErrors() {
        PacketBufferPool pool(2);
        PacketBatch batch(2);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)batch.at(0));
        batch.add(pool.buffer(0));
        batch.add(pool.buffer(1));
        QCOMPARE(batch.at(1), pool.buffer(1));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, batch.add(pool.buffer(0)));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)batch.at(2));
        try {
            (void)batch.send();
            QFAIL("a batch never set up was sent");
        } catch (const std::logic_error& error) {
            QCOMPARE(std::string(error.what()), std::string("Not initialized"));
        }
    }

    void sendsToItsSideAndEmpties_data() {
        QTest::addColumn<bool>("to_stack");
        QTest::newRow("up to the stack") << true;
        QTest::newRow("down to the adapter") << false;
    }

    void sendsToItsSideAndEmpties() {
        QFETCH(bool, to_stack);
        auto driver = std::make_shared<SimPacketDriver>();
        const auto adapter = driver->add_adapter("Ethernet", mac);
        PacketBufferPool pool(3);
        PacketBatch batch(3, driver, adapter,
                          to_stack ? PacketBatch::Destination::stack : PacketBatch::Destination::adapter);
        QVERIFY(batch.send());
        fill(*pool.buffer(0), 0x11);
        fill(*pool.buffer(1), 0x22);
        batch.add(pool.buffer(0));
        batch.add(pool.buffer(1));
        QVERIFY(batch.send());
        QCOMPARE(batch.size(), std::size_t(0));
        const auto stack = driver->delivered_to_stack();
        const auto network = driver->sent_to_network();
        QCOMPARE((to_stack ? stack : network).size(), std::size_t(2));
        QCOMPARE((to_stack ? network : stack).size(), std::size_t(0));
        QVERIFY(batch.send());
        QCOMPARE(driver->delivered_to_stack().size() + driver->sent_to_network().size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(PacketBatchTest)
#include "tst_packet_batch.moc"
