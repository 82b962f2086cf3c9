#pragma once

#include "platform/processes.h"

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace shaper_test {

// A process table of the test's own: each process has its stat line (name and parent) and, unless
// its path is empty (unreadable), its executable link.
struct ProcTree {
    QTemporaryDir dir;
    std::filesystem::path root = dir.path().toStdString();

    void add(std::uint32_t pid, std::uint32_t parent, const std::string& executable) {
        const auto folder = root / std::to_string(pid);
        std::filesystem::create_directories(folder);
        const auto name = executable.empty() ? std::string("unknown")
                                             : std::filesystem::path(executable).filename().string();
        std::ofstream(folder / "stat") << pid << " (" << name << ") S " << parent << " 0 0\n";
        if (!executable.empty()) {
            std::filesystem::create_symlink(executable, folder / "exe");
        }
    }
    void remove(std::uint32_t pid) { std::filesystem::remove_all(root / std::to_string(pid)); }

    [[nodiscard]] std::shared_ptr<const platform::ProcessTable> table() const {
        return std::make_shared<const platform::ProcessTable>(root);
    }
};

} // namespace shaper_test
