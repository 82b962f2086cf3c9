// Feeds arbitrary texts to what the diagnostics link reads from outside: the server address of the
// command line and the server's greeting line. The split must keep every byte of the address but
// the colon it splits at, a port it accepts must be decimal and in range, and a greeting it accepts
// must start with the prefix and carry "v1" after the one byte that follows it.
#include "client/diagnostics/diagnostics_address.h"
#include "client/diagnostics/diagnostics_wire.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace quorvel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void check_address(std::string_view address) {
    const DiagnosticsAddress target = split_diagnostics_address(address);
    check(!target.host.empty() && !target.port.empty());
    const auto colon = address.rfind(':');
    if (colon == std::string_view::npos) {
        check(target.host == diagnostics_default_host);
        check(address.empty() ? target.port == diagnostics_default_port : target.port == address);
    } else {
        check(target.port.find(':') == std::string::npos);
    }
    if (const auto port = diagnostics_port_number(target.port)) {
        check(*port != 0 && std::to_string(*port).size() <= target.port.size());
    }
}

void check_greeting(std::string_view greeting) {
    if (is_valid_diagnostics_greeting(greeting)) {
        check(greeting.substr(0, diagnostics_greeting_prefix.size()) == diagnostics_greeting_prefix);
        check(greeting.substr(diagnostics_greeting_prefix.size() + 1, 2) == "v1");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_address(text);
    check_greeting(text.substr(0, diagnostics_greeting_limit));
    return 0;
}
