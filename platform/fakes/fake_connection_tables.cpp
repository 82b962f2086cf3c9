#include "platform/fakes/fake_connection_tables.h"

#include <algorithm>

namespace platform {

std::vector<SocketRow>& FakeConnectionTables::table(Transport transport, IpFamily family) {
    return tables[transport == Transport::tcp ? 0 : 1][family == IpFamily::v4 ? 0 : 1];
}

SocketRow FakeConnectionTables::add(Transport transport, SocketRow row, std::uint32_t process_id) {
    const std::lock_guard lock(mutex);
    row.inode = next_inode++;
    owners[row.inode] = process_id;
    table(transport, row.local_address.is_v4() ? IpFamily::v4 : IpFamily::v6).push_back(row);
    return row;
}

void FakeConnectionTables::clear() {
    const std::lock_guard lock(mutex);
    for (auto& transport : tables) {
        for (auto& rows : transport) {
            rows.clear();
        }
    }
}

void FakeConnectionTables::set_module(std::uint32_t process_id, ModuleName module) {
    const std::lock_guard lock(mutex);
    modules[process_id] = std::move(module);
}

void FakeConnectionTables::end_process(std::uint32_t process_id) {
    const std::lock_guard lock(mutex);
    ended.insert(process_id);
}

void FakeConnectionTables::fail_reads(std::error_code error) {
    const std::lock_guard lock(mutex);
    read_error = error;
}

void FakeConnectionTables::refuse_close(std::error_code error) {
    const std::lock_guard lock(mutex);
    close_error = error;
}

int FakeConnectionTables::reads() const {
    const std::lock_guard lock(mutex);
    return read_count;
}

int FakeConnectionTables::module_queries() const {
    const std::lock_guard lock(mutex);
    return module_count;
}

std::vector<SocketRow> FakeConnectionTables::closed() const {
    const std::lock_guard lock(mutex);
    return closed_rows;
}

std::error_code FakeConnectionTables::for_each(Transport transport, IpFamily family,
                                               const RowFilter& /*filter*/, const SocketRowVisitor& visit) {
    std::vector<SocketRow> rows;
    {
        const std::lock_guard lock(mutex);
        ++read_count;
        if (read_error) {
            return read_error;
        }
        rows = table(transport, family);
    }
    // Outside the lock: visitors may look owners up and reset rows.
    for (const auto& row : rows) {
        if (!visit(row)) {
            break;
        }
    }
    return {};
}

std::uint32_t FakeConnectionTables::owning_process(const SocketRow& row) {
    const std::lock_guard lock(mutex);
    const auto found = owners.find(row.inode);
    return found == owners.end() ? 0 : found->second;
}

ModuleName FakeConnectionTables::owning_module(std::uint32_t process_id) {
    const std::lock_guard lock(mutex);
    ++module_count;
    if (ended.contains(process_id)) {
        return {{}, std::make_error_code(std::errc::no_such_process)};
    }
    const auto found = modules.find(process_id);
    if (found == modules.end()) {
        return {{}, std::make_error_code(std::errc::no_such_file_or_directory)};
    }
    return found->second;
}

bool FakeConnectionTables::process_exists(std::uint32_t process_id) {
    const std::lock_guard lock(mutex);
    return !ended.contains(process_id);
}

std::error_code FakeConnectionTables::close_tcp(const SocketRow& row) {
    const std::lock_guard lock(mutex);
    if (close_error) {
        return close_error;
    }
    for (auto& rows : tables[0]) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const SocketRow& listed) { return listed.inode == row.inode; });
        if (found != rows.end()) {
            rows.erase(found);
            closed_rows.push_back(row);
            return {};
        }
    }
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

} // namespace platform
