#include "client/app/quorvel_app.h"

#include "libquorvel/api/log.h"
#include "platform/module_version.h"

#include <atomic>
#include <stdexcept>

namespace quorvel {

namespace {
std::atomic<QuorvelApp*> running_app{nullptr};
} // namespace

QuorvelApp::QuorvelApp(int& argc, char** argv, const CommandLineInterface& options)
    : QApplication(argc, argv)
    , commandLine(&options) {
}

QuorvelApp::~QuorvelApp() = default;

void QuorvelApp::init(DiskStorage* disk_storage) {
    if (storage != nullptr) {
        throw std::runtime_error("App already initialized");
    }
    storage = disk_storage;
}

QuorvelApp* QuorvelApp::instance() noexcept {
    return running_app.load(std::memory_order_acquire);
}

void QuorvelApp::setInstance(QuorvelApp* app) noexcept {
    running_app.store(app, std::memory_order_release);
}

const std::string& routing_library_version() {
    static const std::string version = [] {
        // Any exported function of the library tells which file it was loaded from.
        std::string text =
            platform::module_file_version(reinterpret_cast<const void*>(&quorvel_steady_clock_now));
        if (text.size() >= 4 && text.ends_with(".0")) {
            text.resize(text.size() - 2);
        }
        return text;
    }();
    return version;
}

} // namespace quorvel
