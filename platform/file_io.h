#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// Small file helpers for the stores the program keeps itself. The last path component is never
// followed when it is a symbolic link, and no descriptor leaks into child processes. Each returns
// 0 or the error number.

// Reads the whole file into `contents`.
int read_whole_file(const std::filesystem::path& path, std::string& contents) noexcept;

// Reads what is left of an open file into `contents`; EFBIG once it holds more than `limit` bytes.
int read_open_file(int descriptor, std::string& contents, std::size_t limit = SIZE_MAX) noexcept;

// Replaces the file with `contents` in one step: readers see the old file or the new one, never
// a mix, and a failure leaves the old file as it was.
int replace_file(const std::filesystem::path& path, std::string_view contents, mode_t mode) noexcept;

// Creates the directory and its missing parents; the ones created get `mode`.
int create_directories(const std::filesystem::path& path, mode_t mode) noexcept;

// Takes every group and other permission off an existing directory (a link to one is followed:
// users keep their folders where they like). `found_mode` receives the permission bits it had.
int make_directory_private(const std::filesystem::path& path, mode_t& found_mode) noexcept;

// Creates the file with `mode` when it is missing, or takes every group and other permission off
// the existing one. A symbolic link (ELOOP) or anything else but a regular file (EISDIR, EINVAL
// or the error of opening it) is left untouched. `found_mode` receives the permission bits the
// file had, or got when created.
int prepare_private_file(const std::filesystem::path& path, mode_t mode, mode_t& found_mode) noexcept;

} // namespace platform
