#include "client/proxy/ip_prefix_set.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using boost::asio::ip::make_address;
using quorvel::IpPrefixSet;

namespace {

using Bytes16 = std::array<std::uint8_t, 16>;

// An address as two 64-bit halves, most significant bit first; IPv4 in the top 32 bits.
struct Bits {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

Bits bits_of(const Bytes16& bytes) {
    Bits bits;
    for (std::size_t i = 0; i < 8; ++i) {
        bits.high = bits.high << 8 | bytes[i];
        bits.low = bits.low << 8 | bytes[i + 8];
    }
    return bits;
}

Bits mask_of(unsigned length) {
    Bits mask;
    mask.high = length == 0 ? 0 : length >= 64 ? ~std::uint64_t(0) : ~std::uint64_t(0) << (64 - length);
    mask.low = length <= 64 ? 0 : length == 128 ? ~std::uint64_t(0) : ~std::uint64_t(0) << (128 - length);
    return mask;
}

// A prefix as the reference keeps it: its bytes also as two halves.
struct Reference {
    Bytes16 bytes{};
    unsigned length = 0;
    std::uint64_t value = 0;
    Bits address;

    void finish() { address = bits_of(bytes); }
};

Bytes16 masked(Bytes16 bytes, unsigned bits) {
    for (unsigned i = bits; i < 128; ++i) {
        bytes[i / 8] = std::uint8_t(bytes[i / 8] & ~(0x80u >> (i % 8)));
    }
    return bytes;
}

// The stored prefixes by length and leading bits, the first added of equal ones kept: an
// address's answer is the first length, longest first, whose leading bits of the address are
// stored. The same answer as looking at every prefix in turn, at a few dozen lookups a query
// instead of thousands of compares, so that the comparison covers many addresses in little time.
class ReferenceIndex {
public:
    void add(const Reference& prefix) {
        const Bits mask = mask_of(prefix.length);
        by_key.emplace(Key{prefix.length, prefix.address.high & mask.high, prefix.address.low & mask.low},
                       &prefix);
    }

    // The longest stored prefix no longer than `max_length` that holds the address.
    [[nodiscard]] const Reference* longest(const Bytes16& address, unsigned max_length) const {
        const Bits bits = bits_of(address);
        for (unsigned length = max_length + 1; length-- > 0;) {
            const Bits mask = mask_of(length);
            if (const auto found = by_key.find(Key{length, bits.high & mask.high, bits.low & mask.low});
                found != by_key.end()) {
                return found->second;
            }
        }
        return nullptr;
    }

private:
    struct Key {
        unsigned length;
        std::uint64_t high;
        std::uint64_t low;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>{}(key.high * 0x9E3779B97F4A7C15ULL ^ key.low) ^ key.length;
        }
    };
    std::unordered_map<Key, const Reference*, KeyHash> by_key;
};

std::string text_of(const Bytes16& bytes, bool ipv6) {
    if (ipv6) {
        return boost::asio::ip::address_v6(bytes).to_string();
    }
    return boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]}).to_string();
}

boost::asio::ip::address address_of(const Bytes16& bytes, bool ipv6) {
    return make_address(text_of(bytes, ipv6));
}

} // namespace

class IpPrefixSetTest : public QObject {
    Q_OBJECT

private slots:
    void specialPurposeRanges_data() {
        QTest::addColumn<bool>("include192168");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("found");
        for (const bool include : {false, true}) {
            const auto row = [include](const char* address, bool found) {
                QTest::addRow("%s %s", include ? "with 192.168" : "without 192.168", address)
                    << include << QString::fromLatin1(address) << found;
            };
            row("192.168.1.1", include);
            row("10.1.2.3", true);
            row("100.127.255.255", true);
            row("100.128.0.1", false);
            row("169.254.0.1", true);
            row("172.31.255.255", true);
            row("172.32.0.0", false);
            row("198.20.0.1", false);
            row("233.252.0.9", true);
            row("255.255.255.255", true);
            row("255.255.255.254", true); // 240.0.0.0/4
            row("127.0.0.1", true);
            row("0.1.2.3", true);
            row("8.8.8.8", false);
            row("::", true);
            row("::1", true);
            row("::2", false);
            row("::ffff:127.0.0.1", true);
            row("::ffff:10.0.0.1", false);
            row("64:ff9b:1::5", true);
            row("64:ff9b::808:808", false);
            row("2001:20::1", true);
            row("2001:30::1", false);
            row("2001:db8:1::1", true);
            row("2002::1", true);
            row("fe80::1", true);
            row("fd12::1", true);
            row("ff02::1", true);
            row("2600::", false);
        }
    }

