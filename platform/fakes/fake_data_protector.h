#pragma once

#include "platform/data_protector.h"

#include <string>

namespace platform {

// Stands in for the user's key in tests of callers: a blob names the owner and the purpose in
// clear next to the bytes, so a test can plant one made by "another user" and see it refused.
class FakeDataProtector final : public DataProtector {
public:
    explicit FakeDataProtector(std::string owner_name = "user") : owner(std::move(owner_name)) {}

    [[nodiscard]] std::string protect(std::string_view bytes, std::string_view purpose) override;
    [[nodiscard]] std::optional<std::string> unprotect(std::string_view blob,
                                                       std::string_view purpose) override;

    // Every later protection throws DataProtectionError, as a refused key would.
    bool fail_protection = false;
    std::string owner;
};

} // namespace platform
