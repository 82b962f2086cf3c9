#pragma once

#include <QHostInfo>
#include <QObject>

#include <functional>

class QString;

namespace quorvel {

// Asks the system's resolver for `name` and calls `done` once with the answer, on the context's
// thread, unless the context is gone or the lookup was aborted first. Returns the lookup's id,
// which the answer's lookupId() repeats and abort_host_lookup takes. Without a context nothing is
// looked up and -1 is returned.
int lookup_host(const QString& name, QObject* context, std::function<void(const QHostInfo&)> done);

// Stops a lookup started with the same context: its function is never called and is released at
// once. An id that already answered, or is unknown, is ignored.
void abort_host_lookup(QObject* context, int id);

// Holds one lookup's function as a child of its context. Qt's function-taking lookups keep the
// function in an object that only a delivered answer frees, so every aborted lookup, and every one
// still running at exit, would leak it; a receiver named by its slot costs Qt no such object.
class HostLookupReceiver : public QObject {
    Q_OBJECT

public:
    HostLookupReceiver(std::function<void(const QHostInfo&)> done, QObject* context);

    void setId(int id) { lookupId = id; }
    [[nodiscard]] int id() const { return lookupId; }
    // Drops the function and goes, so that an answer already on its way finds no one.
    void cancel();

public slots:
    void deliver(const QHostInfo& info);

private:
    std::function<void(const QHostInfo&)> done;
    int lookupId = -1;
};

} // namespace quorvel
