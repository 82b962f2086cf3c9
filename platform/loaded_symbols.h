#pragma once

namespace platform {

// The address of `symbol` in `module` when that module is already loaded in the process; null
// when the module is not loaded or does not export the name. Never loads a module.
[[nodiscard]] void* find_loaded_symbol(const char* module, const char* symbol) noexcept;

} // namespace platform
