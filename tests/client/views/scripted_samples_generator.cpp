/*
 * Turns the plain numbers a QML test passes into samples of the inherited series.
 */
#include "scripted_samples_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace quorvel::testing {

ScriptedSamplesGenerator::ScriptedSamplesGenerator(QObject* parent) : RTT_SamplesGenerator(parent) {
}

void ScriptedSamplesGenerator::push(double msecsSinceEpoch, int value) {
    const std::chrono::milliseconds since_epoch{std::int64_t(msecsSinceEpoch)};
    std::optional<RTT_Sample::time_point> time =
        RTT_Sample::time_point(std::chrono::duration_cast<RTT_Sample::ticks>(since_epoch));
    // Clamping comes before the narrowing: 70000 is stored as 65535 and -5 as 0, where the cast
    // alone would give 4464 and 65531.
    samples().addSample(std::uint16_t(std::clamp(value, 0, 0xFFFF)), time);
}

void ScriptedSamplesGenerator::clear() {
    samples().clear();
}

} // namespace quorvel::testing
