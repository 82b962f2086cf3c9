/*
 * Drives a timed network test from start to its single end. start arms the optional deadline and
 * hands over to onStart; the deadline, a caller or an error leads to stop, which collects the
 * result, calls onStop and emits finished. A subclass may also emit finished itself, so the
 * handlers connected in the constructor do the closing work for either route. Callbacks that
 * arrive late look at the shared done flag and do nothing once it is set.
 */
#include "client/diagnostics/diagnostic_test.h"

#include "client/app/host_lookup.h"
#include "client/app/log.h"

#include <QHostInfo>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace quorvel {

QHostAddress choose_lookup_address(const QList<QHostAddress>& addresses) {
    QHostAddress chosen;
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            return address;
        }
        // There is no return here, so a later IPv6 address replaces an earlier one and an IPv4
        // address further on still wins. For IPv6 A, IPv6 B, IPv4 C the answer is C; without C it
        // is B.
        if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            chosen = address;
        }
    }
    return chosen;
}

std::chrono::milliseconds DiagnosticTest::Clock::steady_now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

DiagnosticTest::DiagnosticTest(QObject* parent) : QObject(parent) {
    // Made before anyone else can connect, so the test's own bookkeeping runs first inside every
    // emission, whoever emits.
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            // Set here as well as in stop, because finished can be emitted without stop, as
            // onLookedUp does when no address is found.
            done = true;
            if (deadlineTimer) {
                deadlineTimer->stop();
            }
            // The test has already ended, so lookups still pending are dropped without raising a
            // timeout error.
            abortLookups(false);
        },
        Qt::DirectConnection);
    connect(
        this, &DiagnosticTest::errorOccurred, this,
        [this](const QString& error) {
            log_error(error.toStdString());
            // Must be set before stop, which then passes null to finished instead of asking for a
            // result.
            failed = true;
            stop();
        },
        Qt::DirectConnection);
}

DiagnosticTest::~DiagnosticTest() = default;

void DiagnosticTest::setClock(Clock clock) {
    if (started) {
        log_error("Cannot set clock: test already started");
        return;
    }
    timing = std::move(clock);
}

void DiagnosticTest::setDuration(int ms) {
    if (started) {
        log_error("Cannot set duration: test already started");
        return;
    }
    durationMs = ms;
}

void DiagnosticTest::start() {
    if (started) {
        log_error("Test already started");
        return;
    }
    if (done) {
        return;
    }
    // Never reset, so an object serves for one run; this also locks the clock and the duration.
    started = true;
    // Without a positive duration no deadline timer exists, and runBeforeDeadline then refuses its
    // step. The timer is made before onStart so that onStart can already schedule such steps.
    if (durationMs > 0) {
        startedAt = timing.now();
        deadlineTimer = timing.timers(this, [this] { stop(); });
        deadlineTimer->start(std::chrono::milliseconds(durationMs));
    }
    onStart();
}

void DiagnosticTest::stop() {
    if (!started) {
        log_error("Test not started");
        return;
    }
    // A pending fatal lookup makes this emit errorOccurred, whose handler calls stop again. That
    // inner call finds no lookups left and finishes the test with null, so the outer call must
    // check done before going on.
    abortLookups(true);
    if (done) {
        return;
    }
    Result* const outcome = failed ? nullptr : result();
    // An error raised by result() has already ended the test through the nested stop.
    if (done) {
        return;
    }
    onStop();
    done = true;
    emit finished(outcome);
}

void DiagnosticTest::abortLookups(bool reportTimeout) {
    // Worked out before the loop, which empties the list.
    const bool anyFatal = std::any_of(pendingLookups.begin(), pendingLookups.end(),
                                      [](const PendingLookup& lookup) { return lookup.fatal; });
    // The list is emptied before anything is aborted or reported, so the nested stop cannot handle
    // the same lookups twice.
    for (const PendingLookup& lookup : std::exchange(pendingLookups, {})) {
        abort_host_lookup(this, lookup.id);
    }
    if (reportTimeout && anyFatal) {
        emit errorOccurred(tr("DNS resolution timed out"));
    }
}

void DiagnosticTest::resolveHost(const QString& host, std::function<void(const QHostAddress&)> onResolved,
                                 bool fatal) {
    if (done) {
        log_warning("Test stopped, refusing to resolve host");
        return;
    }
    if (const QHostAddress literal(host); !literal.isNull()) {
        // Deferred so that onResolved never runs inside resolveHost, just as with a name. The test
        // may end before that turn, hence the check of done when it comes.
        QTimer::singleShot(0, this, [this, literal, onResolved = std::move(onResolved)] {
            if (!done) {
                onResolved(literal);
            }
        });
        return;
    }
    log_info("Resolving host " + host.toStdString() + "...");
    const int id = lookup_host(
        host, this, [this, host, fatal, onResolved = std::move(onResolved)](const QHostInfo& info) {
            onLookedUp(host, info, fatal, onResolved);
        });
    pendingLookups.push_back({id, fatal});
}

void DiagnosticTest::onLookedUp(const QString& host, const QHostInfo& info, bool fatal,
                                const std::function<void(const QHostAddress&)>& onResolved) {
    // Equality covers both fields, so fatal has to be the value stored with the id for the entry
    // to be found.
    std::erase(pendingLookups, PendingLookup{info.lookupId(), fatal});
    if (done) {
        return;
    }
    if (info.error() != QHostInfo::NoError) {
        const QString text = tr("Host %1 lookup failed: %2").arg(host, info.errorString());
        if (fatal) {
            emit errorOccurred(text);
        } else {
            log_error(text.toStdString());
        }
        return;
    }
    const QHostAddress address = choose_lookup_address(info.addresses());
    if (address.isNull()) {
        log_error("Host " + host.toStdString() + " lookup failed: no addresses found");
        emit finished(nullptr);
        return;
    }
    log_info("Resolved " + host.toStdString() + " to " + address.toString().toStdString() + ": ");
    onResolved(address);
}

void DiagnosticTest::runBeforeDeadline(int marginMs, std::function<void()> step) {
    if (!deadlineTimer) {
        log_warning("No deadline set");
        return;
    }
    // With a duration of 10000 and a margin of 1000, a call 2500 ms after the start waits 7500 -
    // 1000 = 6500 ms. A call at 9500 ms would give -500, which becomes 0.
    const auto remaining = std::chrono::milliseconds(durationMs) - (timing.now() - startedAt);
    const auto delay =
        std::max(remaining - std::chrono::milliseconds(marginMs), std::chrono::milliseconds(0));
    auto timer = timing.timers(this, [this, step = std::move(step)] {
        if (!done) {
            step();
        }
    });
    timer->start(delay);
    // The vector owns the timers, which would otherwise be destroyed on return. They are not
    // stopped when the test ends; the check of done inside makes a late one do nothing.
    deadlineSteps.push_back(std::move(timer));
}

} // namespace quorvel

#include "moc_diagnostic_test.cpp"
