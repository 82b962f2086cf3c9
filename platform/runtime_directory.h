#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the user's private directory for sockets and lock files is looked for, in this order.
struct RuntimePlaces {
    // $XDG_RUNTIME_DIR; empty when it is not set.
    std::string xdg_runtime_dir;
    // The machine's temporary folder, shared by every user: "quorvel-<uid>" in it.
    std::string temporary = "/tmp";
    // $XDG_CACHE_HOME, else $HOME/.cache: "quorvel-runtime" in it; empty when neither is set.
    std::string cache_home;
};

// The places as this process's environment names them.
[[nodiscard]] RuntimePlaces runtime_places();

// The user's private directory: $XDG_RUNTIME_DIR when it is a real directory of this user that
// nobody else can write, else "<temporary>/quorvel-<uid>" and then "<cache home>/quorvel-runtime",
// each created for the user alone and checked the same way (another user can make the first of
// them before us). Every folder refused on the way is told in `refused`, one sentence naming it.
// Gives nothing, with the last reason in `error`, when none can be trusted: never a shared folder.
[[nodiscard]] std::optional<std::string> runtime_directory(const RuntimePlaces& places,
                                                           std::vector<std::string>* refused = nullptr,
                                                           std::string* error = nullptr);
[[nodiscard]] std::optional<std::string> runtime_directory(std::string* error = nullptr,
                                                           std::vector<std::string>* refused = nullptr);

} // namespace platform
