#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

namespace libquorvel {

// An app definition of the service.
class QUORVEL_API App {
public:
    AppID id;
};

// The relay that talks to the game server.
class QUORVEL_API FinalServer {
public:
    FinalServerID id;
};

// A community (user-hosted) game server.
class QUORVEL_API CommunityServer {
public:
    CommunityServerID id;
    AppID original_app_id;
};

} // namespace libquorvel
