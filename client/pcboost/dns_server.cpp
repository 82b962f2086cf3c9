#include "client/pcboost/dns_server.h"

namespace quorvel {

namespace {

template <typename Value, typename Signal>
void store(DnsServer& server, Value& member, const Value& value, Signal changed) {
    if (member == value) {
        return;
    }
    member = value;
    emit(server.*changed)(value);
}

} // namespace

DnsServer::DnsServer(QObject* parent) : QObject(parent) {
    connect(this, &DnsServer::responseTimeMsChanged, this, &DnsServer::updateStatus, Qt::DirectConnection);
}

DnsServer::~DnsServer() = default;

void DnsServer::setName(const QString& value) {
    store(*this, name_, value, &DnsServer::nameChanged);
}

void DnsServer::setPrimaryIp(const QString& value) {
    store(*this, primaryIp_, value, &DnsServer::primaryIpChanged);
}

void DnsServer::setSecondaryIp(const QString& value) {
    store(*this, secondaryIp_, value, &DnsServer::secondaryIpChanged);
}

void DnsServer::setIndex(int value) {
    store(*this, index_, value, &DnsServer::indexChanged);
}

void DnsServer::setResponseTimeMs(int value) {
    store(*this, responseTimeMs_, value, &DnsServer::responseTimeMsChanged);
}

void DnsServer::setIsFastest(bool value) {
    store(*this, isFastest_, value, &DnsServer::isFastestChanged);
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
    store(*this, status_, status, &DnsServer::statusChanged);
}

void register_dns_server_types() {
    qRegisterMetaType<DnsServer*>("DnsServer*");
    qRegisterMetaType<QList<DnsServer*>>("QList<DnsServer*>");
    qRegisterMetaType<DnsServer::Status>("DnsServer::Status");
}

} // namespace quorvel
