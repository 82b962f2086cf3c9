#include "client/proxy/dns_redirector.h"

#include "client/apps/app.h"
#include "client/proxy/dns_answer_rewrite.h"

namespace quorvel {

void DnsRedirector::clear() {
    tree = DomainTemplateTree<Redirection>();
}

void DnsRedirector::add_redirections(const App* app, const std::vector<DnsRedirection>& redirections) {
    if (app == nullptr) {
        return;
    }
    for (const DnsRedirection& redirection : redirections) {
        if (const std::shared_ptr<Redirection> record = tree.insert(redirection.domain)) {
            record->app = app;
            record->address = redirection.address;
        }
    }
}

std::optional<UdpPacketFilter::Verdict>
DnsRedirector::process_answer(std::span<std::uint8_t> payload, std::vector<std::uint8_t>& replacement) {
    const std::optional<DnsAnswerQuestion> question = read_dns_answer_question(payload);
    if (!question) {
        return std::nullopt;
    }
    for (const std::shared_ptr<Redirection>& redirection : tree.find(question->labels)) {
        if (redirection->app != nullptr && redirection->app->is_enabled()) {
            return rewrite_dns_answer(payload, *question, redirection->address, replacement);
        }
    }
    return std::nullopt;
}

} // namespace quorvel
