#include "client/app/host_lookup.h"

#include "client/app/log.h"

#include <QString>

#include <utility>

namespace quorvel {

HostLookupReceiver::HostLookupReceiver(std::function<void(const QHostInfo&)> done, QObject* context)
    : QObject(context)
    , done(std::move(done)) {
}

void HostLookupReceiver::cancel() {
    done = nullptr;
    deleteLater();
}

void HostLookupReceiver::deliver(const QHostInfo& info) {
    // Taken out first: the function may end its context, and this receiver with it.
    const auto call = std::exchange(done, nullptr);
    deleteLater();
    if (call) {
        call(info);
    }
}

int lookup_host(const QString& name, QObject* context, std::function<void(const QHostInfo&)> done) {
    if (context == nullptr) {
        // Nothing would bound the function's life, nor find it again to abort it.
        log_error("Host lookup of " + name.toStdString() + " refused: no context");
        return -1;
    }
    auto* const receiver = new HostLookupReceiver(std::move(done), context);
    // The answer is always queued, so the id is set before it can arrive.
    const int id = QHostInfo::lookupHost(name, receiver, SLOT(deliver(QHostInfo)));
    receiver->setId(id);
    return id;
}

void abort_host_lookup(QObject* context, int id) {
    QHostInfo::abortHostLookup(id);
    if (context == nullptr) {
        return;
    }
    for (auto* const receiver : context->findChildren<HostLookupReceiver*>(Qt::FindDirectChildrenOnly)) {
        if (receiver->id() == id) {
            receiver->cancel();
        }
    }
}

} // namespace quorvel

#include "moc_host_lookup.cpp"
