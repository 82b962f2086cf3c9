/*
 * Checks the conversions between continents, their codes and indexes, the lookup of a continent by
 * country code, and the rule for using servers on another continent. A continent is a single bit,
 * so a set of them fits in one Continents value, and flags_of spreads such a set into the array of
 * bools that is_continent_allowed takes. The rule is compared with a separate table for each pair
 * of continents and each set of targets.
 */
#include "libquorvel/schema/continents.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

using namespace continent;

TEST(Continents, CodesAndIndexes) {
    const struct {
        Continents continent;
        const char* code;
        std::size_t index;
    } cases[] = {
        {north_america, "NA", 0}, {south_america, "SA", 1}, {europe, "EU", 2},
        {asia, "AS", 3},          {africa, "AF", 4},        {oceania, "OC", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(continent_to_code(c.continent), c.code);
        EXPECT_EQ(continent_to_index(c.continent), c.index);
    }
    // None of these is exactly one continent: 0 has no bit, 3 and 255 have several, and 64 and 128
    // lie above the six bits in use. The code lookup answers with an empty string, the index
    // lookup throws.
    for (const Continents bad : {0, 3, 64, 128, 255}) {
        EXPECT_EQ(continent_to_code(bad), "") << int(bad);
        try {
            (void)continent_to_index(bad);
            ADD_FAILURE() << int(bad);
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Unknown continent code.");
        }
    }
}

TEST(Continents, EveryCountryCodeHasItsContinent) {
    const struct {
        Continents continent;
        const char* codes;
    } lists[] = {
        {north_america,
         "AG AI AN AW BB BL BM BQ BS BZ CA CR CU CW DM DO GD GL GP GT HN HT JM KN KY LC MF MQ MS MX "
         "NI PA PM PR SV SX TC TT UM US VC VG VI"},
        {south_america, "AR BO BR CL CO EC FK GF GY PE PY SR UY VE"},
        {europe,
         "AD AL AT AX BA BE BG BY CH CZ DE DK EE ES FI FO FR GB GG GI GR HR HU IE IM IS IT JE LI LT LU LV "
         "MC MD ME MK MT NL NO PL PT RO RS RU SE SI SJ SK SM UA VA XK"},
        {asia,
         "AE AF AM AZ BD BH BN BT CC CN CX CY GE HK ID IL IN IO IQ IR JO JP KG KH KP KR KW KZ LA LB LK MM MN "
         "MO MV MY NP OM PH PK PS QA SA SG SY TH TJ TL TM TR TW UZ VN XD XE XS XX YE"},
        {africa,
         "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY MA MG ML MR "
         "MU MW MZ NA NE NG RE RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG YT ZA ZM ZW"},
        {oceania, "AS AU CK FJ FM GU KI MH MP NC NF NR NU NZ PF PG PN PW SB TK TO TV VU WF WS"},
    };
    // Catches a code that is listed twice, which would otherwise spoil the count of 250 that the
    // rest of the test relies on.
    std::set<std::string> seen;
    for (const auto& list : lists) {
        std::istringstream codes(list.codes);
        for (std::string code; codes >> code;) {
            EXPECT_TRUE(seen.insert(code).second) << code;
            EXPECT_EQ(continent_by_country_code(code), list.continent) << code;
            // The overload that takes two characters must agree with the one that takes a string.
            EXPECT_EQ(continent_by_country_code(code[0], code[1]), list.continent) << code;
        }
    }
    EXPECT_EQ(seen.size(), 250u);

    // Every other pair of capital letters is unknown.
    int unknown = 0;
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'A'; second <= 'Z'; ++second) {
            unknown += continent_by_country_code(first, second) == 0 ? 1 : 0;
        }
    }
    // 676 pairs less the 250 listed leaves 426. A country known to the lookup but missing from the
    // lists would lower the number.
    EXPECT_EQ(unknown, 26 * 26 - 250);
}

TEST(Continents, CountryCodesThatAreNotInTheTable) {
    // Country and continent codes are separate vocabularies.
    EXPECT_EQ(continent_by_country_code("NA"), africa);
    // As a country code "AS" lies in Oceania, although the same letters are the continent code of
    // Asia.
    EXPECT_EQ(continent_by_country_code("AS"), oceania);
    // The lookup is case-sensitive and wants exactly two characters. The strings with a zero byte
    // get an explicit length, because a plain literal would end at that byte.
    for (const std::string& bad : std::initializer_list<std::string>{
             "br", "Br", "B", "BRA", "", std::string(2, '\0'), std::string("B\0", 2)}) {
        EXPECT_EQ(continent_by_country_code(bad), 0) << bad;
    }
    EXPECT_EQ(continent_by_country_code('\0', '\0'), 0);
}

