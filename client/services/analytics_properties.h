#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

// The (key, value) pairs attached to one analytics event, profile update or set of common
// properties, in the order they were added; a key may repeat.
using AnalyticsProperties = std::vector<std::pair<QString, QString>>;

} // namespace quorvel
