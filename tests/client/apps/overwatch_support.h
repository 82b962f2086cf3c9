#pragma once

#include <QString>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "app_support.h"
#include "client/apps/overwatch.h"
#include "client/rules/parse_app_rules.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>

namespace overwatch_test {

// Three destination servers, with another rule between them that the numbering skips.
inline const QString three_servers =
    QStringLiteral("forceregion { name: west; alias: usw; remote_ip: 10.1.0.0/16, 2001:db8:1::/48; }\n"
                   "proxify udp { file: game.exe; }\n"
                   "forceregion { name: central; alias: usc; remote_ip: 10.2.0.0/16; }\n"
                   "forceregion { name: east; alias: use; remote_ip: 10.3.0.0/16, 2001:db8:3::/48; }\n");

constexpr std::uint8_t tcp = 6;
constexpr std::uint8_t udp = 17;

inline boost::asio::ip::address ip(const char* text) {
    return boost::asio::ip::make_address(text);
}

// The properties an app asked to keep, in order.
using Saved = QList<QPair<QString, QVariant>>;

inline std::unique_ptr<quorvel::Overwatch> make_app(const QString& rules_text, Saved* saved = nullptr,
                                                    std::uint32_t app_id = 33) {
    quorvel::App::Services services;
    if (saved != nullptr) {
        services.save_property = [saved](libquorvel::AppID, const QString& name, const QVariant& value) {
            saved->append({name, value});
        };
    }
    auto rules = quorvel::parse_app_rules(static_cast<std::int32_t>(app_id), rules_text, nullptr, nullptr);
    return std::make_unique<quorvel::Overwatch>(apps_test::definition(app_id), nullptr, std::move(rules),
                                                services);
}

} // namespace overwatch_test
