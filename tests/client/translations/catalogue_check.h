#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quorvel::testing {

// One message of a catalogue as lupdate writes it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // "", "unfinished", "vanished" or "obsolete".
    QString type;
    // One text, or one per plural form.
    QStringList forms;
};

struct Catalogue {
    QString language;
    std::vector<CatalogueMessage> messages;
};

// Reads a catalogue; throws std::runtime_error naming the file when it cannot be read or parsed.
[[nodiscard]] Catalogue read_catalogue(const QString& path);

// How many plural forms a language's translations carry (Qt's rules), 0 for one Qt does not know.
[[nodiscard]] int plural_form_count(const QString& language);

// What keeps a translated catalogue from being complete, one line per fault: a text of `expected`
// (lupdate's fresh list) that is missing or unfinished, an entry kept only as vanished or obsolete,
// a translation that drops or adds a %1-style argument, and plural forms of the wrong number or
// without %n.
[[nodiscard]] QStringList catalogue_faults(const Catalogue& expected, const Catalogue& translated);

} // namespace quorvel::testing
