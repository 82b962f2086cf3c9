#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>

#include <string_view>

namespace testing_support {

enum class CommandLineResult { run, help, bad };

// Parses a stand-in program's options into their bound variables. "--help" prints the options and
// asks the caller to end; a bad option or value is told on stderr with the program's name.
[[nodiscard]] CommandLineResult
parse_command_line(int argc, const char* const* argv, std::string_view program,
                   const boost::program_options::options_description& options);

} // namespace testing_support
