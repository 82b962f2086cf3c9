pragma Singleton
import QtQml
import ScriptedSamples 1.0

// The server monitor: the monitored servers, each a scripted sample series whose answers and
// losses a test plays (`answer`, `lose`, `failToResolve`), the on/off switch, the chosen cloud
// endpoint and the log. The cloud regions point at loopback addresses.
FakeObject {
    id: fake

    property bool enabled: false
    property string awsEndpoint: ""
    // The settings' own default.
    readonly property string internetHost: "one.one.one.one"
    readonly property var regionEndpoints: ["127.0.0.10", "127.0.0.11", "127.0.0.12", "127.0.0.13", "127.0.0.14",
        "127.0.0.15", "127.0.0.16", "127.0.0.17", "127.0.0.18", "127.0.0.19"]
    property var servers: []
    property var log: []
    // Stamps the lines; a test may fix it.
    property string clockText: "19/12/2026  15:00:00"

    signal logMessage(var line)

    property Component serverComponent: Component {
        ScriptedSamplesGenerator {
            id: server

            property string host
            property string pingMethod: "ICMP"
            property bool custom: false
            property bool running: false
            property var replies: []
            property var jitters: []
            property int avgPing: 0
            property int minPing: 0
            property int maxPing: 0
            property int lostPackets: 0
            property real packetLossPerc: 0
            property int minJitter: 0
            property int avgJitter: 0
            property int maxJitter: 0
            property int spikes: 0
            property ScriptedSamplesGenerator jitterSource: ScriptedSamplesGenerator {}
            property ScriptedSamplesGenerator packetLossSource: ScriptedSamplesGenerator {}

            signal rttMeasured(int rtt)
            signal unreacheable

            function start() {
                running = true
                clear()
                jitterSource.clear()
                packetLossSource.clear()
                replies = []
                jitters = []
                avgPing = minPing = maxPing = lostPackets = minJitter = avgJitter = maxJitter = spikes = 0
                packetLossPerc = 0
            }
            function stop() {
                running = false
            }
            function updateLossRate() {
                packetLossPerc = lostPackets * 100 / (lostPackets + replies.length)
            }
            // One reply of `rtt` ms taken at `when` (milliseconds since the epoch; now without one).
            function answer(rtt, when) {
                const time = when === undefined ? Date.now() : when
                replies.push(rtt)
                avgPing = Math.floor(replies.reduce((sum, value) => sum + value, 0) / replies.length)
                minPing = Math.min(...replies)
                maxPing = Math.max(...replies)
                if (replies.length > 1) {
                    let differences = 0
                    for (let i = 1; i < replies.length; ++i)
                        differences += Math.abs(replies[i] - replies[i - 1])
                    const jitter = Math.floor(differences / (replies.length - 1))
                    jitters.push(jitter)
                    minJitter = Math.min(...jitters)
                    maxJitter = Math.max(...jitters)
                    avgJitter = Math.floor(jitters.reduce((sum, value) => sum + value, 0) / jitters.length)
                    jitterSource.push(time, jitter)
                }
                push(time, rtt)
                updateLossRate()
                rttMeasured(rtt)
            }
            // A probe without an answer; the third one in a row after a start finds the host
            // unreachable.
            function lose(when) {
                const time = when === undefined ? Date.now() : when
                push(time, 0)
                packetLossSource.push(time, 0)
                if (lostPackets === 2 && replies.length === 0)
                    unreacheable()
                lostPackets += 1
                updateLossRate()
            }
            function failToResolve() {
                fake.writeLog("Cannot resolve " + host + ": Host not found", host)
                unreacheable()
            }
        }
    }

    onEnabledChanged: {
        writeLog(enabled ? "Monitoring started" : "Monitoring stopped", "")
        for (const server of servers) {
            if (enabled)
                server.start()
            else
                server.stop()
        }
    }

    function reset() {
        enabled = false
        calls = []
        journal = null
        awsEndpoint = ""
        for (const server of servers)
            server.destroy()
        servers = []
        log = []
    }

    function writeLog(message, server) {
        const line = {
            "time": clockText,
            "server": server,
            "message": message
        }
        logMessage(line)
        log = log.concat([line])
    }

    function serverOf(host) {
        return servers.find(server => server.host === host)
    }

    function getServers() {
        record("getServers", arguments)
        return servers.slice()
    }

    function addServer(host, pingMethod, isCustom) {
        record("addServer", arguments)
        const known = serverOf(host)
        if (known)
            return known
        const server = serverComponent.createObject(fake, {
                                                        "host": host,
                                                        "pingMethod": pingMethod,
                                                        "custom": isCustom
                                                    })
        servers = servers.concat([server])
        if (enabled)
            server.start()
        return server
    }

    function removeServer(host) {
        record("removeServer", arguments)
        const server = serverOf(host)
        if (!server)
            return false
        server.stop()
        servers = servers.filter(candidate => candidate !== server)
        server.destroy()
        return true
    }

    function changeServerHost(host, newHost) {
        record("changeServerHost", arguments)
        const server = serverOf(host)
        if (host === newHost || !server || serverOf(newHost))
            return false
        server.host = newHost
        if (server.running)
            server.start()
        return true
    }
}
