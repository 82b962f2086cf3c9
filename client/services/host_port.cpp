#include "client/services/host_port.h"

#include <QUrl>

namespace quorvel {

bool is_host_port(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char('/') ||
            c == QLatin1Char('\\') || c == QLatin1Char('@') || c == QLatin1Char('?') ||
            c == QLatin1Char('#')) {
            return false;
        }
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) {
        return false;
    }
    // QUrl takes "host:" as the host alone and a port out of range as none: only a port it read
    // back may follow the colon.
    const qsizetype bracket = text.lastIndexOf(QLatin1Char(']'));
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon > bracket) {
        return url.port() > 0 && text.mid(colon + 1) == QString::number(url.port());
    }
    return true;
}

QString https_base_url(const QString& host, int port) {
    const QString shown = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return QStringLiteral("https://%1:%2").arg(shown).arg(port);
}

bool is_https_address(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace quorvel
