#pragma once

#include <filesystem>
#include <string>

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

// Writes `text` to the file as it stands, making its folders first.
void write_file(const std::filesystem::path& path, const std::string& text);

} // namespace testing_support
