#pragma once

#include "platform/wmi.h"

#include <map>

namespace platform::wmi {

// A management service for tests: canned answers per query text and per class, and scripted
// failures of the connection.
class FakeWmi {
public:
    struct Answer {
        std::int32_t error = 0;
        std::vector<Object> objects;
    };

    // The connector that test code hands to the program's client.
    [[nodiscard]] Connector connector();

    ConnectStage fail_stage = ConnectStage::connected;
    std::int32_t fail_code = 0;
    std::map<std::u16string, Answer, std::less<>> answers; // by query text; unknown queries fail
    std::map<std::u16string, ClassNames, std::less<>> classes;

    std::vector<std::u16string> namespaces; // every namespace connected to
    std::vector<std::u16string> queries;    // every query run, in order
};

} // namespace platform::wmi
