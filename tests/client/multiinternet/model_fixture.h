#pragma once

#include "client/multiinternet/network_interfaces_model.h"
#include "client/services/ip_info.h"
#include "client/storage/disk_storage.h"
#include "platform/fakes/fake_network_interface_list.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/multiinternet/fake_multi_internet_host.h"
#include "tests/client/multiinternet/fake_reachability.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace multiinternet_test {

// A public-IP lookup that answers when the test says so.
class FakeLookup : public quorvel::IpInfo {
public:
    FakeLookup(QObject* parent, QHostAddress local_) : IpInfo(parent), local(std::move(local_)) {}
    void answer(const QString& ip, const QString& isp) {
        result.ip = ip;
        result.isp = isp;
        emit connected();
        emit finished(true);
    }
    const QHostAddress local;
};

// The interfaces model on fakes: its timers on a virtual clock, its lookups answered by the test,
// its settings in a database of its own and its hand-overs kept by a fake network map.
struct ModelFixture {
    using Adjustment = std::function<void(quorvel::NetworkInterfacesModel::Environment&)>;
    // `base`: the interface list the fake answers from; `adjust` changes the environment last.
    explicit ModelFixture(std::vector<quorvel::NetworkInterfacesModel::ProbeTarget> targets = {},
                          std::shared_ptr<platform::NetworkInterfaceList> base = nullptr,
                          const Adjustment& adjust = {})
        : list(std::make_shared<platform::FakeNetworkInterfaceList>(std::move(base))) {
        QString error;
        opened = dir.isValid() && storage.open(QDir(dir.path()), error);
        host->settings = &storage;
        quorvel::NetworkInterfacesModel::Environment environment;
        environment.host = host;
        environment.interfaceList = list;
        environment.reachability = reachability;
        environment.probeTargets = std::move(targets);
        environment.timers = clock.factory();
        environment.probeHost = QStringLiteral("127.0.0.1");
        environment.probePort = 1;
        environment.lookup = [this](QObject* parent, const QHostAddress& local) -> quorvel::IpInfo* {
            auto* lookup = new FakeLookup(parent, local);
            lookups.emplace_back(lookup);
            return lookup;
        };
        if (adjust) {
            adjust(environment);
        }
        model = std::make_unique<quorvel::NetworkInterfacesModel>(std::move(environment), nullptr);
    }

    // The running lookups bound to this address.
    [[nodiscard]] std::vector<FakeLookup*> lookupsOf(const QString& address) const {
        std::vector<FakeLookup*> found;
        for (const auto& lookup : lookups) {
            if (lookup && lookup->local == QHostAddress(address)) {
                found.push_back(lookup.data());
            }
        }
        return found;
    }
    // Answers every running lookup of these addresses, "198.51.100.<n>" and "ISP-<n>" with n its
    // place in the list plus one.
    void answer(const QStringList& addresses) {
        for (int n = 0; n < addresses.size(); ++n) {
            for (FakeLookup* lookup : lookupsOf(addresses[n])) {
                lookup->answer(QStringLiteral("198.51.100.%1").arg(n + 1),
                               QStringLiteral("ISP-%1").arg(n + 1));
            }
        }
    }
    // Runs the discovery window out.
    void finishWindow() { clock.advanceTo(clock.now() + std::chrono::milliseconds(5000)); }

    [[nodiscard]] QString storedSelection() const { return storage.replication.mac_addrs.get().toString(); }
    [[nodiscard]] std::size_t handOvers() const { return host->map.lists().size(); }
    [[nodiscard]] std::vector<int> lastHandOverIds() const {
        std::vector<int> ids;
        const auto lists = host->map.lists();
        if (!lists.empty()) {
            for (const auto& entry : lists.back()) {
                ids.push_back(entry.id.value);
            }
        }
        return ids;
    }
    [[nodiscard]] std::size_t loggedPrefix(const std::string& prefix) const {
        const auto lines = log->lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& line) { return line.second.rfind(prefix, 0) == 0; }));
    }
    [[nodiscard]] std::size_t logged(const std::string& text) const {
        const auto lines = log->lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.second == text; }));
    }

    std::shared_ptr<client_test::CapturedLog> log = shared_log();
    QTemporaryDir dir;
    quorvel::DiskStorage storage;
    bool opened = false;
    std::shared_ptr<FakeMultiInternetHost> host = std::make_shared<FakeMultiInternetHost>();
    std::shared_ptr<platform::FakeNetworkInterfaceList> list;
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    client_test::VirtualClock clock;
    std::vector<QPointer<FakeLookup>> lookups;
    std::unique_ptr<quorvel::NetworkInterfacesModel> model;

private:
    // The process has one log; each fixture starts it empty.
    static std::shared_ptr<client_test::CapturedLog> shared_log() {
        static const std::shared_ptr<client_test::CapturedLog> capture = client_test::CapturedLog::install();
        capture->clear();
        return capture;
    }
};

} // namespace multiinternet_test
