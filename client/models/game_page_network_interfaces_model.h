#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace quorvel {

class NetworkInterface;
class NetworkInterfacesModel;
struct NetworkInterfaceRow;

// The connections the game page offers while several Internet connections are used at once: "All"
// first, then every interface currently chosen for multi-internet, in the order they were first
// chosen. Follows the interface list by itself and never keeps an interface alive. GUI thread.
class GamePageNetworkInterfacesModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class SpecialInterface : std::int32_t { All = 0 };
    // The "All" row, or an interface that the caller locks and that may be gone.
    using InterfaceEntry = std::variant<SpecialInterface, std::weak_ptr<NetworkInterface>>;

    static constexpr int connection_name_role = Qt::UserRole + 1;

    GamePageNetworkInterfacesModel(NetworkInterfacesModel* interfaces, QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The row's entry, or null for a row that does not exist.
    [[nodiscard]] const InterfaceEntry* at(int row) const;
    // The row as the route diagram picks its routes by it.
    [[nodiscard]] NetworkInterfaceRow routeRow(int row) const;

private slots:
    void onInterfaceFound(const std::shared_ptr<quorvel::NetworkInterface>& iface);
    void onInterfaceMultiInternetToggled(const std::shared_ptr<quorvel::NetworkInterface>& iface);

private:
    // The row of a live interface with the same id, or -1.
    [[nodiscard]] int findRow(const NetworkInterface& iface) const;
    void removeEntry(int row);
    void removeExpiredEntries();

    std::vector<InterfaceEntry> rows;
};

} // namespace quorvel
