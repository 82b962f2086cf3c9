#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/field_walker.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Receives the texts of an update-check answer; they are valid only during the call.
typedef void (*quorvel_update_response_handler)(const char* version, const char* url,
                                                QUORVEL_USER_DATA user_data);

// Decodes the body of the update check (an UpdateResponse message) and, when it is well formed,
// calls `handler` once on the calling thread with its version and url (an absent field gives an
// empty text) and `user_data` unchanged. Returns 0, or a code of the error table without calling
// the handler: the walker's failure for a malformed body, callback_not_defined without a handler,
// low_level_exception when the handler throws.
QUORVEL_EXTERN_C QUORVEL_API std::int32_t
quorvel_parse_update_response(const void* body, std::size_t length, quorvel_update_response_handler handler,
                              QUORVEL_USER_DATA user_data) noexcept;

namespace libquorvel {

struct UpdateResponseTexts {
    std::string version;
    std::string url;
};

// Walker handler; the target is an UpdateResponseTexts. 1 version, 2 url.
std::int32_t on_update_response_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                      const std::uint8_t* value, std::size_t length);

} // namespace libquorvel
