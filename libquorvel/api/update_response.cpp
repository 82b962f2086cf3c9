#include "libquorvel/api/update_response.h"

#include "libquorvel/api/log.h"

#include <exception>

namespace libquorvel {

std::int32_t on_update_response_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                      const std::uint8_t* value, std::size_t length) {
    auto& texts = walker.target_as<UpdateResponseTexts>();
    switch (field_number) {
    case 1:
        return assign_string_field(texts.version, value, length);
    case 2:
        return assign_string_field(texts.url, value, length);
    default:
        return skip_field;
    }
}

} // namespace libquorvel

std::int32_t quorvel_parse_update_response(const void* body, std::size_t length,
                                           quorvel_update_response_handler handler,
                                           QUORVEL_USER_DATA user_data) noexcept {
    using namespace libquorvel;
    if (handler == nullptr) {
        return callback_not_defined;
    }
    UpdateResponseTexts texts;
    ProtobufFieldWalker walker{.target = &texts, .on_length_delimited = on_update_response_field};
    if (const std::int32_t code = for_each_protobuf_field(walker, body, length); code != success) {
        return code;
    }
    // The handler is the program's code: nothing it throws may cross this C boundary.
    try {
        handler(texts.version.c_str(), texts.url.c_str(), user_data);
    } catch (const std::exception& e) {
        log_error("Exception in the update-response handler: {}", e.what());
        return low_level_exception;
    } catch (...) {
        log_error("Unknown exception in the update-response handler");
        return low_level_exception;
    }
    return success;
}
