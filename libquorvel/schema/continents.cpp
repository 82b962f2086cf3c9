#include "libquorvel/schema/continents.h"

#include <bit>
#include <stdexcept>
#include <unordered_map>

namespace libquorvel {
namespace {

constexpr const char* unknown_continent_text = "Unknown continent code.";

// The ISO 3166 alpha-2 codes of each continent, as the service assigns them.
struct ContinentCountries {
    Continents continent;
    std::string_view codes;
};
constexpr ContinentCountries country_lists[] = {
    {continent::north_america,
     "AG AI AN AW BB BL BM BQ BS BZ CA CR CU CW DM DO GD GL GP GT HN HT JM KN KY LC "
     "MF MQ MS MX NI PA PM PR SV SX TC TT UM US VC VG VI"},
    {continent::south_america, "AR BO BR CL CO EC FK GF GY PE PY SR UY VE"},
    {continent::europe, "AD AL AT AX BA BE BG BY CH CZ DE DK EE ES FI FO FR GB GG GI GR HR HU IE IM IS IT JE "
                        "LI LT LU LV MC MD ME MK MT NL NO PL PT RO RS RU SE SI SJ SK SM UA VA XK"},
    {continent::asia,
     "AE AF AM AZ BD BH BN BT CC CN CX CY GE HK ID IL IN IO IQ IR JO JP KG KH KP KR KW KZ LA "
     "LB LK MM MN MO MV MY NP OM PH PK PS QA SA SG SY TH TJ TL TM TR TW UZ VN XD XE XS XX YE"},
    {continent::africa, "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY "
                        "MA MG ML MR MU MW MZ NA NE NG RE RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG YT ZA "
                        "ZM ZW"},
    {continent::oceania, "AS AU CK FJ FM GU KI MH MP NC NF NR NU NZ PF PG PN PW SB TK TO TV VU WF WS"},
};

constexpr std::uint16_t table_key(char first, char second) noexcept {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(first) | static_cast<unsigned char>(second)
                                                                              << 8);
}

const std::unordered_map<std::uint16_t, Continents>& country_table() {
    static const auto table = [] {
        std::unordered_map<std::uint16_t, Continents> built;
        for (const auto& [continent, codes] : country_lists) {
            for (std::size_t at = 0; at < codes.size(); at += 3) {
                const CountryContinent entry(codes.substr(at, 2), continent);
                built.emplace(table_key(entry.code[0], entry.code[1]), entry.continent);
            }
        }
        return built;
    }();
    return table;
}

Continents flagged(const ContinentFlags& targets) noexcept {
    Continents set = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]) {
            set |= static_cast<Continents>(1u << i);
        }
    }
    return set;
}

// The target continents for which `candidate` lies on the way from `own`; 0 when it never does.
Continents ways_through(Continents own, Continents candidate) noexcept {
    using namespace continent;
    switch (own) {
    case north_america:
        return candidate == europe ? africa : 0;
    case south_america:
        switch (candidate) {
        case north_america:
            return europe | asia | oceania;
        case europe:
            return asia | oceania | africa;
        case africa:
            return asia | oceania;
        default:
            return 0;
        }
    case europe:
        return candidate == north_america ? south_america : 0;
    case asia:
    case oceania:
        switch (candidate) {
        case north_america:
            return south_america;
        case europe:
            return south_america | north_america | africa;
        case africa:
            return south_america;
        default:
            return 0;
        }
    case africa:
        switch (candidate) {
        case north_america:
            return south_america | europe;
        case europe:
            return south_america | north_america | asia | oceania;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

bool is_single_continent(Continents value) noexcept {
    return std::has_single_bit(value) && value <= continent::oceania;
}

} // namespace

std::string continent_to_code(Continents value) {
    switch (value) {
    case continent::north_america:
        return "NA";
    case continent::south_america:
        return "SA";
    case continent::europe:
        return "EU";
    case continent::asia:
        return "AS";
    case continent::africa:
        return "AF";
    case continent::oceania:
        return "OC";
    default:
        return {};
    }
}

std::size_t continent_to_index(Continents value) {
    if (!is_single_continent(value)) {
        throw std::logic_error(unknown_continent_text);
    }
    return static_cast<std::size_t>(std::countr_zero(value));
}

Continents continent_by_country_code(char first, char second) {
    if (first == '\0' && second == '\0') {
        return 0;
    }
    const auto& table = country_table();
    const auto it = table.find(table_key(first, second));
    return it == table.end() ? 0 : it->second;
}

Continents continent_by_country_code(const std::string& country_code) {
    if (country_code.size() != 2) {
        return 0;
    }
    return continent_by_country_code(country_code[0], country_code[1]);
}

bool is_continent_allowed(Continents own, Continents candidate, const ContinentFlags& targets) {
    if (own == candidate) {
        return true;
    }
    const Continents wanted = flagged(targets);
    if (wanted == 0) {
        return false;
    }
    if (targets[continent_to_index(candidate)]) {
        return true;
    }
    return (ways_through(own, candidate) & wanted) != 0;
}

CountryContinent::CountryContinent(std::string_view text, Continents value) : code{}, continent(value) {
    if (text.size() != 2 || text[0] == '\0' || text[1] == '\0') {
        throw std::invalid_argument("Bad country code: " + std::string(text));
    }
    code[0] = text[0];
    code[1] = text[1];
}

} // namespace libquorvel
