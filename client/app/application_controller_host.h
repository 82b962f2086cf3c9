#pragma once

namespace quorvel {

class AppControllerHost;
class QuorvelApp;

// The application controller's view of the running application object, which outlives it.
[[nodiscard]] AppControllerHost* make_application_controller_host(QuorvelApp& app);

} // namespace quorvel
