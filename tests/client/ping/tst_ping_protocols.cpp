#include "client/ping/ping_protocols.h"

#include <QtTest>

using libquorvel::LowerPingProtocols;
using libquorvel::UpperPingProtocols;

class PingProtocolsTest : public QObject {
    Q_OBJECT

private slots:
    void settingTexts() {
        const std::pair<const char*, UpperPingProtocols::Code> upper[] = {
            {"icmp", UpperPingProtocols::icmp},      {"tcp", UpperPingProtocols::tcp},
            {"udp", UpperPingProtocols::udp},        {"tcp_udp", UpperPingProtocols::tcp_and_udp},
            {"auto", UpperPingProtocols::automatic}, {"", UpperPingProtocols::automatic},
            {"TCP", UpperPingProtocols::automatic},  {"tcp ", UpperPingProtocols::automatic},
        };
        for (const auto& [text, code] : upper) {
            QCOMPARE(quorvel::parse_upper_ping_protocol(QString::fromLatin1(text)), code);
        }
        const std::pair<const char*, LowerPingProtocols::Code> lower[] = {
            {"ipv4", LowerPingProtocols::ipv4_only}, {"ipv4_and_ipv6", LowerPingProtocols::ipv4_and_ipv6},
            {"auto", LowerPingProtocols::automatic}, {"IPv4", LowerPingProtocols::automatic},
            {"", LowerPingProtocols::automatic},
        };
        for (const auto& [text, code] : lower) {
            QCOMPARE(quorvel::parse_lower_ping_protocol(QString::fromLatin1(text)), code);
        }
    }

    void noStoreMeansAutomatic() {
        const auto [upper, lower] = quorvel::read_user_ping_protocols(nullptr);
        QCOMPARE(upper, UpperPingProtocols::automatic);
        QCOMPARE(lower, LowerPingProtocols::automatic);
    }
};

QTEST_GUILESS_MAIN(PingProtocolsTest)
#include "tst_ping_protocols.moc"
