#pragma once

#include "libquorvel/schema/continents.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <vector>

namespace quorvel {

// What the views show of the network map and its progress. Stands in until its subsystem lands,
// so that the views load and can name it; so far it only keeps the continents measured in the
// current ping run, which the route estimates read.
class NetworkMapController : public QObject {
    Q_OBJECT

public:
    // The first controller becomes the process-wide one until it is destroyed.
    explicit NetworkMapController(QObject* parent = nullptr);
    ~NetworkMapController() override;

    // The process-wide controller; null while none exists. Any thread.
    [[nodiscard]] static NetworkMapController* instance() noexcept;

    // Continent bits (1 North America ... 32 Oceania) whose routes the current ping run has
    // measured. Any thread.
    [[nodiscard]] std::uint8_t measured_continents() const noexcept { return measured.load(); }
    void set_measured_continents(std::uint8_t continents) noexcept { measured.store(continents); }

    // A route ping asked for outside the controller's own schedule: why (the controller's reason
    // code), for which continents (none: the controller decides) and the how-many-th try.
    struct ExplicitOptimizationRequest {
        int reason = 0;
        libquorvel::Continents continents = 0;
        unsigned long long attempt = 1;
        bool operator==(const ExplicitOptimizationRequest&) const = default;
    };
    // Until the ping run itself lands, a request is kept and nothing is measured. GUI thread.
    void schedule_ping_for_explicit_optimization(int reason, libquorvel::Continents continents,
                                                 unsigned long long attempt);
    [[nodiscard]] const std::vector<ExplicitOptimizationRequest>&
    explicit_optimization_requests() const noexcept {
        return explicit_requests;
    }

private:
    std::atomic<std::uint8_t> measured{0};
    std::vector<ExplicitOptimizationRequest> explicit_requests;
};

} // namespace quorvel
