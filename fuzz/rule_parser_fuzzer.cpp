// Feeds arbitrary bytes, decoded as UTF-8, to the compilation of an app's rule text, the way the
// network-map task compiles the service's texts: the tokeniser, every statement and value node,
// the export into records and the app-level collection. Every outcome must be records or a
// std::exception; anything else (a crash, a sanitizer report, a hang) is a finding.
#include "client/app/command_line.h"
#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/rules/parse_app_rules.h"
#include "libquorvel/schema/ip_group.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace {

// Odd-length inputs run in verification mode, so both report paths are covered without taking
// bytes from the text.
bool verification_mode = false;

// Log lines are built and dropped, so their formatting runs too.
class DiscardingWriter final : public quorvel::Log::Writer {
public:
    void write(quorvel::LogLevel, const std::string&) override {}
};

struct Tables {
    std::shared_ptr<quorvel::Datacenters> datacenters = std::make_shared<quorvel::Datacenters>();
    std::shared_ptr<quorvel::IpGroups> ip_groups = std::make_shared<quorvel::IpGroups>();

    Tables() {
        auto datacenter = std::make_shared<quorvel::Datacenter>();
        datacenter->id = libquorvel::DatacenterID(5);
        datacenters->emplace(datacenter->id, datacenter);
        auto group = std::make_shared<libquorvel::IpGroup>();
        group->id = libquorvel::IpGroupID(1);
        ip_groups->emplace(group->id, group);
        quorvel::Log::create()->add_writer(std::make_shared<DiscardingWriter>());
    }
};

} // namespace

// The fuzz build has no command line and no dialogs: these stand in for the application core's.
bool quorvel::has_cli_option(const char* name) {
    return verification_mode && std::string_view(name) == cli_option::verify_proxy_rules_from_ws;
}

quorvel::DialogCallback* quorvel::show_error(const QString&, const QString&) {
    return nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tables tables;
    verification_mode = size % 2 == 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const quorvel::AppRules app = quorvel::parse_app_rules(1, text, tables.datacenters, tables.ip_groups);
        (void)app;
    } catch (const std::exception&) {
        // A refused text: the expected outcome of most inputs.
    }
    return 0;
}
