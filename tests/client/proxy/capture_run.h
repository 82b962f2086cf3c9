#pragma once

#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/winpk_filter_thread.h"
#include "testing/capture_network.h"
#include "tests/client/proxy/relayed_test_game.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// What the capture end-to-end runs share: the stand-in game as a real process and what its output
// says, the engine's environment and the destination's contacts.
namespace client_test {

struct GameRun {
    int exit_code = -1;
    QString output;
};

// A game whose connection stalls fails by itself (its socket waits are bounded), so this limit
// only stops one that keeps going: it is wide, as under ASan on a loaded machine a 4 MB exchange
// moves steadily at about a hundred kilobytes a second and takes most of a minute.
inline constexpr int game_limit_ms = 180000;

inline GameRun run_game(const char* program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(QString::fromUtf8(program));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    GameRun run;
    if (!process.waitForFinished(game_limit_ms)) {
        process.kill();
        process.waitForFinished();
        run.output = QStringLiteral("no end within %1 s: ").arg(game_limit_ms / 1000) +
                     QString::fromUtf8(process.readAll());
        return run;
    }
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The port of the game's first socket, from its "local ADDRESS PORT" line; 0 without one.
inline std::uint16_t local_port(const QString& output) {
    static const QRegularExpression line(QStringLiteral("^local (\\S+) (\\d+)$"),
                                         QRegularExpression::MultilineOption);
    const auto match = line.match(output);
    return match.hasMatch() ? static_cast<std::uint16_t>(match.captured(2).toUInt()) : 0;
}

// "ADDRESS PORT" of the first connection's peer as the game's socket reported it; empty without.
inline QString peer_seen(const QString& output) {
    static const QRegularExpression line(QStringLiteral("^peer (\\S+ \\d+)$"),
                                         QRegularExpression::MultilineOption);
    const auto match = line.match(output);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The destination's contacts of one service ("tcp", "transfer", "udp", "dns") since the last clear.
inline std::vector<testing_support::PeerContact> contacts_of(const testing_support::CaptureNetwork& network,
                                                             const char* service) {
    std::vector<testing_support::PeerContact> found;
    for (const auto& contact : network.contacts()) {
        if (contact.service == service) {
            found.push_back(contact);
        }
    }
    return found;
}

// The engine's environment for the runs' apps, on the library session's client base; the final
// servers carry IPv6 and errors go to the test's output.
inline quorvel::WinpkFilterThread::Environment
capture_engine_environment(std::shared_ptr<quorvel::ClientBase> client_base, quorvel::TrafficShaper& shaper,
                           std::vector<quorvel::App*> apps) {
    quorvel::WinpkFilterThread::Environment environment;
    environment.client_base = std::move(client_base);
    environment.traffic_shaper = &shaper;
    environment.has_apps_registry = true;
    environment.apps = std::move(apps);
    environment.ipv6_capable_final_servers = {1, 2};
    environment.show_error = [](const QString& title, const QString& text) {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
    };
    return environment;
}

// Handlers that let the local server run without the application's connection list.
inline void install_quiet_handlers(const std::shared_ptr<quorvel::LocalServer>& server) {
    proxy_test::ignore_connection_events(*server);
}

} // namespace client_test
