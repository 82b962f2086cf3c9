#include "client/models/game_page_network_interfaces_model.h"

#include "client/app/controller_context.h"
#include "client/multiinternet/network_interface.h"
#include "client/multiinternet/network_interfaces_model.h"

#include <QCoreApplication>

namespace quorvel {

GamePageNetworkInterfacesModel::GamePageNetworkInterfacesModel(NetworkInterfacesModel* interfaces,
                                                               QObject* parent)
    : QAbstractListModel(parent)
    , rows{SpecialInterface::All} {
    qRegisterMetaType<std::shared_ptr<NetworkInterface>>();
    if (interfaces != nullptr) {
        connect(interfaces, &NetworkInterfacesModel::interfaceFound, this,
                &GamePageNetworkInterfacesModel::onInterfaceFound);
    }
}

int GamePageNetworkInterfacesModel::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(rows.size());
}

QVariant GamePageNetworkInterfacesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() ||
        role != connection_name_role) {
        return {};
    }
    const InterfaceEntry& entry = rows[static_cast<std::size_t>(index.row())];
    if (const auto* special = std::get_if<SpecialInterface>(&entry)) {
        if (*special == SpecialInterface::All) {
            return QCoreApplication::translate("GamePageNetworkInterfacesModel", "All");
        }
        return {};
    }
    if (const auto iface = std::get<std::weak_ptr<NetworkInterface>>(entry).lock()) {
        return iface->name;
    }
    return {};
}

QHash<int, QByteArray> GamePageNetworkInterfacesModel::roleNames() const {
    return {{connection_name_role, "connectionName"}};
}

const GamePageNetworkInterfacesModel::InterfaceEntry* GamePageNetworkInterfacesModel::at(int row) const {
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(row)];
}

NetworkInterfaceRow GamePageNetworkInterfacesModel::routeRow(int row) const {
    const InterfaceEntry* entry = at(row);
    if (entry == nullptr) {
        return {NetworkInterfaceRow::Kind::no_row, {}};
    }
    if (std::holds_alternative<SpecialInterface>(*entry)) {
        return {NetworkInterfaceRow::Kind::all, {}};
    }
    const auto iface = std::get<std::weak_ptr<NetworkInterface>>(*entry).lock();
    if (!iface) {
        return {NetworkInterfaceRow::Kind::gone, {}};
    }
    return {NetworkInterfaceRow::Kind::interface, iface->id};
}

void GamePageNetworkInterfacesModel::onInterfaceFound(const std::shared_ptr<NetworkInterface>& iface) {
    if (!iface) {
        return;
    }
    // The handlers hold the interface weakly: the list alone decides how long it lives.
    connect(iface.get(), &NetworkInterface::useInMultiInternetChanged, this,
            [this, weak = std::weak_ptr<NetworkInterface>(iface)](bool /*value*/) {
                if (const auto found = weak.lock()) {
                    onInterfaceMultiInternetToggled(found);
                }
            });
    connect(iface.get(), &QObject::destroyed, this, &GamePageNetworkInterfacesModel::removeExpiredEntries);
    onInterfaceMultiInternetToggled(iface);
}

int GamePageNetworkInterfacesModel::findRow(const NetworkInterface& iface) const {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto* weak = std::get_if<std::weak_ptr<NetworkInterface>>(&rows[row]);
        if (weak == nullptr) {
            continue;
        }
        if (const auto listed = weak->lock(); listed && listed->id == iface.id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void GamePageNetworkInterfacesModel::onInterfaceMultiInternetToggled(
    const std::shared_ptr<NetworkInterface>& iface) {
    if (!iface) {
        return;
    }
    const int row = findRow(*iface);
    if (!iface->useInMultiInternet()) {
        removeEntry(row);
        return;
    }
    if (row >= 0) {
        rows[static_cast<std::size_t>(row)] = std::weak_ptr<NetworkInterface>(iface);
        return;
    }
    const int last = rowCount();
    beginInsertRows({}, last, last);
    rows.emplace_back(std::weak_ptr<NetworkInterface>(iface));
    endInsertRows();
}

void GamePageNetworkInterfacesModel::removeEntry(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
}

void GamePageNetworkInterfacesModel::removeExpiredEntries() {
    for (;;) {
        int expired = -1;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto* weak = std::get_if<std::weak_ptr<NetworkInterface>>(&rows[row]);
            if (weak != nullptr && weak->expired()) {
                expired = static_cast<int>(row);
                break;
            }
        }
        if (expired < 0) {
            return;
        }
        removeEntry(expired);
    }
}

} // namespace quorvel

#include "moc_game_page_network_interfaces_model.cpp"
