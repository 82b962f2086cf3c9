#include "libquorvel/webservice/web_service.h"

namespace libquorvel {

WebService::WebService(std::shared_ptr<boost::asio::io_context> context) : io_context(std::move(context)) {
}

void WebService::stop_get_server_events() noexcept {
}

} // namespace libquorvel
