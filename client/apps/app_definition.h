#pragma once

namespace quorvel {

// What the login delivers about one app. Stands in until the game model lands, so that the
// login's record can hold its list.
struct AppDefinition {};

} // namespace quorvel
