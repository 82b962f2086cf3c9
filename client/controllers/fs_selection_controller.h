#pragma once

#include "client/app/controller_context.h"

#include <QJsonArray>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quorvel {

class App;
class FsListModel;
class NetworkMap;

// The game page's manual choice of a final server: the servers the app may use, narrowed by
// continent and search text for the views, and their estimated pings, which a worker thread of
// its own works out once per loaded list so the GUI thread never waits for the routing library.
// GUI thread only, except the pings pass.
class FsSelectionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* servers READ servers CONSTANT)
    Q_PROPERTY(QString selectedContinent READ selectedContinent WRITE setSelectedContinent RESET
                   resetSelectedContinent NOTIFY selectedContinentChanged)
    Q_PROPERTY(QString serversFilter READ serversFilter WRITE setServersFilter RESET resetServersFilter NOTIFY
                   serversFilterChanged)
    Q_PROPERTY(QJsonArray continents READ continents NOTIFY continentsChanged)

public:
    // The list the views show: the source rows of one continent (0: all) whose name holds the
    // search text, ignoring case.
    class ServersFilterModel : public QSortFilterProxyModel {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;

        [[nodiscard]] std::uint8_t continentFilter() const noexcept { return continent_filter; }
        [[nodiscard]] const QString& textFilter() const noexcept { return text_filter; }
        void setContinentFilter(std::uint8_t continent);
        void setTextFilter(const QString& text);

    protected:
        [[nodiscard]] bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

    private:
        std::uint8_t continent_filter = 0;
        QString text_filter;
    };

    // Reaches the running application.
    explicit FsSelectionController(QObject* parent = nullptr);
    explicit FsSelectionController(ControllerContext context, QObject* parent = nullptr);
    ~FsSelectionController() override;

    FsSelectionController(const FsSelectionController&) = delete;
    FsSelectionController& operator=(const FsSelectionController&) = delete;

    [[nodiscard]] QObject* servers() const noexcept { return proxy; }
    [[nodiscard]] QString selectedContinent() const;
    [[nodiscard]] QString serversFilter() const { return proxy->textFilter(); }
    [[nodiscard]] QJsonArray continents() const { return continents_; }

    // Rebuilds the list from the servers of `ids` the network map knows and starts estimating
    // their pings. False, changing nothing, without an app or a network map.
    bool loadServers(App* app, const std::vector<libquorvel::FinalServerID>& ids);
    // Empties the list and the search text; the continent filter stays.
    void reset();
    [[nodiscard]] bool isContinentAvailable(const QString& code) const;
    // The current list; null while none is loaded.
    [[nodiscard]] FsListModel* listModel() const noexcept { return list_model; }

    // The index of a continent bit in the continent table; an unknown bit is logged and counts as
    // the first continent.
    [[nodiscard]] static std::size_t continentIndex(std::uint8_t continent);

    // A fixed list for designing the views without a login.
    Q_INVOKABLE void loadMockedData();

signals:
    void selectedContinentChanged(QString value);
    void serversFilterChanged(QString value);
    void continentsChanged(QJsonArray value);

public slots:
    void setSelectedContinent(const QString& val);
    void resetSelectedContinent();
    void setServersFilter(const QString& val);
    void resetServersFilter();

private:
    using PingResult = std::unordered_map<libquorvel::FinalServerID, std::int32_t>;

    void updatePingsLoop(App* app, const std::vector<libquorvel::FinalServerID>& ids,
                         const std::shared_ptr<const NetworkMap>& map, std::uint64_t pass);
    void startPingsLoop(App* app, const std::vector<libquorvel::FinalServerID>& ids,
                        std::shared_ptr<const NetworkMap> map);
    void stopPingsLoop();
    void applyPings(const PingResult& pings, std::uint64_t pass);
    void updateContinents();
    void setListModel(FsListModel* model);

    ControllerContext context;
    QJsonArray continents_;
    std::array<bool, 6> continent_present{};
    ServersFilterModel* proxy;
    FsListModel* list_model = nullptr;
    std::atomic<bool> looping{false};
    std::thread pings_thread;
    // GUI thread only: a delivery from any pass but the latest is stale, even when a new pass has
    // set the loop flag again before the old delivery's turn came.
    std::uint64_t pass_count = 0;
};

} // namespace quorvel
