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

void require_pace(double mbps) {
    // Written so that NaN fails too.
    if (!(mbps >= 0.0)) {
        throw po::error("a pace is a number of Mbit/s, 0 or more");
    }
}

void require_port(std::uint16_t port) {
    if (port == 0) {
        throw po::error("a port cannot be 0");
    }
}

BridgeAddress parse_bridge_address(const std::string& text, std::string_view option) {
    const auto equals = text.find('=');
    const std::string digits = text.substr(0, equals);
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address_v4(
        equals == std::string::npos ? std::string() : text.substr(equals + 1), ec);
    const bool numeric =
        !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (ec || !numeric || std::stoul(digits) == 0) {
        throw po::error(std::string(option) + ": \"" + text + "\" is not ID=ADDRESS");
    }
    return {static_cast<std::uint32_t>(std::stoul(digits)), address};
}

} // namespace testing_support
