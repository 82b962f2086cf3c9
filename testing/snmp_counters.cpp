#include "testing/snmp_counters.h"

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

std::uint64_t snmp_counter(std::string_view protocol, std::string_view name) {
    std::ifstream snmp("/proc/self/net/snmp");
    const std::string heading = std::string(protocol) + ":";
    std::string names;
    std::string values;
    // The file pairs a line of names with a line of values for each protocol.
    while (std::getline(snmp, names) && std::getline(snmp, values)) {
        std::istringstream name_words(names);
        std::istringstream value_words(values);
        std::string word;
        std::string value;
        if (!(name_words >> word) || word != heading || !(value_words >> value)) {
            continue;
        }
        while (name_words >> word && value_words >> value) {
            if (word == name) {
                return std::stoull(value);
            }
        }
    }
    return 0;
}

} // namespace testing_support
