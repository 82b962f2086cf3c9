// Calls the library through its installed header alone and prints what it answered.
#include <cstdio>
#include <cstring>
#include <libquorvel/api/c_api.h>

int main() {
    const char* timeout = quorvel_error_to_string(13);
    if (timeout == nullptr || std::strcmp(timeout, "Timeout") != 0) {
        std::fprintf(stderr, "quorvel_error_to_string(13) gave \"%s\"\n",
                     timeout != nullptr ? timeout : "(null)");
        return 1;
    }
    std::printf("quorvel_error_to_string(13): %s\n", timeout);
    return 0;
}
