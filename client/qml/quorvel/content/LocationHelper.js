.pragma library

// The interface languages the program offers, in the order the selectors list them: the
// translation key, the name shown and the country whose flag stands for it.
function getLanguages() {
    return [
        { "acronym": "en_US", "description": "English (EN-US)", "countryCode": "US" },
        { "acronym": "pt_BR", "description": "Português (PT-BR)", "countryCode": "BR" },
        { "acronym": "es_ES", "description": "Español (ES-ES)", "countryCode": "ES" },
        { "acronym": "ru_RU", "description": "Русский (RU-RU)", "countryCode": "RU" },
        { "acronym": "zh_CN", "description": "中文 - 简体 (ZH-CN)", "countryCode": "CN" },
        { "acronym": "zh_TW", "description": "中文 - 繁體 (ZH-TW)", "countryCode": "TW" },
        { "acronym": "vi_VN", "description": "Tiếng Việt (VI-VN)", "countryCode": "VN" },
        { "acronym": "ar_SA", "description": "العربية (AR-SA)", "countryCode": "SA" },
        { "acronym": "de_DE", "description": "Deutsch (DE-DE)", "countryCode": "DE" },
        { "acronym": "ko_KR", "description": "한국어 (KO-KR)", "countryCode": "KR" }
    ]
}

// The continents by their codes, translated when read.
const continentNames = {
    "WD": QT_TR_NOOP("All Regions"),
    "NA": QT_TR_NOOP("North America"),
    "SA": QT_TR_NOOP("South America"),
    "EU": QT_TR_NOOP("Europe"),
    "AS": QT_TR_NOOP("Asia"),
    "AF": QT_TR_NOOP("Africa"),
    "OC": QT_TR_NOOP("Oceania"),
    "AN": QT_TR_NOOP("Antarctica")
}

// The country codes of each continent, as the service assigns them (the routing library keeps the
// same table).
const continentCountries = {
    "NA": "AG AI AN AW BB BL BM BQ BS BZ CA CR CU CW DM DO GD GL GP GT HN HT JM KN KY LC MF MQ MS MX NI PA PM PR SV SX TC TT UM US VC VG VI",
    "SA": "AR BO BR CL CO EC FK GF GY PE PY SR UY VE",
    "EU": "AD AL AT AX BA BE BG BY CH CZ DE DK EE ES FI FO FR GB GG GI GR HR HU IE IM IS IT JE LI LT LU LV MC MD ME MK MT NL NO PL PT RO RS RU SE SI SJ SK SM UA VA XK",
    "AS": "AE AF AM AZ BD BH BN BT CC CN CX CY GE HK ID IL IN IO IQ IR JO JP KG KH KP KR KW KZ LA LB LK MM MN MO MV MY NP OM PH PK PS QA SA SG SY TH TJ TL TM TR TW UZ VN XD XE XS XX YE",
    "AF": "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY MA MG ML MR MU MW MZ NA NE NG RE RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG YT ZA ZM ZW",
    "OC": "AS AU CK FJ FM GU KI MH MP NC NF NR NU NZ PF PG PN PW SB TK TO TV VU WF WS"
}

const continentByCountry = (() => {
    const table = {}
    for (const continent in continentCountries) {
        for (const code of continentCountries[continent].split(" "))
            table[code] = continent
    }
    return table
})()

// The translated name of a continent code; "Unknown" for any other value.
function codeToContinentName(code) {
    return Object.prototype.hasOwnProperty.call(continentNames, code) ? qsTr(continentNames[code]) : qsTr("Unknown")
}

// The translated name of the continent of a two-letter upper-case country code; "Unknown" for a
// code the table lacks.
function getContinent(countryCode) {
    const continent = Object.prototype.hasOwnProperty.call(continentByCountry, countryCode)
                    ? continentByCountry[countryCode] : undefined
    return codeToContinentName(continent)
}
