#include "platform/power_profiles_daemon.h"

#include "platform/translatable.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace platform {
namespace {

const QString service = QStringLiteral("net.hadess.PowerProfiles");
const QString path = QStringLiteral("/net/hadess/PowerProfiles");
const QString properties_interface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString active_property = QStringLiteral("ActiveProfile");
// The availability is asked from the GUI thread: a daemon that does not answer must not hold it long.
constexpr int call_timeout_ms = 2000;

class PowerProfilesDaemon final : public PowerProfiles {
public:
    explicit PowerProfilesDaemon(const QDBusConnection& connection) : bus(connection) {}

    std::optional<std::string> active_profile(std::string& error) override {
        const auto reply = call(QStringLiteral("Get"), {service, active_property}, error);
        if (!reply) {
            return std::nullopt;
        }
        const QVariant value = qvariant_cast<QDBusVariant>(reply->arguments().value(0)).variant();
        if (value.typeId() != QMetaType::QString) {
            error = QUORVEL_TRANSLATABLE("platform",
                                         "the power-profiles daemon answered ActiveProfile with no text");
            return std::nullopt;
        }
        return value.toString().toStdString();
    }

    bool set_active_profile(const std::string& profile, std::string& error) override {
        const QVariant value = QVariant::fromValue(QDBusVariant(QString::fromStdString(profile)));
        return call(QStringLiteral("Set"), {service, active_property, value}, error).has_value();
    }

private:
    std::optional<QDBusMessage> call(const QString& method, const QVariantList& arguments,
                                     std::string& error) {
        if (!bus.isConnected()) {
            error = QUORVEL_TRANSLATABLE("platform", "the system bus is not connected");
            return std::nullopt;
        }
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, properties_interface, method);
        message.setArguments(arguments);
        message.setAutoStartService(false);
        QDBusMessage reply = bus.call(message, QDBus::Block, call_timeout_ms);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            error = (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString();
            return std::nullopt;
        }
        return reply;
    }

    QDBusConnection bus;
};

} // namespace

std::unique_ptr<PowerProfiles> make_power_profiles_daemon(const QDBusConnection& bus) {
    return std::make_unique<PowerProfilesDaemon>(bus);
}

} // namespace platform
