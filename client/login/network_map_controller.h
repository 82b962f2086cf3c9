#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>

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

private:
    std::atomic<std::uint8_t> measured{0};
};

} // namespace quorvel
