#include "client/proxy/game_redirector.h"

#include "client/proxy/domain_name_server.h"

#include <cstring>
#include <utility>

namespace quorvel {

GameRedirector::GameRedirector(std::string name, std::string source, std::string destination)
    : name_(std::move(name))
    , source(std::move(source))
    , destination(std::move(destination)) {
}

void GameRedirector::start(const std::shared_ptr<DomainNameServer>& name_server) {
    if (started.exchange(true)) {
        return;
    }
    if (!name_server) {
        return;
    }
    auto sniffed = name_server->add_domain_template(source);
    if (!sniffed) {
        return;
    }
    {
        const std::lock_guard lock(source_mutex);
        source_record = std::move(sniffed);
    }
    auto record = name_server->add_simple_record(destination);
    // The previous record goes after the mutex, so the resolver's forgetting it never waits here.
    {
        const std::lock_guard lock(destination_mutex);
        std::swap(destination_record, record);
    }
}

void GameRedirector::stop() {
    started.store(false);
}

std::optional<boost::asio::ip::address_v4>
GameRedirector::translate(const boost::asio::ip::address_v4& address) const {
    {
        const std::lock_guard lock(source_mutex);
        if (!source_record || !source_record->contains(address)) {
            return std::nullopt;
        }
    }
    std::optional<std::uint32_t> resolved;
    {
        const std::lock_guard lock(destination_mutex);
        if (!destination_record) {
            return std::nullopt;
        }
        resolved = destination_record->address();
    }
    if (!resolved) {
        return std::nullopt;
    }
    boost::asio::ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), &*resolved, bytes.size());
    return boost::asio::ip::address_v4(bytes);
}

} // namespace quorvel
