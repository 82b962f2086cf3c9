#include "client/proxy/dns_cache_flush.h"

#include "client/app/log.h"
#include "client/diagnostics/diagnostics.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QString>

#include <exception>

namespace quorvel {

namespace {

const QString resolved_service = QStringLiteral("org.freedesktop.resolve1");
// The caller is usually the GUI thread: a resolved that does not answer must not hold it long.
constexpr int flush_timeout_ms = 2000;

// Errors that mean resolved is not there (any more) or has no such call.
bool is_missing_entry_point(const QString& error_name) {
    return error_name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           error_name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
           error_name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
           error_name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
           error_name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface");
}

} // namespace

DnsCacheFlushResult flush_resolved_caches() {
    QDBusConnection bus = QDBusConnection::systemBus();
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (daemon == nullptr) {
        return {};
    }
    const QDBusReply<bool> running = daemon->isServiceRegistered(resolved_service);
    if (!running.isValid() || !running.value()) {
        return {};
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        resolved_service, QStringLiteral("/org/freedesktop/resolve1"),
        QStringLiteral("org.freedesktop.resolve1.Manager"), QStringLiteral("FlushCaches"));
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, flush_timeout_ms);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return {DnsCacheFlushResult::Status::flushed, {}};
    }
    if (is_missing_entry_point(reply.errorName())) {
        return {};
    }
    return {DnsCacheFlushResult::Status::failed, reply.errorName().toStdString()};
}

void flush_windows_dns_cache(const DnsCacheFlushCall& call) noexcept {
    try {
        const DnsCacheFlushResult result = call ? call() : DnsCacheFlushResult{};
        switch (result.status) {
        case DnsCacheFlushResult::Status::no_entry_point:
            log_warning("systemd-resolved offers no way to flush the DNS cache");
            break;
        case DnsCacheFlushResult::Status::flushed:
            log_debug("DNS cache flushed through systemd-resolved");
            Diagnostics::sendEvent("dns_cache_clear", "");
            break;
        case DnsCacheFlushResult::Status::failed:
            log_error("Cannot flush the DNS cache (error " + result.error + ")");
            break;
        }
    } catch (const std::exception& error) {
        log_error(std::string("Cannot flush the DNS cache") + error.what());
    } catch (...) {
        log_error("Cannot flush the DNS cache");
    }
}

void flush_windows_dns_cache() noexcept {
    flush_windows_dns_cache(flush_resolved_caches);
}

} // namespace quorvel
