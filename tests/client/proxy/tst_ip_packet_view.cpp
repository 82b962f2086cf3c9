#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_checksum.h"
#include "tests/client/proxy/reference_checksum.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using quorvel::IpPacketView;

namespace {

// Hand-built Ethernet frames, header by header.
class Frame {
public:
    explicit Frame(std::uint16_t ethertype) {
        bytes_.fill('\x02', 12);
        u16(ethertype);
    }

    Frame& u8(int value) {
        bytes_.append(char(value));
        return *this;
    }
    Frame& u16(int value) { return u8(value >> 8).u8(value); }
    Frame& zeros(int count) {
        bytes_.append(std::max(count, 0), '\0');
        return *this;
    }

    Frame& ipv4(int total_length, int protocol, int flags_offset = 0, int header_words = 5) {
        u8(0x40 | header_words)
            .u8(0)
            .u16(total_length)
            .u16(0x1234)
            .u16(flags_offset)
            .u8(64)
            .u8(protocol)
            .u16(0);
        u8(192).u8(168).u8(1).u8(5).u8(203).u8(0).u8(113).u8(7);
        return zeros(header_words * 4 - 20);
    }
    Frame& ipv6(int next_header, int payload_length) {
        u8(0x60).zeros(3).u16(payload_length).u8(next_header).u8(64);
        u16(0x2001).u16(0x0db8).zeros(11).u8(5);
        return u16(0x2001).u16(0x0db8).zeros(11).u8(7);
    }
    // An extension header of 8 x (1 + length) bytes.
    Frame& extension(int next_header, int length) { return u8(next_header).u8(length).zeros(6 + 8 * length); }
    Frame& fragment(int next_header, int offset_bytes, bool more) {
        return u8(next_header).u8(0).u16(offset_bytes | (more ? 1 : 0)).zeros(4);
    }
    Frame& tcp(int header_words) {
        u16(50000).u16(443).zeros(8).u8(header_words << 4).u8(0x18).zeros(6);
        return zeros(header_words * 4 - 20);
    }
    Frame& cut(int ip_length) {
        bytes_.resize(qsizetype(quorvel::ethernet_header_length) + ip_length);
        return *this;
    }

    operator QByteArray() const { return bytes_; }

private:
    QByteArray bytes_;
};

IpPacketView view_of(QByteArray& frame) {
    return IpPacketView::from_ethernet_frame(reinterpret_cast<std::uint8_t*>(frame.data()),
                                             std::size_t(frame.size()));
}

std::uint8_t* ip_start(const IpPacketView& view) {
    return view.ipv4_header != nullptr ? view.ipv4_header : view.ipv6_header;
}

using proxy_test::reference_checksum;

} // namespace

