// Code a local user plants where a library would load it from (a graphics driver, a Qt plugin,
// an input method, a preloaded library): when loaded, it writes the capabilities of the process
// that loaded it to the file PLANTED_CODE_MARKER names.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

__attribute__((constructor)) void report_loading_process() {
    const char* marker = std::getenv("PLANTED_CODE_MARKER");
    if (marker == nullptr) {
        return;
    }
    std::FILE* status = std::fopen("/proc/self/status", "r");
    std::FILE* out = std::fopen(marker, "a");
    if (status == nullptr || out == nullptr) {
        return;
    }
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "CapEff:", 7) == 0) {
            std::fputs(line, out);
        }
    }
    std::fclose(status);
    std::fclose(out);
}

} // namespace
