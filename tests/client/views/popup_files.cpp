/*
 * Finds popups in QML view files by reading their text, without loading them in an engine. One
 * search takes a file's root element from its first code line and follows root types from file to
 * file until no more files join. The other walks a view line by line, keeps the brace depth and
 * names the wanted elements below the root, then drops views that no other file mentions. Both
 * rely on an element's opening brace standing on the line of its type name.
 */
#include "popup_files.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace quorvel::testing {

QString root_type(const QString& text) {
    QString code = text;
    // Block comments go before the split, since one may span several lines; the lazy match stops
    // at the first end mark, so code between two comments stays.
    code.remove(
        QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    for (const QString& raw : code.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")) ||
            line.startsWith(QLatin1String("import ")) || line.startsWith(QLatin1String("pragma "))) {
            continue;
        }
        static const QRegularExpression element(QStringLiteral("^([A-Za-z_][\\w.]*)\\s*\\{"));
        const auto match = element.match(line);
        if (!match.hasMatch()) {
            return {};
        }
        const QString qualified = match.captured(1);
        return qualified.mid(qualified.lastIndexOf(QLatin1Char('.')) + 1);
    }
    return {};
}

QStringList files_built_on(const QString& contentDir, const QStringList& types) {
    // Each file's root type, by the file's path.
    QMap<QString, QString> roots;
    QDirIterator files(contentDir, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The extra 1 skips the slash after the folder, so contentDir must come without a slash at
        // its end.
        roots.insert(path.mid(contentDir.size() + 1), root_type(QString::fromUtf8(file.readAll())));
    }
    QSet<QString> known(types.cbegin(), types.cend());
    QStringList found;
    // A file built on another such file is one too, however deep the chain.
    for (bool grew = true; grew;) {
        // Passes repeat until one adds nothing. If A.qml is rooted in B and B.qml in Popup, the
        // first pass meets A before B is known and takes just B; the second takes A, and the third
        // ends the loop.
        grew = false;
        for (auto entry = roots.cbegin(); entry != roots.cend(); ++entry) {
            if (!found.contains(entry.key()) && known.contains(entry.value())) {
                found.append(entry.key());
                // QML names a component after its file, so the base name is what other files write
                // as their root type.
                known.insert(QFileInfo(entry.key()).baseName());
                grew = true;
            }
        }
    }
    found.sort();
    return found;
}

QStringList popup_files(const QString& contentDir) {
    return files_built_on(contentDir, {QStringLiteral("Popup"), QStringLiteral("Dialog"),
                                       QStringLiteral("Drawer"), QStringLiteral("Menu")});
}

namespace {

// The line without its trailing comment; a "//" inside a string after a colon (an address) stays.
QString without_comment(const QString& line) {
    static const QRegularExpression comment(QStringLiteral("(^|\\s)//.*$"));
    return QString(line).remove(comment);
}

// How far the line moves the nesting of braces, not counting those inside strings.
int brace_change(const QString& line) {
    // The result is a net figure: "} else {" gives 0 and "Popup {" gives 1. An open quote is not
    // carried over to the next line.
    int change = 0;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\')) {
                ++i;
            } else if (c == quote) {
                quote = QChar();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('{')) {
            ++change;
        } else if (c == QLatin1Char('}')) {
            --change;
        }
    }
    return change;
}

// The objectName of the element whose block opens on line `open`, else its id; "" when it has
// neither among the lines directly inside it.
QString element_name(const QStringList& lines, qsizetype open) {
    static const QRegularExpression objectName(QStringLiteral("^\\s*objectName\\s*:\\s*\"([^\"]+)\""));
    static const QRegularExpression id(QStringLiteral("^\\s*id\\s*:\\s*(\\w+)"));
    QString name;
    QString idName;
    int inner = brace_change(without_comment(lines.at(open)));
    for (qsizetype j = open + 1; j < lines.size() && inner > 0; ++j) {
        const QString member = without_comment(lines.at(j));
        // Depth 1 is the element's own level; a child's id, at depth 2, must not name it. The
        // first match wins.
        if (inner == 1) {
            if (const auto named = objectName.match(member); named.hasMatch() && name.isEmpty()) {
                name = named.captured(1);
            }
            if (const auto identified = id.match(member); identified.hasMatch() && idName.isEmpty()) {
                idName = identified.captured(1);
            }
        }
        inner += brace_change(member);
    }
    return !name.isEmpty() ? name : idName;
}

// The line on which the element holding line `inside` opens; -1 at the top.
qsizetype enclosing_element(const QStringList& lines, qsizetype inside) {
    int balance = 0;
    for (qsizetype j = inside - 1; j >= 0; --j) {
        // Read upwards, a closed sibling counts -1 at its end and is back at 0 at its start, so
        // the first positive balance is a block still open at the given line.
        balance += brace_change(without_comment(lines.at(j)));
        if (balance > 0) {
            return j;
        }
    }
    return -1;
}

} // namespace

QStringList inline_popups(const QString& text, const QStringList& types) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // For "popup: T.Popup {" the first capture is "popup" and the second "Popup". The types enter
    // the pattern unescaped, so they must be plain names.
    const QRegularExpression declaration(
        QStringLiteral("^\\s*(?:([a-z]\\w*)\\s*:\\s*)?(?:\\w+\\.)?(%1)\\s*\\{")
            .arg(types.join(QLatin1Char('|'))));
    QStringList found;
    int depth = 0;
    bool rootSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = without_comment(lines.at(i));
        const auto match = declaration.match(line);
        // depth and rootSeen still describe the lines above, as they are updated at the end of the
        // loop; that leaves the root's own line out.
        if (match.hasMatch() && (depth > 0 || rootSeen)) {
            QString name = element_name(lines, i);
            // A loader's component is the loader's popup: named by the loader, as several loaders
            // of one file each hold one.
            if (name.isEmpty() && match.captured(1) == QLatin1String("sourceComponent")) {
                if (const qsizetype loader = enclosing_element(lines, i); loader >= 0) {
                    name = element_name(lines, loader);
                }
            }
            found.append(!name.isEmpty() ? name : match.captured(1));
        }
        if (depth == 0 && line.contains(QLatin1Char('{'))) {
            rootSeen = true;
        }
        depth += brace_change(line);
    }
    return found;
}

QStringList inline_popup_declarations(const QString& contentDir, const QStringList& types) {
    // The texts are all read before one is judged, because whether a view is used depends on the
    // others.
    QMap<QString, QString> texts;
    QDirIterator files(contentDir, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            texts.insert(path.mid(contentDir.size() + 1), QString::fromUtf8(file.readAll()));
        }
    }
    const auto used = [&texts](const QString& path) {
        const QString type = QFileInfo(path).baseName();
        if (type == QLatin1String("Main")) {
            return true;
        }
        // Word boundaries keep "Card" from being found in "CardList".
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(type)));
        for (auto other = texts.cbegin(); other != texts.cend(); ++other) {
            if (other.key() != path && other.value().contains(named)) {
                return true;
            }
        }
        return false;
    };
    QStringList found;
    for (auto entry = texts.cbegin(); entry != texts.cend(); ++entry) {
        const QStringList names = inline_popups(entry.value(), types);
        if (names.isEmpty() || !used(entry.key())) {
            continue;
        }
        for (const QString& name : names) {
            found.append(entry.key() + QLatin1Char('#') + name);
        }
    }
    found.sort();
    return found;
}

} // namespace quorvel::testing
