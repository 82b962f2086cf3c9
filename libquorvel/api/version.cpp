#include "libquorvel/api/version.h"

const char* quorvel_version() noexcept {
    return QUORVEL_VERSION_STRING;
}
