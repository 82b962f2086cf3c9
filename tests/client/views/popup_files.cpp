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

QStringList popup_files(const QString& contentDir) {
    // Each file's root type, by the file's path.
    QMap<QString, QString> roots;
    QDirIterator files(contentDir, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        roots.insert(path.mid(contentDir.size() + 1), root_type(QString::fromUtf8(file.readAll())));
    }
    QSet<QString> popupTypes{QStringLiteral("Popup"), QStringLiteral("Dialog"), QStringLiteral("Drawer"),
                             QStringLiteral("Menu")};
    QStringList found;
    // A file built on another popup file is one too, however deep the chain.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto entry = roots.cbegin(); entry != roots.cend(); ++entry) {
            if (!found.contains(entry.key()) && popupTypes.contains(entry.value())) {
                found.append(entry.key());
                popupTypes.insert(QFileInfo(entry.key()).baseName());
                grew = true;
            }
        }
    }
    found.sort();
    return found;
}

} // namespace quorvel::testing
