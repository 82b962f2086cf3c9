#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// What this build is: shown by "--version", logged at start-up and reported to the service.
inline constexpr const char* client_version = "5.19.1";
inline constexpr const char* build_type = "Release";

// Lets the views read the version through the singleton of the same name.
class BuildInfo : public QObject {
    Q_OBJECT

public:
    // Created on the first call and kept for the rest of the process; the view engine's
    // singleton factory hands out this same object.
    static BuildInfo* instance();

    Q_INVOKABLE QString getQuorvelVersion() const;

private:
    BuildInfo() = default;
};

} // namespace quorvel
