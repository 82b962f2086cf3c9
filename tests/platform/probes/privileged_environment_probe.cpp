// Started by the privileged-environment test with capabilities on its file: prints whether it runs
// with raised rights, then each variable it dropped, then whether QT_PLUGIN_PATH is still set.
#include "platform/privileged_environment.h"

#include <cstdio>
#include <cstdlib>

int main() {
    std::printf("raised %d\n", platform::runs_with_raised_rights() ? 1 : 0);
    for (const std::string& name : platform::drop_code_loading_variables()) {
        std::printf("dropped %s\n", name.c_str());
    }
    std::printf("QT_PLUGIN_PATH %s\n", std::getenv("QT_PLUGIN_PATH") != nullptr ? "set" : "unset");
    return 0;
}
