#include "client/ping/ping_protocols.h"
#include "tests/client/app/test_support.h"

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

    // Every code with its setting text (which parses back to it) and its label.
    void textsAndLabelsOfEveryCode() {
        struct Upper {
            UpperPingProtocols::Code code;
            const char* text;
            const char* label;
        };
        const Upper uppers[] = {
            {UpperPingProtocols::automatic, "auto", "Automatic"},
            {UpperPingProtocols::icmp, "icmp", "ICMP"},
            {UpperPingProtocols::tcp, "tcp", "TCP"},
            {UpperPingProtocols::udp, "udp", "UDP"},
            {UpperPingProtocols::tcp_and_udp, "tcp_udp", "TCP/UDP"},
        };
        struct Lower {
            LowerPingProtocols::Code code;
            const char* text;
            const char* label;
        };
        const Lower lowers[] = {
            {LowerPingProtocols::automatic, "auto", "/Automatic"},
            {LowerPingProtocols::ipv4_only, "ipv4", "/IPv4"},
            {LowerPingProtocols::ipv4_and_ipv6, "ipv4_and_ipv6", "/IPv4/IPv6"},
        };
        for (const auto& upper : uppers) {
            QCOMPARE(quorvel::serialize_upper_ping_protocol(upper.code), QString::fromLatin1(upper.text));
            QCOMPARE(quorvel::parse_upper_ping_protocol(QString::fromLatin1(upper.text)), upper.code);
            for (const auto& lower : lowers) {
                QCOMPARE(quorvel::ping_protocols_label(upper.code, lower.code),
                         std::string(upper.label) + lower.label);
            }
        }
        for (const auto& lower : lowers) {
            QCOMPARE(quorvel::serialize_lower_ping_protocol(lower.code), QString::fromLatin1(lower.text));
            QCOMPARE(quorvel::parse_lower_ping_protocol(QString::fromLatin1(lower.text)), lower.code);
        }
        QCOMPARE(quorvel::parse_upper_ping_protocol(QStringLiteral("TCP")), UpperPingProtocols::automatic);
        QCOMPARE(quorvel::parse_lower_ping_protocol(QStringLiteral("ipv6")), LowerPingProtocols::automatic);
    }

    void unknownCodesThrowOrLabelEmpty() {
        const auto upper5 = static_cast<UpperPingProtocols::Code>(5);
        const auto lower3 = static_cast<LowerPingProtocols::Code>(3);
        QCOMPARE(client_test::thrown_text([&] { (void)quorvel::serialize_upper_ping_protocol(upper5); }),
                 std::string("Cannot serialize unknown upper ping protocol"));
        QCOMPARE(client_test::thrown_text([&] { (void)quorvel::serialize_lower_ping_protocol(lower3); }),
                 std::string("Cannot serialize unknown lower ping protocol"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)quorvel::serialize_upper_ping_protocol(upper5));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)quorvel::serialize_lower_ping_protocol(lower3));
        QCOMPARE(quorvel::ping_protocols_label(upper5, LowerPingProtocols::ipv4_only), std::string("/IPv4"));
        QCOMPARE(quorvel::ping_protocols_label(UpperPingProtocols::udp, lower3), std::string("UDP"));
    }

    void noStoreMeansAutomatic() {
        const auto [upper, lower] = quorvel::read_user_ping_protocols(nullptr);
        QCOMPARE(upper, UpperPingProtocols::automatic);
        QCOMPARE(lower, LowerPingProtocols::automatic);
    }
};

QTEST_GUILESS_MAIN(PingProtocolsTest)
#include "tst_ping_protocols.moc"
