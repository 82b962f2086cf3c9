#pragma once

#include <QString>

#include <cstdint>

namespace quorvel {

// The logged-in account as the login controller records it.
struct Account {
    std::uint32_t user_id = 0; // 0 when unknown
    QString email;
    QString token;
};

} // namespace quorvel
