#pragma once

#include <string>

namespace libquorvel {
class WebService;
}

namespace quorvel {

// One trust for all of the client's HTTPS. Gives the routing library's web service the PEM file of
// CA certificates `path` (its CA-file setting) and adds the same certificates, once, to Qt's
// default TLS configuration beside the system's, which the web-service clients, the views' remote
// loads, analytics and downloads use. Certificate and host-name verification stay on. Qt's default
// configuration is process-wide: call on the GUI thread before the requests that need it.
// Throws std::runtime_error, changing nothing, when the file cannot be read or holds no
// certificate.
void trust_service_ca_file(libquorvel::WebService& web_service, const std::string& path);

// The Qt half of the above, for HTTPS that does not go through the routing library; returns how
// many certificates were new.
int add_default_trusted_ca_file(const std::string& path);

} // namespace quorvel
