#pragma once

#include "client/pcboost/reset_network_config.h"
#include "client/proxy/dns_cache_flush.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace quorvel {

// Runs one tool of the network reset at a time: by absolute path, without a shell, its output
// discarded, killed when it runs past the limit. `finished` comes later from the owner thread's
// event loop; a tool that cannot start or is killed finishes as a crash.
class ResetToolProcess {
public:
    ResetToolProcess() = default;
    virtual ~ResetToolProcess() = default;
    ResetToolProcess(const ResetToolProcess&) = delete;
    ResetToolProcess& operator=(const ResetToolProcess&) = delete;

    virtual void start(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit,
                       NetworkResetRunner::Finished finished) = 0;
    virtual void kill() = 0;
};

[[nodiscard]] std::unique_ptr<ResetToolProcess> make_reset_tool_process();

// What the reset does on this system instead of the other system's tools.
struct LinuxNetworkReset {
    // Turns the network off and on again for the release and renew steps.
    QString nmcli = QStringLiteral("/usr/bin/nmcli");
    // Whether NetworkManager runs (and so nmcli has something to switch); by default asked on
    // the system bus.
    std::function<bool()> network_manager_running;
    // The DNS cache step; by default systemd-resolved's.
    DnsCacheFlushCall flush_dns;
    std::chrono::milliseconds limit{30000};
};

// Steps without an equivalent here are logged as having no effect and count as done.
[[nodiscard]] std::unique_ptr<NetworkResetRunner>
make_linux_network_reset_runner(LinuxNetworkReset tools = {},
                                std::unique_ptr<ResetToolProcess> processes = {});

} // namespace quorvel