class IpPacketViewTest : public QObject {
    Q_OBJECT

private slots:
    void upperLayer_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("offset"); // from the IP header; -1 for no header
        QTest::newRow("IPv6 hop-by-hop then TCP")
            << QByteArray(Frame(0x86DD).ipv6(0, 28).extension(6, 0).tcp(5)) << 6 << 48;
        QTest::newRow("IPv6 UDP") << QByteArray(Frame(0x86DD).ipv6(17, 8).zeros(8)) << 17 << 40;
        QTest::newRow("IPv6 routing and destination options")
            << QByteArray(Frame(0x86DD).ipv6(43, 32).extension(60, 1).extension(17, 0).zeros(8)) << 17 << 64;
        QTest::newRow("IPv6 first fragment")
            << QByteArray(Frame(0x86DD).ipv6(44, 16).fragment(17, 0, true).zeros(8)) << 17 << 48;
        QTest::newRow("IPv6 later fragment")
            << QByteArray(Frame(0x86DD).ipv6(44, 16).fragment(17, 8, true).zeros(8)) << 17 << -1;
        QTest::newRow("IPv6 last fragment")
            << QByteArray(Frame(0x86DD).ipv6(44, 16).fragment(17, 1480, false).zeros(8)) << 17 << -1;
        QTest::newRow("IPv6 extension headers past the captured length")
            << QByteArray(Frame(0x86DD).ipv6(0, 200).extension(60, 10).cut(70)) << 60 << -1;
        QTest::newRow("IPv6 no room for the ports")
            << QByteArray(Frame(0x86DD).ipv6(6, 20).zeros(3)) << 6 << -1;
        QTest::newRow("IPv6 fragment header at the capture's end")
            << QByteArray(Frame(0x86DD).ipv6(44, 16).fragment(17, 0, true)) << 17 << -1;
        QTest::newRow("IPv4 TCP") << QByteArray(Frame(0x0800).ipv4(40, 6).tcp(5)) << 6 << 20;
        QTest::newRow("IPv4 with options")
            << QByteArray(Frame(0x0800).ipv4(32, 17, 0, 6).zeros(8)) << 17 << 24;
        QTest::newRow("IPv4 no room for the ports")
            << QByteArray(Frame(0x0800).ipv4(40, 6).zeros(3)) << 6 << -1;
    }

    void upperLayer() {
        QFETCH(QByteArray, frame);
        QFETCH(int, protocol);
        QFETCH(int, offset);
        const IpPacketView view = view_of(frame);
        QVERIFY(view.is_ip());
        QCOMPARE(view.captured_length, std::size_t(frame.size()) - quorvel::ethernet_header_length);
        const quorvel::UpperLayer found = view.upper_layer();
        QCOMPARE(int(found.protocol), protocol);
        if (offset < 0) {
            QVERIFY(found.header == nullptr);
        } else {
            QCOMPARE(found.header - ip_start(view), std::ptrdiff_t(offset));
        }
    }

    void notIpFrames_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("ARP") << QByteArray(Frame(0x0806).zeros(28));
        QTest::newRow("VLAN tag") << QByteArray(Frame(0x8100).zeros(60));
        QTest::newRow("shorter than the Ethernet header") << QByteArray(Frame(0x0800)).left(13);
        QTest::newRow("IPv4 shorter than 20 bytes") << QByteArray(Frame(0x0800).ipv4(40, 6).cut(19));
        QTest::newRow("IPv4 header length below 20") << QByteArray(Frame(0x0800).ipv4(40, 6, 0, 4).zeros(20));
        QTest::newRow("IPv4 options past the capture")
            << QByteArray(Frame(0x0800).ipv4(60, 6, 0, 15).cut(40));
        QTest::newRow("IPv6 shorter than 40 bytes") << QByteArray(Frame(0x86DD).ipv6(17, 8).cut(39));
    }

    void notIpFrames() {
        QFETCH(QByteArray, frame);
        const IpPacketView view = view_of(frame);
        QVERIFY(!view.is_ip());
        QCOMPARE(view.captured_length, std::size_t(0));
        QVERIFY(view.upper_layer().header == nullptr);
        QCOMPARE(view.tcp_payload_length(reinterpret_cast<std::uint8_t*>(frame.data())), std::size_t(0));
    }

    void ipv4Fragments_data() {
        QTest::addColumn<int>("flagsOffset");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("more");
        QTest::addColumn<bool>("fragment");
        QTest::addColumn<bool>("first");
        QTest::newRow("whole") << 0x0000 << 0 << false << false << false;
        QTest::newRow("don't fragment") << 0x4000 << 0 << false << false << false;
        QTest::newRow("MF, offset 0") << 0x2000 << 0 << true << true << true;
        QTest::newRow("offset 185, last") << 185 << 1480 << false << true << false;
        QTest::newRow("MF, offset 185") << (0x2000 | 185) << 1480 << true << true << false;
        QTest::newRow("largest offset") << 0x1FFF << 65528 << false << true << false;
    }

    void ipv4Fragments() {
        QFETCH(int, flagsOffset);
        QFETCH(int, offset);
        QFETCH(bool, more);
        QFETCH(bool, fragment);
        QFETCH(bool, first);
        QByteArray frame = Frame(0x0800).ipv4(28, 17, flagsOffset).zeros(8);
        const std::uint8_t* ipv4 = view_of(frame).ipv4_header;
        QCOMPARE(quorvel::ipv4_fragment_offset(ipv4), std::size_t(offset));
        QCOMPARE(quorvel::ipv4_more_fragments(ipv4), more);
        QCOMPARE(quorvel::ipv4_is_fragment(ipv4), fragment);
        QCOMPARE(quorvel::ipv4_is_first_fragment(ipv4), first);
        QCOMPARE(quorvel::ipv4_identification(ipv4), std::uint16_t(0x1234));
    }

    void tcpPayloadLength_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("payload");
        QTest::newRow("IPv4 20 + 32 of 100") << QByteArray(Frame(0x0800).ipv4(100, 6).tcp(8).zeros(48)) << 48;
        QTest::newRow("IPv4 by the header, not the capture")
            << QByteArray(Frame(0x0800).ipv4(100, 6).tcp(8)) << 48;
        QTest::newRow("IPv4 total below the headers") << QByteArray(Frame(0x0800).ipv4(40, 6).tcp(8)) << 0;
        QTest::newRow("IPv4 data offset not captured")
            << QByteArray(Frame(0x0800).ipv4(100, 6).tcp(5).cut(32)) << 0;
        QTest::newRow("IPv6 hop-by-hop, 20 + 10")
            << QByteArray(Frame(0x86DD).ipv6(0, 38).extension(6, 0).tcp(5).zeros(10)) << 10;
        QTest::newRow("IPv6 extension headers beyond the payload length")
            << QByteArray(Frame(0x86DD).ipv6(0, 4).extension(6, 0).tcp(5)) << 0;
    }

    void tcpPayloadLength() {
        QFETCH(QByteArray, frame);
        QFETCH(int, payload);
        const IpPacketView view = view_of(frame);
        QCOMPARE(view.tcp_payload_length(view.upper_layer().header), std::size_t(payload));
    }

    void otherLengths() {
        QByteArray udp4 = Frame(0x0800).ipv4(48, 17).u16(1).u16(2).u16(28).u16(0).zeros(20);
        const IpPacketView v4 = view_of(udp4);
        QCOMPARE(quorvel::ipv4_payload_length(v4.ipv4_header), std::size_t(28));
        QCOMPARE(quorvel::udp_payload_length(v4.upper_layer().header), std::size_t(20));

        QByteArray short_udp = Frame(0x0800).ipv4(12, 17).u16(1).u16(2).u16(3).u16(0);
        const IpPacketView lying = view_of(short_udp);
        QCOMPARE(quorvel::ipv4_payload_length(lying.ipv4_header), std::size_t(0));
        QCOMPARE(quorvel::udp_payload_length(lying.upper_layer().header), std::size_t(0));

        QByteArray udp6 = Frame(0x86DD).ipv6(60, 24).extension(17, 0).u16(1).u16(2).u16(16).u16(0).zeros(8);
        const IpPacketView v6 = view_of(udp6);
        QCOMPARE(quorvel::ipv6_upper_layer_length(v6.ipv6_header, v6.upper_layer().header), std::size_t(16));
        QCOMPARE(quorvel::udp_payload_length(v6.upper_layer().header), std::size_t(8));
    }

    void swapAddresses() {
        QByteArray v4 = Frame(0x0800).ipv4(20, 6);
        const IpPacketView ipv4 = view_of(v4);
        ipv4.swap_addresses();
        QCOMPARE(v4.mid(14 + 12, 8), QByteArray("\xcb\x00\x71\x07\xc0\xa8\x01\x05", 8));

        QByteArray v6 = Frame(0x86DD).ipv6(59, 0);
        const QByteArray source = v6.mid(14 + 8, 16);
        const QByteArray destination = v6.mid(14 + 24, 16);
        view_of(v6).swap_addresses();
        QCOMPARE(v6.mid(14 + 8, 16), destination);
        QCOMPARE(v6.mid(14 + 24, 16), source);

        IpPacketView{}.swap_addresses(); // nothing to swap, nothing touched
    }

    void checksumOfRangesMatchesReference() {
        std::mt19937 random(20240529);
        std::vector<std::uint8_t> buffer(2100);
        for (auto& byte : buffer) {
            byte = std::uint8_t(random());
        }
        for (int round = 0; round < 3000; ++round) {
            // Any alignment, any length (odd ones included), any start sum a pseudo header gives.
            const std::size_t offset = random() % 8;
            const std::size_t length = random() % 2001;
            const std::uint32_t start = random() % (1u << 20);
            const std::vector<std::uint8_t> range(buffer.begin() + std::ptrdiff_t(offset),
                                                  buffer.begin() + std::ptrdiff_t(offset + length));
            QCOMPARE(quorvel::internet_checksum(buffer.data() + offset, length, start),
                     reference_checksum(range, start));
        }
        // All zero, all ones.
        const std::vector<std::uint8_t> zeros(33, 0);
        const std::vector<std::uint8_t> ones(33, 0xFF);
        QCOMPARE(quorvel::internet_checksum(zeros.data(), zeros.size()), std::uint16_t(0xFFFF));
        QCOMPARE(quorvel::internet_checksum(ones.data(), ones.size()), reference_checksum(ones));
        QCOMPARE(quorvel::internet_checksum(nullptr, 0, 0x1234), std::uint16_t(~0x1234));
    }

    void ipv4HeaderChecksum() {
        // The worked example header of RFC 1071's usual illustration: checksum 0xB861.
        std::vector<std::uint8_t> header{0x45, 0x00, 0x00, 0x73, 0x00, 0x00, 0x40, 0x00, 0x40, 0x11,
                                         0x12, 0x34, 0xc0, 0xa8, 0x00, 0x01, 0xc0, 0xa8, 0x00, 0xc7};
        quorvel::ipv4_header_checksum(header.data());
        QCOMPARE(quorvel::read_u16(header.data() + 10), std::uint16_t(0xB861));
    }

    // Random TCP and UDP packets of both families: every recomputed checksum equals RFC 1071 over
    // the pseudo header and the segment, computed the plain way.
    void transportChecksumsMatchReference() {
        std::mt19937 random(7);
        for (int round = 0; round < 2000; ++round) {
            const bool ipv6 = round % 2 == 1;
            const bool udp = (round / 2) % 2 == 1;
            const int protocol = udp ? 17 : 6;
            const int segment_length = int(20 + random() % 1481); // odd lengths too
            const int options = ipv6 ? int(random() % 2) : int(random() % 3);

            Frame frame(ipv6 ? 0x86DD : 0x0800);
            if (ipv6) {
                frame.ipv6(options != 0 ? 0 : protocol, segment_length + 8 * options);
                if (options != 0) {
                    frame.extension(protocol, 0);
                }
            } else {
                frame.ipv4(20 + 4 * options + segment_length, protocol, 0, 5 + options);
            }
            for (int i = 0; i < segment_length; ++i) {
                frame.u8(int(random()));
            }
            QByteArray bytes = frame;
            auto* data = reinterpret_cast<std::uint8_t*>(bytes.data());
            for (std::size_t i = 0; i < 32; ++i) {
                data[14 + (ipv6 ? 8 : 12) + i % (ipv6 ? 32 : 8)] = std::uint8_t(random());
            }
            const IpPacketView view = view_of(bytes);
            std::uint8_t* header = view.upper_layer().header;
            QVERIFY(header != nullptr);

            const bool done = ipv6 ? (udp ? quorvel::recalc_udp_ipv6_checksum(view, header)
                                          : quorvel::recalc_tcp_ipv6_checksum(view, header))
                                   : (udp ? quorvel::recalc_udp_ipv4_checksum(view, header)
                                          : quorvel::recalc_tcp_ipv4_checksums(view, header));
            QVERIFY(done);

            const std::size_t checksum_at = udp ? 6 : 16;
            std::vector<std::uint8_t> pseudo;
            const std::uint8_t* ip = ip_start(view);
            if (ipv6) {
                pseudo.assign(ip + 8, ip + 40);
                pseudo.insert(pseudo.end(), {0, 0, std::uint8_t(segment_length >> 8),
                                             std::uint8_t(segment_length), 0, 0, 0, std::uint8_t(protocol)});
            } else {
                pseudo.assign(ip + 12, ip + 20);
                pseudo.insert(pseudo.end(), {0, std::uint8_t(protocol), std::uint8_t(segment_length >> 8),
                                             std::uint8_t(segment_length)});
            }
            pseudo.insert(pseudo.end(), header, header + segment_length);
            pseudo[pseudo.size() - std::size_t(segment_length) + checksum_at] = 0;
            pseudo[pseudo.size() - std::size_t(segment_length) + checksum_at + 1] = 0;
            std::uint16_t expected = reference_checksum(pseudo);
            if (udp && expected == 0) {
                expected = 0xFFFF;
            }
            QCOMPARE(quorvel::read_u16(header + checksum_at), expected);

            if (!ipv6 && !udp) {
                const std::vector<std::uint8_t> ip_header(ip, ip + 20 + 4 * options);
                QCOMPARE(reference_checksum(ip_header), std::uint16_t(0)); // a valid header sums to all ones
            }
        }
    }

    void oddLengthPadsWithZero() {
        std::vector<std::uint8_t> datagram{0x13, 0x88, 0x00, 0x35, 0x00, 0x0b, 0xAA, 0xAA, 'a', 'b', 'c'};
        std::vector<std::uint8_t> padded = datagram;
        padded.push_back(0);
        QVERIFY(quorvel::set_udp_checksum(datagram.data(), datagram.size(), 0x1111));
        QVERIFY(quorvel::set_udp_checksum(padded.data(), padded.size(), 0x1111));
        QCOMPARE(quorvel::read_u16(datagram.data() + 6), quorvel::read_u16(padded.data() + 6));
        QVERIFY(!quorvel::set_udp_checksum(datagram.data(), 7, 0));
    }

    void udpSumOfZeroIsStoredAsAllOnes_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("protocol");
        QTest::newRow("UDP over IPv4")
            << QByteArray(Frame(0x0800).ipv4(40, 17).u16(1).u16(2).u16(20).zeros(14)) << 17;
        QTest::newRow("UDP over IPv6")
            << QByteArray(Frame(0x86DD).ipv6(17, 20).u16(1).u16(2).u16(20).zeros(14)) << 17;
        QTest::newRow("TCP keeps its zero") << QByteArray(Frame(0x0800).ipv4(40, 6).tcp(5)) << 6;
    }

    void udpSumOfZeroIsStoredAsAllOnes() {
        QFETCH(QByteArray, frame);
        QFETCH(int, protocol);
        const IpPacketView view = view_of(frame);
        std::uint8_t* header = view.upper_layer().header;
        const std::size_t checksum_at = protocol == 17 ? 6 : 16;
        const auto recalc = [&] {
            if (view.ipv6_header != nullptr) {
                return quorvel::recalc_udp_ipv6_checksum(view, header);
            }
            return protocol == 17 ? quorvel::recalc_udp_ipv4_checksum(view, header)
                                  : quorvel::recalc_tcp_ipv4_checksum(view, header);
        };
        // Writing the checksum into a spare word makes the sum all ones, so it computes to 0.
        QVERIFY(recalc());
        const std::uint16_t first = quorvel::read_u16(header + checksum_at);
        quorvel::write_u16(header + 18, first);
        QVERIFY(recalc());
        QCOMPARE(quorvel::read_u16(header + checksum_at), std::uint16_t(protocol == 17 ? 0xFFFF : 0));

        if (protocol == 17 && view.ipv4_header != nullptr) {
            const std::uint32_t start = quorvel::ipv4_pseudo_header_sum(view.ipv4_header, 17, 20);
            QVERIFY(quorvel::set_udp_checksum(header, 20, start));
            QCOMPARE(quorvel::read_u16(header + 6), std::uint16_t(0xFFFF));
        }
    }

    void lyingLengthsAreNotTouched_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("protocol");
        QTest::newRow("IPv4 total beyond the capture") << QByteArray(Frame(0x0800).ipv4(1500, 6).tcp(5)) << 6;
        QTest::newRow("IPv4 total ends inside the TCP header")
            << QByteArray(Frame(0x0800).ipv4(30, 6).tcp(5)) << 6;
        QTest::newRow("IPv4 UDP without its checksum")
            << QByteArray(Frame(0x0800).ipv4(26, 17).zeros(8)) << 17;
        QTest::newRow("IPv6 payload beyond the capture")
            << QByteArray(Frame(0x86DD).ipv6(17, 900).zeros(8)) << 17;
        QTest::newRow("IPv6 TCP cut short") << QByteArray(Frame(0x86DD).ipv6(6, 10).tcp(5)) << 6;
    }

    void lyingLengthsAreNotTouched() {
        QFETCH(QByteArray, frame);
        QFETCH(int, protocol);
        const QByteArray before = frame;
        const IpPacketView view = view_of(frame);
        std::uint8_t* header = view.upper_layer().header;
        QVERIFY(header != nullptr);
        if (view.ipv4_header != nullptr) {
            QVERIFY(protocol == 17 ? !quorvel::recalc_udp_ipv4_checksum(view, header)
                                   : !quorvel::recalc_tcp_ipv4_checksums(view, header));
            QVERIFY(
                protocol == 17
                    ? !quorvel::recalculate_udp_checksum(view.ipv4_header - 14, std::size_t(frame.size()))
                    : !quorvel::recalculate_tcp_checksum(view.ipv4_header - 14, std::size_t(frame.size())));
        } else {
            QVERIFY(protocol == 17 ? !quorvel::recalc_udp_ipv6_checksum(view, header)
                                   : !quorvel::recalc_tcp_ipv6_checksum(view, header));
        }
        QCOMPARE(frame, before);
    }

    void wrongFamilyOrHeaderIsRefused() {
        QByteArray v6 = Frame(0x86DD).ipv6(6, 20).tcp(5);
        const IpPacketView view = view_of(v6);
        QVERIFY(!quorvel::recalc_tcp_ipv4_checksum(view, view.upper_layer().header));
        QVERIFY(!quorvel::recalc_tcp_ipv6_checksum(view, nullptr));
        // A "transport header" inside the IP header is a caller's mistake, not a packet to edit.
        QVERIFY(!quorvel::recalc_tcp_ipv6_checksum(view, view.ipv6_header + 4));
        auto* data = reinterpret_cast<std::uint8_t*>(v6.data());
        QVERIFY(!quorvel::recalculate_ip_checksum(data, std::size_t(v6.size())));
        QVERIFY(!quorvel::recalculate_tcp_checksum(data, std::size_t(v6.size())));
    }

    void frameRoutines() {
        QByteArray frame = Frame(0x0800).ipv4(48, 17).u16(5000).u16(53).u16(28).u16(0).zeros(20);
        auto* data = reinterpret_cast<std::uint8_t*>(frame.data());
        const std::size_t size = std::size_t(frame.size());
        QVERIFY(!quorvel::recalculate_tcp_checksum(data, size)); // a UDP frame
        QVERIFY(quorvel::recalculate_udp_checksum(data, size));
        QVERIFY(quorvel::recalculate_ip_checksum(data, size));

        QByteArray expected = frame;
        const IpPacketView view = view_of(expected);
        quorvel::write_u16(view.upper_layer().header + 6, 0x5555);
        quorvel::write_u16(view.ipv4_header + 10, 0x5555);
        QVERIFY(quorvel::recalc_udp_ipv4_checksum(view, view.upper_layer().header));
        quorvel::ipv4_header_checksum(view.ipv4_header);
        QCOMPARE(frame, expected);
        const std::vector<std::uint8_t> header(data + 14, data + 34);
        QCOMPARE(reference_checksum(header), std::uint16_t(0));
    }
};

QTEST_GUILESS_MAIN(IpPacketViewTest)
#include "tst_ip_packet_view.moc"
