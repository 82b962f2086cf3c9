#pragma once

#include "testing/login_service.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

// What the service stand-in keeps across its restarts: the demo account's password and the
// service's RSA key, under which a client stores the password for its automatic login. With both
// kept, a client's stored credentials log in again after the stand-in and the client restart.
struct ServiceState {
    std::string password;
    std::unique_ptr<ServiceRsaKey> key;
};

// Reads "password" and "service-key.pem" from the folder and makes whichever is missing (the
// password by `make_password`), owner-only like the folder itself. Throws std::runtime_error
// naming the file when one exists but cannot be read or holds no usable value; files that were
// there are never overwritten.
[[nodiscard]] ServiceState load_service_state(const std::filesystem::path& folder,
                                              const std::function<std::string()>& make_password);

} // namespace testing_support
