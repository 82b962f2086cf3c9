#include "client/app/language.h"

#include <array>
#include <atomic>

namespace quorvel {

namespace {

// Insertion order decides which Chinese entry a Chinese system locale yields.
const std::array<LanguageInfo, 10> language_table{{
    {QLocale::English, QStringLiteral("en_US"), QStringLiteral("en")},
    {QLocale::Portuguese, QStringLiteral("pt_BR"), QStringLiteral("pt")},
    {QLocale::Spanish, QStringLiteral("es_ES"), QStringLiteral("es")},
    {QLocale::Korean, QStringLiteral("ko_KR"), QStringLiteral("ko")},
    {QLocale::Vietnamese, QStringLiteral("vi_VN"), QStringLiteral("vi")},
    {QLocale::Russian, QStringLiteral("ru_RU"), QStringLiteral("ru")},
    {QLocale::Chinese, QStringLiteral("zh_CN"), QStringLiteral("zh_Hans")},
    {QLocale::Chinese, QStringLiteral("zh_TW"), QStringLiteral("zh_Hant")},
    {QLocale::German, QStringLiteral("de_DE"), QStringLiteral("de")},
    {QLocale::Arabic, QStringLiteral("ar_SA"), QStringLiteral("ar")},
}};

std::atomic<const LanguageInfo*> fallback_language{nullptr};

} // namespace

const LanguageInfo& default_language() {
    if (const LanguageInfo* fallback = fallback_language.load(std::memory_order_acquire)) {
        return *fallback;
    }
    return default_language_for(QLocale::system().language());
}

const LanguageInfo& default_language_for(QLocale::Language system) {
    if (const LanguageInfo* fallback = fallback_language.load(std::memory_order_acquire)) {
        return *fallback;
    }
    for (const LanguageInfo& entry : language_table) {
        if (entry.language == system) {
            return entry;
        }
    }
    fallback_language.store(&language_table.front(), std::memory_order_release);
    return language_table.front();
}

const LanguageInfo& find_language(const QString& locale) {
    if (!locale.isEmpty()) {
        for (const LanguageInfo& entry : language_table) {
            if (entry.locale == locale) {
                return entry;
            }
        }
    }
    return default_language();
}

} // namespace quorvel
