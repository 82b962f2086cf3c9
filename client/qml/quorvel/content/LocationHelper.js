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
        { "acronym": "ar_SA", "description": "العربية (AR-SA)", "countryCode": "SA" }
    ]
}

// The name shown for a continent code of the region lists; "WD" is the whole world. Anything
// else, the empty code and undefined among it, reads "Unknown".
function codeToContinentName(code) {
    switch (code) {
    case "WD":
        return qsTr("All Regions")
    case "NA":
        return qsTr("North America")
    case "SA":
        return qsTr("South America")
    case "EU":
        return qsTr("Europe")
    case "AS":
        return qsTr("Asia")
    case "AF":
        return qsTr("Africa")
    case "OC":
        return qsTr("Oceania")
    case "AN":
        return qsTr("Antarctica")
    default:
        return qsTr("Unknown")
    }
}
