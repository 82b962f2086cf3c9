#include "client/login/sso_proof_key.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace quorvel {

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

SsoProofKey SsoProofKey::make() {
    std::array<quint32, 8> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    SsoProofKey key;
    key.verifier =
        QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toBase64(base64url);
    key.challenge = QCryptographicHash::hash(key.verifier, QCryptographicHash::Sha256).toBase64(base64url);
    return key;
}

} // namespace quorvel
