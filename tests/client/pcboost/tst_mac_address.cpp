/*
 * Checks the reading and writing of MAC addresses as text and the test for an address that is set.
 * Accepted texts are parsed and formatted again, so a row compares against the normal form: two
 * upper-case digits a byte, joined by colons.
 */
#include "client/pcboost/mac_address.h"

#include <QtTest>

using quorvel::MacAddress;

class MacAddressTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted"); // empty: refused
        QTest::newRow("upper case") << "00:1A:2B:3C:4D:5E"
                                    << "00:1A:2B:3C:4D:5E";
        QTest::newRow("lower case") << "0a:0b:0c:0d:0e:ff"
                                    << "0A:0B:0C:0D:0E:FF";
        // Single digits are padded on the way back: f becomes byte 15 and is written as 0F.
        QTest::newRow("one digit") << "0:1:2:3:4:f"
                                   << "00:01:02:03:04:0F";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("five parts") << "00:11:22:33:44"
                                    << "";
        QTest::newRow("seven parts") << "00:11:22:33:44:55:66"
                                     << "";
        // Six good parts and then an empty seventh, which a parser that stops after six would
        // miss.
        QTest::newRow("trailing colon") << "00:11:22:33:44:55:"
                                        << "";
        QTest::newRow("empty part") << "00:11::33:44:55"
                                    << "";
        // 0x555 is 1365 and does not fit a byte; it has to be refused, not cut to 0x55.
        QTest::newRow("three digits") << "00:11:22:33:44:555"
                                      << "";
        QTest::newRow("not hexadecimal") << "00:11:22:33:44:5g"
                                         << "";
        // Common number parsers accept a leading plus or blank, so this row and the blank one need
        // a check of the characters themselves.
        QTest::newRow("sign") << "00:11:22:33:44:+5"
                              << "";
        QTest::newRow("dashes") << "00-11-22-33-44-55"
                                << "";
        QTest::newRow("blank") << "00:11:22:33:44: 5"
                               << "";
        QTest::newRow("eight bytes") << "00:11:22:33:44:55:66:77"
                                     << "";
    }

    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        // Filled with known values, because a refused text must leave the caller's address as it
        // was, with no parts already written.
        MacAddress bytes{1, 2, 3, 4, 5, 6};
        const bool parsed = quorvel::parse_mac_address(text.toStdString(), bytes);
        QCOMPARE(parsed, !formatted.isEmpty());
        if (parsed) {
            QCOMPARE(QString::fromStdString(quorvel::format_mac_address(bytes)), formatted);
        } else {
            QCOMPARE(bytes, (MacAddress{1, 2, 3, 4, 5, 6}));
        }
    }

    void setAddresses_data() {
        QTest::addColumn<MacAddress>("bytes");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("all zero") << MacAddress{} << false << "00:00:00:00:00:00";
        // One nonzero byte at either end is enough, so the check has to look at the whole address.
        QTest::newRow("last byte only") << MacAddress{0, 0, 0, 0, 0, 1} << true << "00:00:00:00:00:01";
        QTest::newRow("first byte only") << MacAddress{0x80, 0, 0, 0, 0, 0} << true << "80:00:00:00:00:00";
        QTest::newRow("broadcast") << MacAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF} << true
                                   << "FF:FF:FF:FF:FF:FF";
    }

    void setAddresses() {
        QFETCH(MacAddress, bytes);
        QFETCH(bool, set);
        QFETCH(QString, text);
        QCOMPARE(quorvel::is_mac_address_set(bytes), set);
        QCOMPARE(QString::fromStdString(quorvel::mac_address_to_string(bytes)), text);
    }
};

QTEST_GUILESS_MAIN(MacAddressTest)
#include "tst_mac_address.moc"
