#include "testing/command_line.h"

#include <boost/asio/ip/address.hpp>
#include <boost/program_options/errors.hpp>
#include <boost/program_options/parsers.hpp>

#include <exception>
#include <iostream>

namespace testing_support {

namespace po = boost::program_options;

namespace {

enum class CommandLineResult { run, help, bad };

CommandLineResult parse_command_line(int argc, const char* const* argv, std::string_view program,
                                     const po::options_description& options) {
    po::options_description all = options;
    all.add_options()("help,h", "print these options");
    try {
        po::variables_map values;
        po::store(po::parse_command_line(argc, argv, all), values);
        if (values.count("help") != 0) {
            std::cout << "usage: " << program << " [options]\n" << all;
            return CommandLineResult::help;
        }
        // Notifiers validate values and may throw their own messages.
        po::notify(values);
        return CommandLineResult::run;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n"
                  << "usage: " << program << " [options]\n"
                  << all;
        return CommandLineResult::bad;
    }
}

} // namespace

int run_stand_in(int argc, const char* const* argv, std::string_view program,
                 const po::options_description& options, const std::function<void()>& serve) {
    switch (parse_command_line(argc, argv, program, options)) {
    case CommandLineResult::help:
        return 0;
    case CommandLineResult::bad:
        return 2;
    case CommandLineResult::run:
        break;
    }
    try {
        serve();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 1;
    }
}

void require_loopback_address(const std::string& text) {
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(text, ec);
    if (ec || !address.is_loopback()) {
        throw po::error("--address must be a loopback address, not \"" + text + "\"");
    }
}

} // namespace testing_support
