#pragma once

namespace quorvel {

// The request header that names the program to the web API; the update check, the remote
// configuration and the public-IP lookup send it.
inline constexpr const char* client_header = "X-Quorvel-Client";
inline constexpr const char* client_header_value = "desktop";

} // namespace quorvel
