#pragma once

#include "tests/client/services/https_double.h"

#include <QByteArray>
#include <QList>

namespace ping_test {

// The web service's target lookup and the report collector: the HTTPS double, with the requests
// picked by path.
class PingMonitorService : public client_test::HttpsDouble {
public:
    struct Seen {
        Request request;
        qint64 at_ms = 0;
    };

    using HttpsDouble::HttpsDouble;

    // The requests whose path contains `part`, in arrival order.
    [[nodiscard]] QList<Seen> requests(const QByteArray& part) const {
        QList<Seen> found;
        for (const Request& request : HttpsDouble::requests()) {
            if (request.path.contains(part)) {
                found.append({request, request.at_ms});
            }
        }
        return found;
    }
};

} // namespace ping_test
