#pragma once

#include <filesystem>

namespace testing_support {

// A fresh directory under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return dir; }

private:
    std::filesystem::path dir;
};

} // namespace testing_support
