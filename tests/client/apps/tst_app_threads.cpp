#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_support.h"
#include "client/apps/app.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

using quorvel::App;

namespace {

// Changes the choice the way the routing options do: one whole new value at a time.
class ChoosingApp : public App {
public:
    using App::App;
    using App::publish_fs_choice;
};

// The k-th choice: the four forms in turn, each carrying k wherever its form has a number.
App::FsChoice choice(std::uint32_t k) {
    App::FsChoice result;
    result.region = libquorvel::RegionID(0);
    switch (k % 4) {
    case 0:
        result.static_fs = libquorvel::FinalServerID(static_cast<std::int32_t>(k));
        break;
    case 1:
        result.dynamic = true;
        result.continent = static_cast<libquorvel::Continents>(1u << (k % 6));
        break;
    case 2:
        result.dynamic = true;
        result.region = libquorvel::RegionID(k);
        break;
    default:
        result.dynamic = true;
        result.community_server_id = libquorvel::CommunityServerID(k);
        break;
    }
    return result;
}

// Empty when the snapshot is one of the whole choices, else what is wrong with it.
std::string fault_of(const App::FsChoice& seen) {
    switch (seen.method()) {
    case App::RouteSelectionMethod::static_fs: {
        const auto k = static_cast<std::uint32_t>(seen.static_fs->value);
        return k % 4 == 0 && !seen.dynamic && seen.continent == 0 && seen.region == libquorvel::RegionID(0) &&
                       !seen.community_server_id
                   ? ""
                   : "static choice mixed with another";
    }
    case App::RouteSelectionMethod::dynamic_fs:
        if (seen.static_fs || !seen.region) {
            return "dynamic choice with a static server or no region";
        }
        if (seen.region->value != 0) {
            return seen.region->value % 4 == 2 && seen.continent == 0 ? ""
                                                                      : "region choice mixed with another";
        }
        return seen.continent != 0 ? "" : "dynamic choice without continent or region";
    case App::RouteSelectionMethod::community_server:
        return seen.community_server_id->value % 4 == 3 && !seen.static_fs && seen.continent == 0 &&
                       seen.region == libquorvel::RegionID(0)
                   ? ""
                   : "community-server choice mixed with another";
    case App::RouteSelectionMethod::none:
        break;
    }
    return "no choice after the first was made";
}

} // namespace

class AppThreadsTest : public QObject {
    Q_OBJECT

private slots:
    // The local relay server's I/O thread and the capture threads read the choice while the GUI
    // thread changes it.
    void readersSeeWholeChoices() {
        ChoosingApp app(apps_test::definition(42), nullptr, std::nullopt, App::Services{});
        app.publish_fs_choice(choice(0));

        std::atomic<bool> stop{false};
        std::vector<std::string> faults(3);
        std::vector<std::thread> readers;
        for (auto& fault : faults) {
            readers.emplace_back([&app, &stop, &fault] {
                do {
                    const auto seen = app.fs_choice();
                    if (auto text = fault_of(*seen); !text.empty()) {
                        fault = text;
                        return;
                    }
                    // The single accessors each read one snapshot of their own.
                    const auto [target, is_community_server] = app.community_server_id();
                    if (!is_community_server && target != 42) {
                        fault = "community-server target without a community server";
                        return;
                    }
                    (void)app.static_fs_id();
                    (void)app.is_dynamic_fs_selected();
                    (void)app.dynamic_fs_continent();
                    (void)app.dynamic_fs_region_id();
                } while (!stop.load());
            });
        }
        for (std::uint32_t k = 1; k <= 20'000; ++k) {
            app.publish_fs_choice(choice(k));
        }
        stop.store(true);
        for (auto& reader : readers) {
            reader.join();
        }
        for (const auto& fault : faults) {
            QCOMPARE(fault, std::string());
        }
        QCOMPARE(app.fs_choice()->method(), App::RouteSelectionMethod::static_fs);
        QCOMPARE(app.static_fs_id(), std::optional(libquorvel::FinalServerID(20'000)));
    }
};

QTEST_GUILESS_MAIN(AppThreadsTest)
#include "tst_app_threads.moc"