    void specialPurposeRanges() {
        QFETCH(bool, include192168);
        QFETCH(QString, address);
        QFETCH(bool, found);
        IpPrefixSet set;
        set.add_special_purpose_ranges(include192168);
        QCOMPARE(set.lookup(make_address(address.toStdString())), found);
        QCOMPARE(set.lookup_text(address.toStdString()), found);
    }

    void parser_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("found");
        QTest::newRow("prefix") << "10.0.0.0/8" << 0 << "10.200.0.1" << true;
        QTest::newRow("one part") << "10/8" << 0 << "10.200.0.1" << true;
        QTest::newRow("two parts") << "172.16/12" << 0 << "172.31.1.1" << true;
        QTest::newRow("bits beyond the length") << "10.1.2.3/8" << 0 << "10.9.9.9" << true;
        QTest::newRow("single address") << "1.2.3.4" << 0 << "1.2.3.5" << false;
        QTest::newRow("explicit /0") << "0.0.0.0/0" << 0 << "8.8.8.8" << true;
        QTest::newRow("blank before the length") << "1.2.3.4/ 8" << 0 << "1.9.9.9" << true;
        QTest::newRow("signed length") << "1.2.3.4/+8" << 0 << "1.9.9.9" << true;
        QTest::newRow("digits up to another character") << "1.2.3.4/8x" << 0 << "1.9.9.9" << true;
        QTest::newRow("part above 255") << "300.1.1.1/8" << 2 << "" << false;
        QTest::newRow("nothing after the slash") << "1.2.3.4/" << 2 << "" << false;
        QTest::newRow("second slash") << "1.2.3.4/8/9" << 2 << "" << false;
        QTest::newRow("empty part") << "1..2.3" << 2 << "" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << 2 << "" << false;
        QTest::newRow("trailing dot") << "1.2.3." << 2 << "" << false;
        QTest::newRow("leading dot") << ".1.2.3" << 2 << "" << false;
        QTest::newRow("blank after the address") << "1.2.3.4 " << 2 << "" << false;
        QTest::newRow("empty") << "" << 2 << "" << false;
        QTest::newRow("length above 32") << "10.0.0.0/33" << 2 << "" << false;
        QTest::newRow("negative length") << "10.0.0.0/-1" << 2 << "" << false;
        QTest::newRow("huge length") << "10.0.0.0/99999999999999999999" << 2 << "" << false;
        QTest::newRow("length without digits is no /0") << "1.2.3.4/x" << 2 << "8.8.8.8" << false;
        QTest::newRow("blank length") << "1.2.3.4/ " << 2 << "" << false;
        QTest::newRow("IPv6 address") << "::1" << 0 << "::1" << true;
        QTest::newRow("IPv6 prefix") << "2001:db8::/32" << 0 << "2001:db8:ffff::1" << true;
        QTest::newRow("IPv6 with embedded IPv4") << "::ffff:1.2.3.4/128" << 0 << "::ffff:1.2.3.4" << true;
        QTest::newRow("IPv6 length above 128") << "2001:db8::/129" << 2 << "" << false;
        QTest::newRow("IPv6 length without digits") << "2001:db8::/x" << 2 << "::1" << false;
        QTest::newRow("IPv6 malformed") << "2001:db8:::1" << 2 << "" << false;
        QTest::newRow("IPv6 scope") << "fe80::1%1" << 2 << "" << false;
        QTest::newRow("IPv4 with a port") << "1.2.3.4:80" << 2 << "" << false;
        QTest::newRow("address of 1024 characters") << QString(1022, '0') + "10/8" << 2 << "" << false;
        QTest::newRow("address of 1023 characters") << QString(1021, '0') + "10/8" << 0 << "10.1.1.1" << true;
    }

    void parser() {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(QString, probe);
        QFETCH(bool, found);
        IpPrefixSet set;
        QCOMPARE(set.add(text.toStdString()), answer);
        QCOMPARE(set.is_empty(), answer == IpPrefixSet::malformed);
        if (!probe.isEmpty()) {
            QCOMPARE(set.lookup(make_address(probe.toStdString())), found);
        }
        QCOMPARE(set.lookup_text(text.toStdString()), answer != IpPrefixSet::malformed);
    }

    void answersAndValues() {
        IpPrefixSet set;
        QCOMPARE(set.add("10.1.2.3/8", 5), IpPrefixSet::added);
        QCOMPARE(set.add("10.0.0.0/8", 7), IpPrefixSet::already_present);
        std::uint64_t value = 0;
        QVERIFY(set.lookup(make_address("10.9.9.9"), &value));
        QCOMPARE(value, std::uint64_t(5));
        QCOMPARE(set.add("10.0.0.0/8", 9, true), IpPrefixSet::already_present);
        QCOMPARE(set.add("10.1.0.0/16", 16), IpPrefixSet::added);
        QVERIFY(set.lookup(make_address("10.1.2.3"), &value));
        QCOMPARE(value, std::uint64_t(16));
        QVERIFY(set.lookup(make_address("10.2.0.0"), &value));
        QCOMPARE(value, std::uint64_t(9));
        QVERIFY(set.lookup(make_address("10.2.0.0"))); // no value asked for
        QVERIFY(!set.lookup(make_address("11.0.0.0"), &value));
        QCOMPARE(value, std::uint64_t(9)); // untouched when nothing is found

        // With a length, the longest stored prefix of at most that length.
        QVERIFY(set.lookup_text("10.1.0.0/12", &value));
        QCOMPARE(value, std::uint64_t(9));
        QVERIFY(set.lookup_text("10.1.0.0/16", &value));
        QCOMPARE(value, std::uint64_t(16));
        QVERIFY(!set.lookup_text("10.0.0.0/7"));
        QVERIFY(!set.lookup_text("not an address"));

        // A set with only IPv4 prefixes finds no IPv6 address, not even a mapped one.
        QVERIFY(!set.is_empty());
        QVERIFY(!set.lookup(make_address("::ffff:10.1.2.3")));
        QVERIFY(!set.lookup(make_address("::")));
        QVERIFY(!IpPrefixSet().lookup(make_address("10.1.2.3")));
    }

    void glueNodeTakesAPrefix() {
        // 10/8 and 11/8 part at bit 7, which a glue node tests; 10/7 lands on that node.
        IpPrefixSet set;
        QCOMPARE(set.add("10.0.0.0/8", 8), IpPrefixSet::added);
        QCOMPARE(set.add("11.0.0.0/8", 11), IpPrefixSet::added);
        QVERIFY(!set.lookup(make_address("12.0.0.1")));
        QCOMPARE(set.add("10.0.0.0/7", 7), IpPrefixSet::added);
        QCOMPARE(set.add("11.0.0.0/7", 0), IpPrefixSet::already_present);
        std::uint64_t value = 0;
        QVERIFY(set.lookup(make_address("11.1.1.1"), &value));
        QCOMPARE(value, std::uint64_t(11));
        QVERIFY(set.lookup_text("11.0.0.0/7", &value));
        QCOMPARE(value, std::uint64_t(7));
        QVERIFY(!set.lookup(make_address("12.0.0.1")));
        // A shorter prefix above all of them.
        QCOMPARE(set.add("0.0.0.0/1", 1), IpPrefixSet::added);
        QVERIFY(set.lookup(make_address("12.0.0.1"), &value));
        QCOMPARE(value, std::uint64_t(1));
        QVERIFY(set.lookup(make_address("10.1.1.1"), &value));
        QCOMPARE(value, std::uint64_t(8));
    }

    void longestPrefixEqualsReference_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<int>("prefixes");
        QTest::addColumn<int>("addresses");
        QTest::newRow("IPv4") << false << 10000 << 100000;
        QTest::newRow("IPv6") << true << 1000 << 100000;
    }

    void longestPrefixEqualsReference() {
        QFETCH(bool, ipv6);
        QFETCH(int, prefixes);
        QFETCH(int, addresses);
        const unsigned max_bits = ipv6 ? 128 : 32;
        const std::size_t address_bytes = ipv6 ? 16 : 4;
        std::mt19937_64 random(ipv6 ? 6 : 4);
        const auto random_bytes = [&] {
            Bytes16 bytes{};
            for (std::size_t i = 0; i < address_bytes; ++i) {
                bytes[i] = std::uint8_t(random());
            }
            // Few distinct leading bytes, so that prefixes nest and share paths.
            bytes[0] = std::uint8_t(bytes[0] & 0x0F);
            return bytes;
        };

        IpPrefixSet set;
        std::vector<Reference> stored;
        std::set<std::pair<Bytes16, unsigned>> seen;
        for (int i = 0; i < prefixes; ++i) {
            Reference prefix;
            prefix.bytes = random_bytes();
            prefix.length = random() % 20 == 0 ? unsigned(random() % (max_bits + 1))
                                               : max_bits / 4 + unsigned(random() % (max_bits * 3 / 4 + 1));
            prefix.value = std::uint64_t(i);
            const std::string text = text_of(prefix.bytes, ipv6) + "/" + std::to_string(prefix.length);
            const bool fresh = seen.emplace(masked(prefix.bytes, prefix.length), prefix.length).second;
            QCOMPARE(set.add(text, prefix.value), fresh ? IpPrefixSet::added : IpPrefixSet::already_present);
            prefix.finish();
            stored.push_back(prefix);
        }
        ReferenceIndex reference;
        for (const Reference& prefix : stored) {
            reference.add(prefix);
        }

        int prefix_queries = 0;
        for (int i = 0; i < addresses; ++i) {
            Bytes16 address = random_bytes();
            if (i % 2 == 0) {
                // Inside a stored prefix, with random bits after it.
                const Reference& inside = stored[std::size_t(random() % stored.size())];
                for (unsigned bit = 0; bit < inside.length; ++bit) {
                    const unsigned mask = 0x80u >> (bit % 8);
                    address[bit / 8] =
                        std::uint8_t((address[bit / 8] & ~mask) | (inside.bytes[bit / 8] & mask));
                }
            }
            const Reference* expected = reference.longest(address, max_bits);
            std::uint64_t value = ~std::uint64_t(0);
            const bool found = set.lookup(address_of(address, ipv6), &value);
            QCOMPARE(found, expected != nullptr);
            if (expected != nullptr) {
                QCOMPARE(value, expected->value);
            }
            if (i % 50 == 0) {
                // A prefix query: the longest stored prefix no longer than the query's.
                ++prefix_queries;
                const unsigned length = unsigned(random() % (max_bits + 1));
                const Reference* best = reference.longest(address, length);
                value = ~std::uint64_t(0);
                const std::string text = text_of(address, ipv6) + "/" + std::to_string(length);
                QCOMPARE(set.lookup_text(text, &value), best != nullptr);
                if (best != nullptr) {
                    QCOMPARE(value, best->value);
                }
            }
        }
        QCOMPARE(prefix_queries, (addresses + 49) / 50);
    }

    void copyAndMove() {
        IpPrefixSet source;
        source.add_special_purpose_ranges(false);
        QCOMPARE(source.add("192.0.2.0/24", 42, true), IpPrefixSet::already_present);

        IpPrefixSet copy(source);
        std::uint64_t value = 0;
        QVERIFY(copy.lookup(make_address("192.0.2.1"), &value));
        QCOMPARE(value, std::uint64_t(42));
        QVERIFY(copy.lookup(make_address("fe80::1")));
        QVERIFY(!copy.lookup(make_address("192.168.1.1")));
        QCOMPARE(copy.add("192.168.0.0/16"), IpPrefixSet::added);
        QVERIFY(copy.lookup(make_address("192.168.1.1")));
        QVERIFY(!source.lookup(make_address("192.168.1.1")));

        // Assignment empties the target first; assigning a set to itself changes nothing.
        IpPrefixSet assigned;
        assigned.add("8.8.8.0/24");
        assigned = source;
        QVERIFY(!assigned.lookup(make_address("8.8.8.8")));
        QVERIFY(assigned.lookup(make_address("10.0.0.1")));
        auto& same = assigned;
        assigned = same;
        QVERIFY(assigned.lookup(make_address("10.0.0.1")));
        QVERIFY(!assigned.copy_from(assigned));

        // copy_from adds without emptying, and the other set's values win.
        IpPrefixSet merged;
        merged.add("8.8.8.0/24");
        merged.add("192.0.2.0/24", 1);
        QVERIFY(merged.copy_from(source));
        QVERIFY(merged.lookup(make_address("8.8.8.8")));
        QVERIFY(merged.lookup(make_address("192.0.2.1"), &value));
        QCOMPARE(value, std::uint64_t(42));

        IpPrefixSet moved(std::move(copy));
        QVERIFY(moved.lookup(make_address("192.168.1.1")));
        QVERIFY(copy.is_empty()); // NOLINT(bugprone-use-after-move): moved-from sets are empty
        QVERIFY(!copy.lookup(make_address("10.0.0.1")));
        IpPrefixSet move_assigned;
        move_assigned = std::move(moved);
        QVERIFY(move_assigned.lookup(make_address("::1")));
        QVERIFY(moved.is_empty()); // NOLINT(bugprone-use-after-move)

        IpPrefixSet taker;
        taker.move_from(move_assigned);
        QVERIFY(taker.lookup(make_address("::1")));
        QVERIFY(move_assigned.is_empty());
        QVERIFY(IpPrefixSet(IpPrefixSet()).is_empty());
    }
};

QTEST_GUILESS_MAIN(IpPrefixSetTest)
#include "tst_ip_prefix_set.moc"
