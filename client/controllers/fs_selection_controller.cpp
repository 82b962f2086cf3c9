/*
 * Fills the list of selectable servers on the GUI thread, then hands a copy of the ids to one
 * worker thread that estimates their pings and posts the whole result back. Loading first runs
 * reset, which joins the previous worker, so at most one pass exists at a time. The atomic looping
 * flag asks the worker to stop between two servers, and together with the pass number it lets
 * applyPings drop a result that belongs to an older list. Views see the rows through the proxy,
 * whose continent filter survives a reload while the search text does not.
 */
#include "client/controllers/fs_selection_controller.h"

#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/login/initial_data.h"
#include "client/models/fs_list_model.h"
#include "client/storage/continent_codes.h"

#include <QDebug>
#include <QJsonObject>
#include <QVariant>

#include <chrono>
#include <exception>
#include <string>
#include <utility>

namespace quorvel {

namespace {

// The position in this table is the index into continent_present and also the order in which
// continents are published. Both arrays must keep the same length, and moving the first entry
// changes which continent an unknown bit falls back to.
constexpr std::array<libquorvel::Continents, 6> continent_bits{
    libquorvel::continent::north_america, libquorvel::continent::south_america,
    libquorvel::continent::europe,        libquorvel::continent::asia,
    libquorvel::continent::africa,        libquorvel::continent::oceania,
};

std::shared_ptr<const FinalServer> mocked_server(std::uint32_t id, const char* name,
                                                 libquorvel::Continents continent) {
    InitialData::FinalServerEntry entry;
    entry.id = id;
    entry.name = QString::fromLatin1(name);
    entry.continent = continent;
    return std::make_shared<const FinalServer>(entry);
}

} // namespace

FsSelectionController::FsSelectionController(QObject* parent)
    : FsSelectionController(application_context(), parent) {
}

FsSelectionController::FsSelectionController(ControllerContext context_, QObject* parent)
    : QObject(parent)
    , context(std::move(context_))
    , proxy(new ServersFilterModel(this)) {
    // A pass holds the login's app and servers: it must not outlive the login.
    if (context.on_logged_out) {
        context.on_logged_out(this, [this] { stopPingsLoop(); });
    }
}

FsSelectionController::~FsSelectionController() {
    // The worker uses this object, and destroying a joinable std::thread ends the program, so the
    // pass is joined before any member goes.
    stopPingsLoop();
}

QString FsSelectionController::selectedContinent() const {
    return QString::fromStdString(continent_code(proxy->continentFilter()));
}

std::size_t FsSelectionController::continentIndex(std::uint8_t continent) {
    for (std::size_t index = 0; index < continent_bits.size(); ++index) {
        if (continent_bits[index] == continent) {
            return index;
        }
    }
    log_error("Invalid continent: " + std::to_string(continent));
    return 0;
}

bool FsSelectionController::loadServers(App* app, const std::vector<libquorvel::FinalServerID>& ids) {
    if (app == nullptr) {
        return false;
    }
    auto map = context.network_map ? context.network_map() : nullptr;
    if (!map) {
        return false;
    }
    // Joins the old worker and clears the loop flag; with the flag still set, startPingsLoop would
    // return without measuring the new list.
    reset();
    std::vector<FsRow> rows;
    rows.reserve(ids.size());
    for (const auto id : ids) {
        auto server = map->find_fs(id);
        // Ids the map lacks get no row, but the ping pass still goes over the full id list.
        if (!server) {
            continue;
        }
        continent_present[continentIndex(server->continent)] = true;
        rows.push_back({std::move(server), 0});
    }
    setListModel(new FsListModel(std::move(rows), this, context.network_map));
    updateContinents();
    if (list_model->rowCount() > 0) {
        startPingsLoop(app, ids, std::move(map));
    }
    return true;
}

void FsSelectionController::reset() {
    // Stopping comes first: with the flag cleared, a result already waiting for the GUI thread is
    // dropped by applyPings.
    stopPingsLoop();
    setListModel(nullptr);
    setServersFilter({});
    continent_present.fill(false);
    if (!continents_.isEmpty()) {
        continents_ = {};
        emit continentsChanged(continents_);
    }
}

void FsSelectionController::setListModel(FsListModel* model) {
    if (list_model != nullptr) {
        // The old model is only scheduled for deletion, so it still exists while the proxy
        // switches to the new one below.
        list_model->deleteLater();
    }
    list_model = model;
    proxy->setSourceModel(model);
}

void FsSelectionController::updateContinents() {
    QJsonArray present;
    // Walks the table, not the rows, so the order is fixed: the mocked rows start with Europe, yet
    // their list is South America (index 1), then Europe (index 2).
    for (std::size_t index = 0; index < continent_bits.size(); ++index) {
        if (continent_present[index]) {
            present.append(QJsonObject{{QStringLiteral("regionCode"),
                                        QString::fromStdString(continent_code(continent_bits[index]))}});
        }
    }
    if (present != continents_) {
        continents_ = present;
        emit continentsChanged(continents_);
    }
}

bool FsSelectionController::isContinentAvailable(const QString& code) const {
    const auto bit = parse_continent_code(code.toStdString());
    // A code that does not parse gives 0 and must be caught here, because continentIndex would map
    // 0 to the first continent and answer for that one.
    return bit != 0 && continent_present[continentIndex(bit)];
}

void FsSelectionController::setSelectedContinent(const QString& val) {
    const auto bit = parse_continent_code(val.toStdString());
    if (bit == 0 && !val.isEmpty()) {
        qDebug().noquote() << QStringLiteral("Bad region code: %1").arg(val);
    }
    // A bad code gives 0, which lifts the continent filter. The signal carries the code read back
    // from the proxy, so it reports the filter in effect and not the text passed in.
    proxy->setContinentFilter(bit);
    emit selectedContinentChanged(selectedContinent());
}

void FsSelectionController::resetSelectedContinent() {
    if (!selectedContinent().isEmpty()) {
        setProperty("selectedContinent", QString());
    }
}

void FsSelectionController::setServersFilter(const QString& val) {
    proxy->setTextFilter(val);
    emit serversFilterChanged(val);
}

void FsSelectionController::resetServersFilter() {
    if (!serversFilter().isEmpty()) {
        setProperty("serversFilter", QString());
    }
}

void FsSelectionController::loadMockedData() {
    reset();
    std::vector<FsRow> rows{
        {mocked_server(1, "Rome 1", libquorvel::continent::europe), 12},
        {mocked_server(2, "Milan 2", libquorvel::continent::europe), 20},
        {mocked_server(3, "SaoPaulo 3", libquorvel::continent::south_america), 57},
    };
    setListModel(new FsListModel(std::move(rows), this, context.network_map));
    continent_present[continentIndex(libquorvel::continent::south_america)] = true;
    continent_present[continentIndex(libquorvel::continent::europe)] = true;
    updateContinents();
}

void FsSelectionController::startPingsLoop(App* app, const std::vector<libquorvel::FinalServerID>& ids,
                                           std::shared_ptr<const NetworkMap> map) {
    if (looping.exchange(true)) {
        return;
    }
    // The number is raised on the GUI thread and passed by value, so the worker never reads
    // pass_count. The assignment below needs a thread object that is not joinable, which the join
    // in stopPingsLoop provides.
    const auto pass = ++pass_count;
    pings_thread =
        std::thread([this, app, ids, map = std::move(map), pass] { updatePingsLoop(app, ids, map, pass); });
}

void FsSelectionController::stopPingsLoop() {
    // The flag stays set after a pass has done its work, so a finished thread is still joined
    // here. The join waits for the estimate in progress; repeated calls return at once.
    if (!looping.exchange(false)) {
        return;
    }
    if (pings_thread.joinable()) {
        pings_thread.join();
    }
}

void FsSelectionController::updatePingsLoop(App* app, const std::vector<libquorvel::FinalServerID>& ids,
                                            const std::shared_ptr<const NetworkMap>& map,
                                            std::uint64_t pass) {
    // An exception must not end the program from a thread of its own.
    try {
        const auto started = std::chrono::steady_clock::now();
        PingResult pings;
        for (const auto id : ids) {
            // A stopped pass leaves without posting, so partial pings are not delivered.
            if (!looping.load()) {
                return;
            }
            if (!context.estimate_fs_ping) {
                continue;
            }
            // A server with no estimate is left out of the result instead of being entered as 0.
            if (const auto ping = context.estimate_fs_ping(*map, *app, id)) {
                pings.emplace(id, *ping);
            }
        }
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        log_debug("Getting FSs pings took " + std::to_string(took.count()) + " ms");
        post_to_gui_thread(this, [this, pings = std::move(pings), pass] { applyPings(pings, pass); });
    } catch (const std::exception& error) {
        log_error(std::string("Final-server pings failed: ") + error.what());
    }
}

void FsSelectionController::applyPings(const PingResult& pings, std::uint64_t pass) {
    if (!looping.load() || pass != pass_count || list_model == nullptr) {
        return;
    }
    list_model->setPings(pings);
    // Lowest ping first: 57, 12, 20 become 12, 20, 57. The final invalidate filters and sorts
    // again with the new values.
    proxy->setSortRole(FsListModel::RawPing);
    proxy->sort(0, Qt::AscendingOrder);
    proxy->invalidate();
}

} // namespace quorvel

#include "moc_fs_selection_controller.cpp"
