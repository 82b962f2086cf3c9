#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>

// The stand-in game as a real process of the capture end-to-end runs, and what its output says.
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

} // namespace client_test
