#pragma once

#include <QLocale>
#include <QString>

namespace quorvel {

// One language of the user interface.
struct LanguageInfo {
    QLocale::Language language;
    QString locale; // key of the table and the value kept in the setting "language"
    QString code;   // short code given to the routing library and the web services
};

// The entry for a stored locale name; an empty or unknown name gives default_language().
[[nodiscard]] const LanguageInfo& find_language(const QString& locale);

// The entry matching the system locale's language, else (for good) the "en_US" entry.
[[nodiscard]] const LanguageInfo& default_language();

// default_language() for the given system language. Once no entry has matched, every later
// call gives the "en_US" entry, whatever the language.
[[nodiscard]] const LanguageInfo& default_language_for(QLocale::Language system);

} // namespace quorvel
