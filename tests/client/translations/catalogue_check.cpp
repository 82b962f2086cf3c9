#include "tests/client/translations/catalogue_check.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

namespace quorvel::testing {

namespace {

CatalogueMessage read_message(QXmlStreamReader& xml, const QString& context) {
    CatalogueMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform")) {
                        message.forms.append(xml.readElementText());
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            } else {
                message.forms.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

void read_context(QXmlStreamReader& xml, Catalogue& catalogue) {
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            name = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            catalogue.messages.push_back(read_message(xml, name));
        } else {
            xml.skipCurrentElement();
        }
    }
}

QString key_of(const CatalogueMessage& message) {
    return message.context + QChar(0) + message.source + QChar(0) + message.comment;
}

// The %1-style arguments of a text, sorted, each once; %n apart.
QStringList arguments_of(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%L?[1-9][0-9]?"));
    QStringList found;
    for (auto it = argument.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured().remove(QLatin1Char('L')));
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

bool has_count(const QString& text) {
    static const QRegularExpression count(QStringLiteral("%L?n"));
    return text.contains(count);
}

QString listed(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("none") : arguments.join(QLatin1Char(','));
}

QString quoted(const CatalogueMessage& message) {
    return QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
}

void check_translation(const CatalogueMessage& message, const QString& language, QStringList& faults) {
    const QStringList wanted = arguments_of(message.source);
    for (const QString& form : message.forms) {
        if (arguments_of(form) != wanted) {
            faults.append(QStringLiteral("%1: arguments %2 in \"%3\", the source has %4")
                              .arg(quoted(message), listed(arguments_of(form)), form, listed(wanted)));
        }
    }
    if (!message.numerus) {
        return;
    }
    const int count = plural_form_count(language);
    if (message.forms.size() != count) {
        // One call: a text that holds "%2" must not be taken for the next argument.
        faults.append(QStringLiteral("%1: %2 plural forms, %3 takes %4")
                          .arg(quoted(message), QString::number(message.forms.size()), language,
                               QString::number(count)));
    }
    // A form for exactly one (or two) may spell the number out; the others show it.
    if (std::none_of(message.forms.cbegin(), message.forms.cend(), has_count) ||
        (count == 1 && !message.forms.isEmpty() && !has_count(message.forms.front()))) {
        faults.append(QStringLiteral("%1: no plural form shows %n").arg(quoted(message)));
    }
}

} // namespace

Catalogue read_catalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        throw std::runtime_error(path.toStdString() + " is no catalogue");
    }
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("context")) {
            read_context(xml, catalogue);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    }
    return catalogue;
}

int plural_form_count(const QString& language) {
    switch (QLocale(language).language()) {
    case QLocale::Korean:
    case QLocale::Vietnamese:
    case QLocale::Chinese:
        return 1;
    case QLocale::English:
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::Portuguese:
        return 2;
    case QLocale::Russian:
        return 3;
    case QLocale::Arabic:
        return 6;
    default:
        return 0;
    }
}

QStringList catalogue_faults(const Catalogue& expected, const Catalogue& translated) {
    QStringList faults;
    QHash<QString, const CatalogueMessage*> current;
    QHash<QString, const CatalogueMessage*> gone;
    for (const CatalogueMessage& message : translated.messages) {
        const bool vanished =
            message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete");
        (vanished ? gone : current).insert(key_of(message), &message);
    }
    for (const CatalogueMessage& wanted : expected.messages) {
        const QString key = key_of(wanted);
        const CatalogueMessage* message = current.value(key);
        if (message == nullptr) {
            faults.append(QStringLiteral("%1: %2").arg(
                quoted(wanted),
                gone.contains(key) ? QStringLiteral("kept only as vanished") : QStringLiteral("missing")));
            continue;
        }
        const bool empty = std::all_of(message->forms.cbegin(), message->forms.cend(),
                                       [](const QString& form) { return form.trimmed().isEmpty(); });
        if (message->type == QLatin1String("unfinished") || message->forms.isEmpty() || empty) {
            faults.append(QStringLiteral("%1: unfinished").arg(quoted(wanted)));
            continue;
        }
        if (wanted.numerus != message->numerus) {
            faults.append(QStringLiteral("%1: %2").arg(
                quoted(wanted), wanted.numerus ? QStringLiteral("not plural") : QStringLiteral("plural")));
            continue;
        }
        check_translation(*message, translated.language, faults);
    }
    return faults;
}

} // namespace quorvel::testing
