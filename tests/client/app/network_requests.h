#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QtTest>

namespace client_test {

// Lets the requests still under way below `root` end (at most `limit_ms`) and their managers go,
// as the program's event loop would before it quits: a request cut off mid-transfer leaves the
// network access manager's own objects behind at exit.
inline void finish_network_requests(QObject& root, int limit_ms = 10000) {
    static_cast<void>(
        QTest::qWaitFor([&root] { return root.findChildren<QNetworkReply*>().isEmpty(); }, limit_ms));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace client_test
