#pragma once

#include "platform/posix_io.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file the program writes (its log, for example) that a planted symbolic link cannot redirect:
// the last path component is never followed, only a regular file of this user is written (never a
// FIFO or device, which would block or end the program), and the descriptor does not leak into
// children.
// Writes go straight to the system, unbuffered, one call per piece.
class OutputFile {
public:
    // Creates the file (owner read/write only) or opens it, truncated or for appending, and makes
    // an existing one readable and writable by its owner alone (0600). Gives
    // nothing, with the reason in `error`, when it cannot be opened, is a link, is no regular file
    // or belongs to another user (left as it was then).
    [[nodiscard]] static std::optional<OutputFile> open(const std::string& path, bool append,
                                                        std::string* error = nullptr) noexcept;

    // Writes every byte, retrying short and interrupted writes. False when the system refused.
    bool write(std::string_view bytes) noexcept;

private:
    explicit OutputFile(int descriptor) noexcept : file(descriptor) {}
    platform::Descriptor file; // qualified: some files keep a Descriptor of their own
};

} // namespace platform
