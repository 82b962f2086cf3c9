#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quorvel {

// The capture mode: which driver carries the games' packets.
enum class DivertDriver : int {
    packet_filter = 0, // "winpkf"
    flow_filter = 1,   // "nfsdk"
};

// "winpkf" or "nfsdk"; empty for a value that names no driver.
[[nodiscard]] QString divert_driver_name(DivertDriver driver);

// "winpkf" or "nfsdk" exactly; any other text has no driver.
[[nodiscard]] std::optional<DivertDriver> parse_divert_driver(QStringView text) noexcept;

} // namespace quorvel
