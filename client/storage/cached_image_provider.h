#pragma once

#include "client/app/empty_image_provider.h"

namespace quorvel {

// Image provider for a downloaded image kept in the local cache; without images until the cache it reads
// lands.
class CachedImageProvider : public EmptyImageProvider {};

} // namespace quorvel
