// Feeds arbitrary bytes to the public-IP lookup's response reader as a server's answer, once
// whole and once in pieces of a size the first byte chooses. Both readings end the same way,
// never with a crash, and a complete body never exceeds the reader's limit.
#include "client/services/ip_info_response.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using quorvel::IpInfoResponseReader;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const QByteArrayView response(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const qsizetype piece = data[0] % 17 + 1;

    IpInfoResponseReader whole;
    whole.feed(response);
    IpInfoResponseReader pieces;
    for (qsizetype offset = 0; offset < response.size(); offset += piece) {
        pieces.feed(response.sliced(offset, std::min(piece, response.size() - offset)));
    }
    check(whole.status() == pieces.status());
    check(whole.body() == pieces.body());
    if (whole.status() == IpInfoResponseReader::Status::complete) {
        check(static_cast<std::uint64_t>(whole.body().size()) <= IpInfoResponseReader::body_limit);
    }
    return 0;
}
