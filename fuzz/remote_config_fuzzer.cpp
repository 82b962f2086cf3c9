// Feeds arbitrary bytes to the reading of a remote-configuration answer, the way a reply body of
// the web API reaches it: the outer document, every key's inner document and the diagnostics copy.
// Reading never fails; a crash, a sanitizer report or a hang is a finding.
#include "client/app/log.h"
#include "client/services/remote_config_answer.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Log lines are built and dropped, so their formatting runs too.
class DiscardingWriter final : public quorvel::Log::Writer {
public:
    void write(quorvel::LogLevel, const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool logging = [] {
        quorvel::Log::create()->add_writer(std::make_shared<DiscardingWriter>());
        return true;
    }();
    (void)logging;
    const auto answer = quorvel::parse_remote_config(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)answer;
    return 0;
}
