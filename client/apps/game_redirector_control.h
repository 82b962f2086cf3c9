#pragma once

#include <memory>
#include <string>

namespace quorvel {

class DomainNameServer;

// One content-delivery redirection of an app, as the app drives it: it runs while the app is
// switched on. The redirection itself (rewriting the DNS answers for its source domain) belongs to
// the capture side.
class GameRedirectorControl {
public:
    virtual ~GameRedirectorControl() = default;

    // Does nothing when already started.
    virtual void start(const std::shared_ptr<DomainNameServer>& name_server) = 0;
    virtual void stop() = 0;
};

} // namespace quorvel
