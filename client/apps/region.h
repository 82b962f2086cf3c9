#pragma once

#include "client/apps/datacenter.h"
#include "client/apps/server_records.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/continents.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

// A region of a game as its app offers it for the final-server choice: the game's datacenters
// there and the final servers that serve it. The app builds its regions once; they are shared
// read-only afterwards.
struct Region {
    // Absent for the shared default region, which stands for "no particular region".
    std::optional<libquorvel::RegionID> id;
    QString name;
    // One continent bit, 0 for none.
    libquorvel::Continents continent = 0;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<std::shared_ptr<FinalServer>> final_servers;

    // {"id": the id, 0 without one; "name"; "continent": its two-letter code}.
    [[nodiscard]] QJsonObject toJson() const;
};

// The position of a continent bit in libquorvel::ContinentFlags: 1 -> 0, 2 -> 1, 4 -> 2, 8 -> 3,
// 16 -> 4, 32 -> 5. Throws std::logic_error "Unknown continent code." for any other value.
[[nodiscard]] std::size_t continent_index(libquorvel::Continents continent);

// Sets the flag of the final server's continent. A server with a continent code outside the six
// adds no flag and is named in one Warning line: a single odd record from the service must not
// end the program.
void add_fs_continent(libquorvel::ContinentFlags& continents, const FinalServer& server,
                      libquorvel::AppID app) noexcept;

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::Region)
