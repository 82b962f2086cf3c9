#pragma once

#include <string>

// Whether the netfilter flow driver can run in this process's network namespace, asked without
// changing anything there: the rights, the kernel's user-space queue, and nf_tables with
// connection tracking, NAT and the classic queue target the driver's table is made of.
namespace platform {

// Empty when the driver can run here, otherwise why not, in words a user can act on.
[[nodiscard]] std::string netfilter_flow_refusal();

} // namespace platform
