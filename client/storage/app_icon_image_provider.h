#pragma once

#include "client/app/empty_image_provider.h"

namespace quorvel {

// Image provider for the icon of a game, by app ID; without images until the cache it reads lands.
class AppIconImageProvider : public EmptyImageProvider {};

} // namespace quorvel
