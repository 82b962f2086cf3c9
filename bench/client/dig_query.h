#pragma once

#include <QString>

#include <cstdio>
#include <memory>
#include <string>

namespace client_bench {

// dig's own measure of one A query's round trip to `server`, -1 when it got no answer (or dig is
// not installed).
inline int dig_query_ms(const QString& server, const char* name = "www.wikipedia.org") {
    const std::string command =
        "dig +tries=1 +time=1 @" + server.toStdString() + " " + name + " A 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) {
        return -1;
    }
    char line[256];
    int ms = -1;
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::sscanf(line, ";; Query time: %d msec", &ms);
    }
    return ms;
}

// The average of `count` such round trips over those answered; -1 without any.
inline double dig_average_ms(const QString& server, const char* name, int count) {
    long sum = 0;
    int answers = 0;
    for (int i = 0; i < count; ++i) {
        if (const int ms = dig_query_ms(server, name); ms >= 0) {
            sum += ms;
            ++answers;
        }
    }
    return answers > 0 ? static_cast<double>(sum) / answers : -1.0;
}

} // namespace client_bench
