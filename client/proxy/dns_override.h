#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Whether the PC boost's DNS optimizer has put a server of its own into use.
class DnsOptimizerState {
public:
    virtual ~DnsOptimizerState() = default;
    [[nodiscard]] virtual bool optimizedServerInUse() const = 0;
};

// Sends the DNS queries of the computer's ordinary traffic to the server the service chooses for
// the user's country, while the DNS optimizer has no server of its own in use. This object holds
// the state on the GUI thread; the capture engine copies it and applies it on its packet paths.
class DnsOverride : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    struct Sources {
        // The remote configuration's override server for the user's country; empty when no
        // remote configuration exists.
        std::function<std::optional<QString>()> override_server;
        // None: no optimizer can have a server in use.
        std::shared_ptr<const DnsOptimizerState> optimizer;
    };

    // Reads the server once, then follows the optimizer's state (the application's change
    // notification, when the application exists).
    explicit DnsOverride(Sources sources, QObject* parent = nullptr);

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    // IPv4 in network order while enabled; 0 otherwise.
    [[nodiscard]] std::uint32_t server() const noexcept { return enabled_ ? address : 0; }

public slots:
    void update();

signals:
    void enabledChanged(bool value);

private:
    void load_server();

    Sources sources;
    bool enabled_ = false;
    std::uint32_t address = 0;
};

} // namespace quorvel
