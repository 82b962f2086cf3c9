#include "platform/resolved_dns_servers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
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

QDBusMessage call_answer(const QDBusConnection& bus, const QString& path, const QString& interface,
                         const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    return bus.call(message, QDBus::Block, call_timeout_ms);
}

// The error's name; a reply that is no error gives nothing.
std::string error_name(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return {};
    }
    const QString name = reply.errorName();
    return name.isEmpty() ? std::string("org.freedesktop.DBus.Error.NoReply") : name.toStdString();
}

std::optional<QDBusMessage> call(const QDBusConnection& bus, const QString& path, const QString& interface,
                                 const QString& method, const QVariantList& arguments,
                                 std::string* error = nullptr) {
    QDBusMessage reply = call_answer(bus, path, interface, method, arguments);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error != nullptr) {
            *error = reply.type() == QDBusMessage::ReplyMessage
                         ? std::string("org.freedesktop.DBus.Error.InvalidSignature")
                         : error_name(reply);
        }
        return std::nullopt;
    }
    return reply;
}

std::optional<QVariant> property(const QDBusConnection& bus, const QString& path, const QString& interface,
                                 const QString& name, std::string* error = nullptr) {
    const auto reply = call(bus, path, properties_interface, QStringLiteral("Get"), {interface, name}, error);
    if (!reply) {
        return std::nullopt;
    }
    return qvariant_cast<QDBusVariant>(reply->arguments().constFirst()).variant();
}

// The manager's "DNS" property, a(iiay): link index (0 for the global servers), family, bytes.
// Nothing, with the reason in `error`, when it cannot be read.
std::optional<std::vector<UpstreamServer>> read_upstream_servers(const QDBusConnection& bus,
                                                                 std::string& error) {
    const auto value = property(bus, manager_path, manager_interface, QStringLiteral("DNS"), &error);
    if (!value) {
        return std::nullopt;
    }
    std::vector<UpstreamServer> servers;
    const auto argument =
        value->canConvert<QDBusArgument>() ? value->value<QDBusArgument>() : QDBusArgument();
    if (argument.currentSignature() != QLatin1String("a(iiay)")) {
        error = "org.freedesktop.DBus.Error.InvalidSignature";
        return std::nullopt;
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

std::vector<UpstreamServer> upstream_servers(const QDBusConnection& bus) {
    std::string error;
    return read_upstream_servers(bus, error).value_or(std::vector<UpstreamServer>{});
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

// One entry of SetLinkDNS's a(iay): family and address bytes.
struct LinkServer {
    int family = 0;
    QByteArray address;
};

} // namespace
} // namespace platform

Q_DECLARE_METATYPE(platform::LinkServer)

namespace platform {
namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const LinkServer& server) {
    argument.beginStructure();
    argument << server.family << server.address;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, LinkServer& server) {
    argument.beginStructure();
    argument >> server.family >> server.address;
    argument.endStructure();
    return argument;
}

std::optional<LinkServer> link_server(const std::string& text) {
    LinkServer server;
    in_addr v4{};
    in6_addr v6{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        server = {AF_INET, QByteArray(reinterpret_cast<const char*>(&v4), sizeof v4)};
    } else if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        server = {AF_INET6, QByteArray(reinterpret_cast<const char*>(&v6), sizeof v6)};
    } else {
        return std::nullopt;
    }
    return server;
}

std::string change(const QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    if (!bus.isConnected()) {
        return "org.freedesktop.DBus.Error.Disconnected";
    }
    return error_name(call_answer(bus, manager_path, manager_interface, method, arguments));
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

namespace platform {

bool resolved_running(const QDBusConnection& bus) {
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (daemon == nullptr) {
        return false;
    }
    const QDBusReply<bool> running = daemon->isServiceRegistered(service);
    return running.isValid() && running.value();
}

std::optional<std::vector<std::string>> resolved_link_servers(const QDBusConnection& bus, int link,
                                                              std::string& error) {
    if (!bus.isConnected()) {
        error = "org.freedesktop.DBus.Error.Disconnected";
        return std::nullopt;
    }
    const auto servers = read_upstream_servers(bus, error);
    if (!servers) {
        return std::nullopt;
    }
    std::vector<std::string> found;
    for (const UpstreamServer& server : *servers) {
        if (server.link == link) {
            found.push_back(server.address);
        }
    }
    return found;
}

std::string resolved_set_link_servers(const QDBusConnection& bus, int link,
                                      const std::vector<std::string>& addresses) {
    static const bool registered = [] {
        qDBusRegisterMetaType<LinkServer>();
        qDBusRegisterMetaType<QList<LinkServer>>();
        return true;
    }();
    (void)registered;
    QList<LinkServer> servers;
    for (const std::string& text : addresses) {
        // A zone names the link the server is on: this link, as the call has it.
        const auto server = link_server(text.substr(0, text.find('%')));
        if (!server) {
            return "org.freedesktop.DBus.Error.InvalidArgs";
        }
        servers.push_back(*server);
    }
    return change(bus, QStringLiteral("SetLinkDNS"), {link, QVariant::fromValue(servers)});
}

std::string resolved_revert_link(const QDBusConnection& bus, int link) {
    return change(bus, QStringLiteral("RevertLink"), {link});
}

std::string resolved_flush_caches(const QDBusConnection& bus) {
    return change(bus, QStringLiteral("FlushCaches"), {});
}

} // namespace platform
