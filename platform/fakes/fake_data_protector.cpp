#include "platform/fakes/fake_data_protector.h"

namespace platform {

namespace {

std::string header(const std::string& owner, std::string_view purpose) {
    std::string text = "fake-protected:";
    text += owner;
    text += ':';
    text += purpose;
    text += ':';
    return text;
}

} // namespace

std::string FakeDataProtector::protect(std::string_view bytes, std::string_view purpose) {
    if (fail_protection) {
        throw DataProtectionError("protection refused by the test");
    }
    return header(owner, purpose) + std::string(bytes);
}

std::optional<std::string> FakeDataProtector::unprotect(std::string_view blob, std::string_view purpose) {
    const std::string expected = header(owner, purpose);
    if (!blob.starts_with(expected)) {
        return std::nullopt;
    }
    return std::string(blob.substr(expected.size()));
}

} // namespace platform
