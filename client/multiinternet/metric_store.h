#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <filesystem>

namespace quorvel {

// The interface metrics the user chose, by hardware address, kept in the data directory so that
// they can be given to the interfaces again when the program starts. Only the owner can read the
// file; it is replaced as a whole.
class MetricStore {
public:
    explicit MetricStore(std::filesystem::path file) : path(std::move(file)) {}

    // Empty when the file is missing; a damaged file counts as empty and is logged, and so is an
    // entry that is no metric.
    [[nodiscard]] QHash<QString, std::uint32_t> load() const;
    // Sets one address's metric, keeping the others; false (logged) when the file cannot be written.
    // A file that could not be read whole is first kept beside it ("interface_metrics.json.damaged",
    // then "-1", "-2"...), and nothing is written when it cannot be.
    bool store(const QString& hardwareAddress, std::uint32_t metric) const;

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return path; }

private:
    struct Loaded {
        QHash<QString, std::uint32_t> metrics;
        // False when the file is there but not all of it could be read.
        bool whole = true;
    };
    [[nodiscard]] Loaded read() const;
    [[nodiscard]] bool keep_copy() const;

    std::filesystem::path path;
};

} // namespace quorvel
