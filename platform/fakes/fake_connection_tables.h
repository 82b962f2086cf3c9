#pragma once

#include "platform/connection_tables.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace platform {

// In-memory tables for tests: rows as added, owners and module names as told, every read and
// reset counted. Reads ignore the row filter, so callers must match rows themselves.
class FakeConnectionTables final : public ConnectionTables {
public:
    // Appends the row to the table of its transport and of its local address's family, held by
    // `process_id` (0: by no process). Returns the row as listed, with an inode of its own.
    SocketRow add(Transport transport, SocketRow row, std::uint32_t process_id);
    // Empties every table.
    void clear();
    // What owning_module answers for the process; a process without an answer is unnamed
    // (std::errc::no_such_file_or_directory).
    void set_module(std::uint32_t process_id, ModuleName module);
    // The process ends: process_exists answers false and owning_module no_such_process.
    void end_process(std::uint32_t process_id);
    // Every later read fails with `error` (empty: reads work again).
    void fail_reads(std::error_code error);
    // Every later reset fails with `error` (empty: resets work again).
    void refuse_close(std::error_code error);

    [[nodiscard]] int reads() const;
    [[nodiscard]] int module_queries() const;
    // The rows reset so far, in order.
    [[nodiscard]] std::vector<SocketRow> closed() const;

    std::error_code for_each(Transport transport, IpFamily family, const RowFilter& filter,
                             const SocketRowVisitor& visit) override;
    std::uint32_t owning_process(const SocketRow& row) override;
    ModuleName owning_module(std::uint32_t process_id) override;
    bool process_exists(std::uint32_t process_id) override;
    std::error_code close_tcp(const SocketRow& row) override;

private:
    std::vector<SocketRow>& table(Transport transport, IpFamily family);

    mutable std::mutex mutex;
    std::vector<SocketRow> tables[2][2];
    std::map<std::uint64_t, std::uint32_t> owners;
    std::map<std::uint32_t, ModuleName> modules;
    std::set<std::uint32_t> ended;
    std::error_code read_error;
    std::error_code close_error;
    std::uint64_t next_inode = 1;
    int read_count = 0;
    int module_count = 0;
    std::vector<SocketRow> closed_rows;
};

} // namespace platform
