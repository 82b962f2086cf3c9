#pragma once

#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/divert_driver.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/countable.h"
#include "client/proxy/local_server.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

namespace quorvel {

struct ProtocolControlBlocks;

// Builds the local relay server of one proxy run over that run's redirect table.
using LocalServerFactory = std::function<std::shared_ptr<LocalServer>(
    DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> table)>;

// Switches redirection on and off as one unit: one run of the redirect table, the capture engine
// and the local relay server. A new object serves each run. GUI thread only.
class Proxy : public QObject, public Countable<Proxy> {
    Q_OBJECT

public:
    static constexpr std::string_view countable_name = "Proxy";

    // Empty factories take the capture engine of this build and the session's relay server.
    explicit Proxy(QObject* parent = nullptr, CaptureEngineFactory capture_engine_factory = {},
                   LocalServerFactory local_server_factory = {});
    ~Proxy() override;

    // Called once. True when capture runs; false after the failure was logged or reported through
    // the error signals, with whatever had started stopped again.
    bool start(DivertDriver mode);
    // Only the first call after a start acts.
    void stop();
    // Stops without waiting for a signal: the engine ends before this returns and `stopped` is
    // not emitted.
    void stop_for_destruction();

    // The engine of this run from its creation until the stop; null outside that span.
    [[nodiscard]] std::shared_ptr<CaptureEngine> capture_engine() const {
        return stop_called.load() ? nullptr : winpkf_thread;
    }

    [[nodiscard]] static CaptureEngineFactory default_capture_engine_factory();
    [[nodiscard]] static LocalServerFactory default_local_server_factory();

signals:
    void local_server_is_about_to_start(std::shared_ptr<quorvel::LocalServer> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<quorvel::CaptureEngine> winpkf_thread);
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(quorvel::ProxyErrorCode ec);

private:
    void add_firewall_rules();

    bool destructing = false;
    std::atomic<bool> stop_called{false};
    std::shared_ptr<LocalServer> local_server;
    std::shared_ptr<CaptureEngine> winpkf_thread;
    CaptureEngineFactory capture_engine_factory;
    LocalServerFactory local_server_factory;
};

} // namespace quorvel
