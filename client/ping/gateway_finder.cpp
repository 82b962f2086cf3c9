/*
 * Finds the default gateway by opening a TCP connection to a given host and noting which local
 * address the system gave it. find_default starts the probe, on_connected takes the address from
 * the socket, and gateway_for looks for the adapter that owns it. One socket serves one search:
 * starting a search, like getting an answer, goes through release_socket, which silences the old
 * probe. Failures inside gateway_for travel as exceptions and become the failed signal in
 * on_connected.
 */
#include "client/ping/gateway_finder.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "platform/route_table.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <boost/asio/ip/address.hpp>
#include <boost/format.hpp>

#include <stdexcept>
#include <string>

namespace quorvel {

GatewayFinder::GatewayFinder(QObject* parent) : GatewayFinder(platform::make_system_route_table(), parent) {
}

GatewayFinder::GatewayFinder(std::shared_ptr<platform::RouteTable> routes, QObject* parent)
    : QObject(parent)
    , routes(std::move(routes)) {
}

GatewayFinder::~GatewayFinder() = default;

void GatewayFinder::find_default(QString hostname, uint16_t port, AllowIPv6 allow_ipv6) {
    if (logging_enabled()) {
        // The log shows 1 for Yes and 0 for No, the reverse of the enumerators' own values.
        log_debug_fmt(boost::format("GatewayFinder find_default: hostname=%1%, port=%2%, allow_ipv6=%3%") %
                      hostname.toStdString() % port % (allow_ipv6 == Yes ? 1 : 0));
    }
    release_socket();
    socket = new QTcpSocket(this);
    // The error handler keeps its own pointer, so it can tell whether the socket it belongs to is
    // still the current one.
    QTcpSocket* const probe = socket;
    connect(probe, &QTcpSocket::connected, this, &GatewayFinder::on_connected);
    connect(probe, &QTcpSocket::errorOccurred, this, [this, probe](QAbstractSocket::SocketError) {
        if (probe != socket) {
            return;
        }
        const QString error = probe->errorString();
        log_warning_fmt(boost::format("GatewayFinder socket error: %1%") % error.toStdString());
        emit failed(error);
    });
    probe->connectToHost(hostname, port, QIODevice::ReadWrite,
                         allow_ipv6 == Yes ? QAbstractSocket::AnyIPProtocol : QAbstractSocket::IPv4Protocol);
}

void GatewayFinder::release_socket() {
    if (socket == nullptr) {
        return;
    }
    // Silenced first: closing may report, and an abandoned search reports nothing. Deleted later,
    // as this may run inside one of its own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
}

void GatewayFinder::on_connected() {
    // This is a public slot, so a direct call or a signal from an earlier socket has to be
    // ignored.
    if (socket == nullptr || sender() != socket) {
        return;
    }
    QHostAddress local = socket->localAddress();
    // Asio compares the zone of IPv6 addresses too, so a zone left in place could keep the address
    // from matching an adapter's.
    local.setScopeId({});
    const QString local_text = local.toString();
    // Released before a signal goes out: a receiver may start the next search from its slot, and
    // releasing afterwards would abort that new probe.
    release_socket();
    try {
        const QString gateway = gateway_for(local_text);
        emit found(gateway);
    } catch (const std::exception& e) {
        log_warning_fmt(boost::format("GatewayFinder error: %1%") % e.what());
        emit failed(QString::fromStdString(e.what()));
    }
}

QString GatewayFinder::gateway_for(const QString& local_text) const {
    boost::system::error_code parse_error;
    const auto local = boost::asio::ip::make_address(local_text.toStdString(), parse_error);
    if (parse_error) {
        throw std::runtime_error(parse_error.message());
    }
    if (logging_enabled()) {
        log_debug_fmt(boost::format("GatewayFinder on_connected: local_addr=%1%") % local_text.toStdString());
    }
    const auto listed =
        routes->adapters(local.is_v6() ? platform::AddressFamily::ipv6 : platform::AddressFamily::ipv4);
    if (listed.error != 0) {
        throw std::runtime_error("Cannot get adapters addresses, error " + std::to_string(listed.error));
    }
    // The first owner with a gateway wins, in the order of the list. If a tunnel without gateways
    // and then a card with two both own the address, the result is the card's first gateway.
    for (const platform::RouteAdapter& adapter : listed.adapters) {
        for (const auto& address : adapter.unicast) {
            // An owner without a gateway (a tunnel) is passed over: another may own it too.
            if (address == local && !adapter.gateways.empty()) {
                return QString::fromStdString(adapter.gateways.front().to_string());
            }
        }
    }
    // Reached as well when owners were found but none of them lists a gateway.
    throw std::runtime_error("No network adapter found by unicast address " + local_text.toStdString());
}

} // namespace quorvel

#include "moc_gateway_finder.cpp"
