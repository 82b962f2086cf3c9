#pragma once

#include "client/app/empty_image_provider.h"

namespace quorvel {

// Image provider for the icon of a running process; without images until the cache it reads lands.
class ProcessIconImageProvider : public EmptyImageProvider {};

} // namespace quorvel
