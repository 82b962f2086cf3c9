// Feeds arbitrary bytes to the login's answer check, as a 200 answer and as a refusal, and checks
// what a successful login promises its caller.
#include "libquorvel/api/login.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace libquorvel;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    LoginResult result;
    if (read_login_answer(200, bytes, result).succeeded()) {
        if (result.authentication_token.empty() || result.initial_data_relative_link.empty() ||
            (!result.country_code.empty() && result.country_code.size() != 2) ||
            !result.failure_tag.empty()) {
            __builtin_trap();
        }
    }

    LoginResult refused;
    if (read_login_answer(401, bytes, refused).succeeded() || refused.failure_tag.empty() != bytes.empty()) {
        __builtin_trap();
    }
    return 0;
}
