#pragma once

#include <boost/asio/ip/address_v4.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

// The whole life of a stand-in program: parses its options into their bound variables, then runs
// `serve` until it returns. Exit status 0 after "--help" or a clean end; 2 after a bad option or
// value, told on stderr with the options; 1 when `serve` throws, its message on stderr. Every
// line the program writes there starts with its name.
[[nodiscard]] int run_stand_in(int argc, const char* const* argv, std::string_view program,
                               const boost::program_options::options_description& options,
                               const std::function<void()>& serve);

// A notifier for an --address option: the stand-ins serve this machine only, and their test
// certificates name its loopback addresses alone. Throws a program-options error otherwise.
void require_loopback_address(const std::string& text);

// A notifier for a pace option in Mbit/s: 0 (unpaced) or more. Throws a program-options error otherwise.
void require_pace(double mbps);

// A notifier for a fixed port option: any port but 0. Throws a program-options error otherwise.
void require_port(std::uint16_t port);

// One bridge's place on a test network, from "ID=ADDRESS" (a bridge number and an IPv4 address).
struct BridgeAddress {
    std::uint32_t id = 0;
    boost::asio::ip::address_v4 address;
};
// Throws a program-options error naming `option` when the text is not ID=ADDRESS.
[[nodiscard]] BridgeAddress parse_bridge_address(const std::string& text, std::string_view option);

} // namespace testing_support