TEST(Continents, CountryEntriesTakeExactlyTwoCharacters) {
    const CountryContinent entry("BR", south_america);
    EXPECT_EQ(std::string(entry.code, 2), "BR");
    EXPECT_EQ(entry.continent, south_america);
    // Unlike the lookup, which returns 0, the entry's constructor throws on a bad code, even when
    // the length is right and one of the two characters is zero.
    for (const std::string& bad :
         std::initializer_list<std::string>{"B", "BRA", "", std::string("B\0", 2), std::string("\0R", 2)}) {
        try {
            CountryContinent(bad, south_america);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            // Both sides are compared as C strings, so the text ends at the first zero byte: for
            // "B\0" the comparison covers "Bad country code: B".
            EXPECT_STREQ(e.what(), ("Bad country code: " + bad).c_str());
        }
    }
}

// The ways through a continent, as the service routes them: from `own`, a server on `candidate`
// is worth using when one of `towards` is wanted.
struct Way {
    Continents own;
    Continents candidate;
    // May hold several continents at once, unlike the other two fields; wanting any one of them is
    // enough.
    Continents towards;
};
// A pair has at most one row, since the test below keeps a single match, and a pair with no row
// has no way through. The table is not symmetric: South America may go through Africa to reach
// Asia, but Africa has no row for South America.
constexpr Way ways[] = {
    {north_america, europe, africa},
    {south_america, north_america, europe | asia | oceania},
    {south_america, europe, asia | oceania | africa},
    {south_america, africa, asia | oceania},
    {europe, north_america, south_america},
    {asia, north_america, south_america},
    {oceania, north_america, south_america},
    {asia, europe, south_america | north_america | africa},
    {oceania, europe, south_america | north_america | africa},
    {asia, africa, south_america},
    {oceania, africa, south_america},
    {africa, north_america, south_america | europe},
    {africa, europe, south_america | north_america | asia | oceania},
};

// Bit i of the set becomes flags[i]. Asia has index 3, so the set 8 switches on flags[3] alone.
ContinentFlags flags_of(unsigned set) {
    ContinentFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i] = (set >> i & 1u) != 0;
    }
    return flags;
}

TEST(Continents, NeighbourRulesForEveryPairAndTargetSet) {
    for (unsigned own_index = 0; own_index < count; ++own_index) {
        const auto own = static_cast<Continents>(1u << own_index);
        for (unsigned candidate_index = 0; candidate_index < count; ++candidate_index) {
            const auto candidate = static_cast<Continents>(1u << candidate_index);
            // Stays 0 when the pair has no row, so the last part of the expected result is then
            // false for each target set.
            Continents towards = 0;
            for (const Way& way : ways) {
                if (way.own == own && way.candidate == candidate) {
                    towards = way.towards;
                }
            }
            // The values 0 to 63 are all the subsets of six continents, the empty one included.
            for (unsigned targets = 0; targets < 64; ++targets) {
                // Three reasons to accept: the server is on the user's own continent, its
                // continent is itself a target, or a target lies beyond it.
                const bool expected =
                    own == candidate || (targets & candidate) != 0 || (targets & towards) != 0;
                EXPECT_EQ(is_continent_allowed(own, candidate, flags_of(targets)), expected)
                    << "own " << int(own) << ", candidate " << int(candidate) << ", targets " << targets;
            }
        }
    }
}

TEST(Continents, NeighbourRulesEdgeCases) {
    // A South American user who wants Asia: North America, Europe and Africa lie on the way,
    // Oceania does not.
    const ContinentFlags asia_only = flags_of(asia);
    EXPECT_TRUE(is_continent_allowed(south_america, north_america, asia_only));
    EXPECT_TRUE(is_continent_allowed(south_america, europe, asia_only));
    EXPECT_TRUE(is_continent_allowed(south_america, africa, asia_only));
    EXPECT_FALSE(is_continent_allowed(south_america, oceania, asia_only));

    // Own continent is accepted even with no target, and before the candidate is checked.
    EXPECT_TRUE(is_continent_allowed(europe, europe, flags_of(0)));
    EXPECT_TRUE(is_continent_allowed(3, 3, flags_of(asia)));
    // No target: nothing else is, and a bad candidate is never looked at.
    EXPECT_FALSE(is_continent_allowed(europe, 3, flags_of(0)));
    // An unknown own continent has no ways through, but a target continent still counts.
    EXPECT_FALSE(is_continent_allowed(0, europe, flags_of(africa)));
    EXPECT_TRUE(is_continent_allowed(0, europe, flags_of(europe)));
    // With a target set the candidate does get examined, and anything but a single known continent
    // throws.
    for (const Continents bad : {0, 3, 64}) {
        EXPECT_THROW((void)is_continent_allowed(europe, bad, flags_of(asia)), std::logic_error) << int(bad);
    }
}

} // namespace
} // namespace libquorvel
