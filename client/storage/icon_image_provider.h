#pragma once

#include "client/app/empty_image_provider.h"

namespace quorvel {

// Image provider for an icon from the icon cache; without images until the cache it reads lands.
class IconImageProvider : public EmptyImageProvider {};

} // namespace quorvel
