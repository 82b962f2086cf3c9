#pragma once

#include <QByteArray>

namespace quorvel {

// The proof key of one sign-on: the flow sends the challenge with its authorization request and
// the verifier with its token request, so that the provider hands the token only to whoever asked
// for the code. The redirect that carries the code comes to a fixed loopback port, which any user
// of the machine may listen on whenever this program does not, and the sign-in page's address
// shows in the browser's command line: the code alone must not be worth a token.
struct SsoProofKey {
    // 43 characters of base64url from 32 random bytes.
    QByteArray verifier;
    // SHA-256 of the verifier, base64url without padding (the method "S256").
    QByteArray challenge;

    [[nodiscard]] static SsoProofKey make();
};

} // namespace quorvel
