#pragma once

#include "platform/process_scheduling.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quorvel {

class Connection;
class QuorvelApp;

// Lowers the desktop's background services that compete with a game (file indexers, package
// managers and updaters, backup and sync clients; and the programs the user lists) to the idle
// class while "deprioritize_system" is on, one pass every 15 s, and gives them their former
// scheduling back once it is off and when the tweaker goes. Raises a game's process while it has
// optimised connections when "prioritize_games" is on, and gives it back when the last one closes
// or the tweaker goes. Only the user's own processes are changed.
// GUI thread only.
class ProcessTweaker : public QObject {
public:
    // The settings and the processes the tweaker works on; each missing one is this machine's.
    struct Services {
        std::function<bool()> deprioritize_system;
        std::function<bool()> prioritize_games;
        // A JSON array of executable names to lower besides the built-in ones.
        std::function<QString()> lowered_programs;
        // Every process id; nothing when the list cannot be read.
        std::function<std::optional<std::vector<std::uint32_t>>()> process_ids;
        // The executable's full path; empty when it cannot be read.
        std::function<std::string(std::uint32_t pid)> executable_path;
        // The kernel's name of the process (a script's own); empty when it cannot be read.
        std::function<std::string(std::uint32_t pid)> kernel_name;
        // 0 or the error number.
        std::function<int(std::uint32_t pid, platform::ProcessScheduling& scheduling)> get_scheduling;
        std::function<int(std::uint32_t pid, const platform::ProcessScheduling& scheduling)> set_scheduling;
        // 0 or the error number.
        std::function<int(std::uint32_t pid, int& nice)> get_nice;
        std::function<int(std::uint32_t pid, int nice)> set_nice;
        // The process's real user, nothing when unknown; by default from the process table. Only
        // the processes of the user the program acts for are changed.
        std::function<std::optional<std::uint32_t>(std::uint32_t pid)> process_owner;
        // When the process started; nothing when it cannot be read.
        std::function<std::optional<std::uint64_t>(std::uint32_t pid)> start_time;
        // Where the lowered processes are recorded while lowered, so that the next tweaker gives
        // them back after a kill or a crash; by default in the user's runtime directory, none
        // when there is none.
        std::function<std::filesystem::path()> lowered_record;
    };

    static constexpr int idle_nice = 19;
    static constexpr int high_nice = -5;
    static constexpr int pass_interval_ms = 15000;

    explicit ProcessTweaker(QObject* parent = nullptr);
    ProcessTweaker(Services services, QObject* parent);
    ~ProcessTweaker() override;

    // Starts the repeating pass; the first one comes a full interval later. Once only.
    void start();
    // Follows the application's first and last optimised connection of each process.
    void follow(QuorvelApp* app);

    // Lowers the listed processes while the switch is on; gives the lowered ones back otherwise.
    void lowerSystemProcesses();
    // Gives every process it lowered its former scheduling back.
    void restoreLowered();
    // The executable names lowered without being listed by the user, lower case.
    [[nodiscard]] static const std::unordered_set<std::string>& builtInPrograms();
    void onFirstAppConnection(const std::shared_ptr<Connection>& connection);
    // Whether the connection belongs to a game's process.
    [[nodiscard]] static bool isGameConnection(const std::shared_ptr<Connection>& connection);
    void raisePriority(std::uint32_t pid, bool is_game);
    void revertPriority(std::uint32_t pid);
    // Gives every game it raised its former value back.
    void revertRaised();

private:
    [[nodiscard]] std::unordered_set<std::string> lowered_names() const;
    // Writes the record of the lowered processes, removing it when there is none.
    void store_lowered();
    // Gives back what a program no longer running left lowered, as far as it still is.
    void recover_left_lowered();
    [[nodiscard]] bool is_own_process(std::uint32_t pid) const;

    Services services;
    bool started = false;
    std::unordered_set<std::uint32_t> denied;
    std::unordered_map<std::uint32_t, int> former_nice;
    // The processes lowered, with their former scheduling and, where it could be read, their start
    // time, which the record of them needs.
    struct Lowered {
        platform::ProcessScheduling former;
        std::optional<std::uint64_t> start_time;
    };
    std::unordered_map<std::uint32_t, Lowered> lowered;
    std::filesystem::path record;
};

} // namespace quorvel
