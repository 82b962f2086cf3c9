#pragma once

#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <cstddef>
#include <string>

namespace testing_support {

// A small initial data with one or more of everything, written as the service writes it:
// cities 1 Frankfurt (DE) and 2 Chicago (US); datacenters 10 (city 1, 10.1.0.0/16, a UDP game
// ping, bridges 100 and 101) and 11 (city 2, two ranges); final servers 1 (DE), 2 (US) and 3 (DE,
// group "de"); bridges 100 (IPv4, DE, tier 2), 101 (IPv6, US) and 102 (no UDP port, refused);
// apps 500 (a game with regions 1 Europe and 2 North America) and 501; IP group 20
// (198.51.100.0/24); remote pings bridge 100 -> 101 (30), FS 1 -> bridge 100 (12), datacenter 10
// -> FS 1 (5) and IP group 20 -> FS 2 (40); community server 900 of app 500.
[[nodiscard]] Quorvel_WebService_Protocol_L2::InitialData2 sample_initial_data();

// A body of roughly `megabytes` MB with realistic proportions (apps with rule texts make up most
// of it), for measuring the unpacking.
[[nodiscard]] Quorvel_WebService_Protocol_L2::InitialData2 large_initial_data(std::size_t megabytes);

} // namespace testing_support
