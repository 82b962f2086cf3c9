#pragma once

#include "client/app/command_line.h"

#include <memory>
#include <string>
#include <vector>

namespace client_test {

// The command line of a client started with the given words (the program name is added).
inline std::unique_ptr<quorvel::CommandLineInterface>
command_line(const std::vector<std::string>& words = {}) {
    std::vector<std::string> storage{"Quorvel"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<const char*> argv;
    for (const std::string& word : storage) {
        argv.push_back(word.c_str());
    }
    return std::make_unique<quorvel::CommandLineInterface>(static_cast<int>(argv.size()), argv.data());
}

} // namespace client_test
