#include "client/pcboost/dns_server.h"

#include "client/pcboost/property_store.h"

namespace quorvel {

DnsServer::DnsServer(QObject* parent) : QObject(parent) {
    connect(this, &DnsServer::responseTimeMsChanged, this, &DnsServer::updateStatus, Qt::DirectConnection);
}

DnsServer::~DnsServer() = default;

void DnsServer::setName(const QString& value) {
    store_property(*this, name_, value, &DnsServer::nameChanged);
}

void DnsServer::setPrimaryIp(const QString& value) {
    store_property(*this, primaryIp_, value, &DnsServer::primaryIpChanged);
}

void DnsServer::setSecondaryIp(const QString& value) {
    store_property(*this, secondaryIp_, value, &DnsServer::secondaryIpChanged);
}

void DnsServer::setIndex(int value) {
    store_property(*this, index_, value, &DnsServer::indexChanged);
}

void DnsServer::setResponseTimeMs(int value) {
    store_property(*this, responseTimeMs_, value, &DnsServer::responseTimeMsChanged);
}

void DnsServer::setIsFastest(bool value) {
    store_property(*this, isFastest_, value, &DnsServer::isFastestChanged);
}

void DnsServer::updateStatus() {
    const int r = responseTimeMs_;
    Status status = Status::Unresponsive;
    if (r == not_measured_ms) {
        status = Status::NotMeasured;
    } else if (r <= 50) {
        status = Status::Good;
    } else if (r <= 100) {
        status = Status::Fair;
    } else if (r <= 200) {
        status = Status::Poor;
    }
    store_property(*this, status_, status, &DnsServer::statusChanged);
}

void register_dns_server_types() {
    qRegisterMetaType<DnsServer*>("DnsServer*");
    qRegisterMetaType<QList<DnsServer*>>("QList<DnsServer*>");
    qRegisterMetaType<DnsServer::Status>("DnsServer::Status");
}

} // namespace quorvel

#include "moc_dns_server.cpp"
