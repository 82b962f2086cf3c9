#include "client/diagnostics/diagnostics.h"

#include <QMessageLogger>

namespace quorvel {

std::shared_ptr<Diagnostics> Diagnostics::instance() {
    static const auto diagnostics = std::make_shared<Diagnostics>();
    return diagnostics;
}

bool Diagnostics::connect(const std::string& address) {
    QMessageLogger().critical(
        "Cannot connect to the diagnostics server %s: this build has no diagnostics link",
        address.empty() ? "(default)" : address.c_str());
    return false;
}

void Diagnostics::write(LogLevel, const std::string&) {
}

void Diagnostics::sendEvent(const std::string&, const std::string&) {
}
void Diagnostics::sendJsonObject(const std::string&, const QJsonObject&) {
}
void Diagnostics::sendJsonArray(const std::string&, const QJsonArray&) {
}

} // namespace quorvel
