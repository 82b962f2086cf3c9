#include "platform/resolved_dns_servers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <arpa/inet.h>
#include <map>
#include <netinet/in.h>
#include <optional>

namespace platform {
namespace {

const QString service = QStringLiteral("org.freedesktop.resolve1");
const QString manager_path = QStringLiteral("/org/freedesktop/resolve1");
const QString manager_interface = QStringLiteral("org.freedesktop.resolve1.Manager");
const QString link_interface = QStringLiteral("org.freedesktop.resolve1.Link");
const QString properties_interface = QStringLiteral("org.freedesktop.DBus.Properties");
// Asked from the GUI thread: a resolved that does not answer must not hold it long.
constexpr int call_timeout_ms = 2000;

struct UpstreamServer {
    int link;
    std::string address;
};

// The address's text; a link-local IPv6 address names its link as zone. Empty for a malformed one.
std::string address_text(int link, int family, const QByteArray& bytes) {
    char text[INET6_ADDRSTRLEN] = {};
    if (family == AF_INET && bytes.size() == 4) {
        return ::inet_ntop(AF_INET, bytes.constData(), text, sizeof text) != nullptr ? text : "";
    }
    if (family != AF_INET6 || bytes.size() != 16 ||
        ::inet_ntop(AF_INET6, bytes.constData(), text, sizeof text) == nullptr) {
        return {};
    }
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    const bool link_local = first == 0xFE && (second & 0xC0) == 0x80;
    return link_local && link > 0 ? std::string(text) + "%" + std::to_string(link) : std::string(text);
}

std::optional<QDBusMessage> call(const QDBusConnection& bus, const QString& path, const QString& interface,
                                 const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    QDBusMessage reply = bus.call(message, QDBus::Block, call_timeout_ms);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply;
}

std::optional<QVariant> property(const QDBusConnection& bus, const QString& path, const QString& interface,
                                 const QString& name) {
    const auto reply = call(bus, path, properties_interface, QStringLiteral("Get"), {interface, name});
    if (!reply) {
        return std::nullopt;
    }
    return qvariant_cast<QDBusVariant>(reply->arguments().constFirst()).variant();
}

// The manager's "DNS" property, a(iiay): link index (0 for the global servers), family, bytes.
std::vector<UpstreamServer> upstream_servers(const QDBusConnection& bus) {
    const auto value = property(bus, manager_path, manager_interface, QStringLiteral("DNS"));
    std::vector<UpstreamServer> servers;
    if (!value || !value->canConvert<QDBusArgument>()) {
        return servers;
    }
    const auto argument = value->value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a(iiay)")) {
        return servers;
    }
    argument.beginArray();
    while (!argument.atEnd()) {
        int link = 0;
        int family = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> link >> family >> bytes;
        argument.endStructure();
        std::string address = address_text(link, family, bytes);
        if (!address.empty()) {
            servers.push_back({link, std::move(address)});
        }
    }
    argument.endArray();
    return servers;
}

bool is_default_route(const QDBusConnection& bus, int link) {
    const auto path = call(bus, manager_path, manager_interface, QStringLiteral("GetLink"), {link});
    if (!path) {
        return false;
    }
    const auto object = qvariant_cast<QDBusObjectPath>(path->arguments().constFirst()).path();
    if (object.isEmpty()) {
        return false;
    }
    const auto value = property(bus, object, link_interface, QStringLiteral("DefaultRoute"));
    return value && value->typeId() == QMetaType::Bool && value->toBool();
}

} // namespace

std::vector<std::string> resolved_default_route_servers(const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        return {};
    }
    const std::vector<UpstreamServer> servers = upstream_servers(bus);
    std::map<int, bool> default_route;
    std::vector<std::string> chosen;
    std::vector<std::string> global;
    for (const UpstreamServer& server : servers) {
        const std::string& text = server.address;
        if (server.link == 0) {
            global.push_back(text);
            continue;
        }
        auto [known, inserted] = default_route.try_emplace(server.link, false);
        if (inserted) {
            known->second = is_default_route(bus, server.link);
        }
        if (known->second) {
            chosen.push_back(text);
        }
    }
    return chosen.empty() ? global : chosen;
}

} // namespace platform
