#pragma once

#include "client/proxy/dns_answer_rewriter.h"
#include "client/proxy/domain_template_tree.h"
#include "client/rules/app_rules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

class App;

// Makes the DNS answers for the names of the apps' DNS redirections carry the app's address
// while the app is switched on. The capture engine fills it once, at its construction, and its
// capture threads read it afterwards without a lock; the apps' switched-on flags are read per
// answer.
class DnsRedirector final : public DnsAnswerRewriter {
public:
    struct Redirection {
        // Not owned: the apps registry outlives every capture engine.
        const App* app = nullptr;
        // Network order.
        std::uint32_t address = 0;
    };

    void clear();
    // In order; a template given again (by this app or another) keeps the last address and app.
    // An invalid template is refused by the tree (and logged there). Nothing for a null app.
    void add_redirections(const App* app, const std::vector<DnsRedirection>& redirections);

    // The answer is rewritten in place (`modified`) or `replacement` gets the answer to deliver
    // (`replaced`); no verdict for an answer of no redirected name of a switched-on app, or one
    // that cannot be read. The caller gives each concurrent call its own payload and replacement.
    std::optional<UdpPacketFilter::Verdict> process_answer(std::span<std::uint8_t> payload,
                                                           std::vector<std::uint8_t>& replacement) override;

private:
    DomainTemplateTree<Redirection> tree;
};

} // namespace quorvel
