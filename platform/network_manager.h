#pragma once

namespace platform {

// Whether NetworkManager runs: its service is registered on the system bus.
[[nodiscard]] bool network_manager_on_system_bus();

} // namespace platform
