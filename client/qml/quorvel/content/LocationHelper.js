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
