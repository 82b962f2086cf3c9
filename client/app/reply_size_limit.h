#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace quorvel {

// Aborts `reply` as soon as its body is announced or seen to be larger than `limit` bytes, so that
// a server streaming without end holds no more than that in memory. The reply's read buffer is
// bounded just past the limit: without such a bound Qt's network thread takes in whatever the
// server sends, faster than the reply's own thread sees it. For replies read only once they have
// finished.
void limit_reply_size(QNetworkReply* reply, qint64 limit);

// Whether limit_reply_size aborted the reply; read in its finished handler, which the abort runs.
[[nodiscard]] bool reply_was_too_large(const QNetworkReply* reply);

} // namespace quorvel
