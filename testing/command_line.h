#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>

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

} // namespace testing_support
