// The first half of a speed test run: the configuration, the two server lists and the choice of
// the test server by latency.
#include "client/app/log.h"
#include "client/app/reply_size_limit.h"
#include "client/diagnostics/speedtest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

namespace quorvel {

namespace {

// Applies to the configuration and the server lists; latency probes hand -1 to buildRequest
// instead.
constexpr int document_timeout_ms = 5000;
constexpr auto retry_pause = std::chrono::milliseconds(500);
// Counts tries, not retries: failures one and two each schedule another request, and the third
// gives up on that document.
constexpr int attempts = 3;
constexpr int probe_passes = 4;
constexpr std::size_t probes_in_flight = 4;
// Ends a pass early on a long list. If 40 candidates all answer, 4 probes start at once and one
// more follows each of the first 29 answers, so 33 have started when answer 30 closes the pass;
// the last 7 servers are not asked.
constexpr int pass_successes = 30;
// The configuration and the server lists are a few kilobytes; a reply larger than this is no
// document of the service's.
constexpr qint64 document_size_limit = 1024 * 1024;

int http_status(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Stricter than the Qt error alone: a 204 carries no error there but fails here, and a reply
// without any HTTP status reads as 0 and fails too.
bool request_failed(const QNetworkReply* reply) {
    return reply->error() != QNetworkReply::NoError || http_status(reply) != 200;
}

std::string failure_text(const QNetworkReply* reply) {
    return "[" + std::to_string(http_status(reply)) + "]: " + reply->errorString().toStdString();
}

} // namespace

// One timer serves both document phases. What to request is decided from state_ when it fires, not
// when it is started, so a run that has left both phases by then sends nothing.
void Speedtest::retryLater() {
    log_info("Retrying...");
    if (!retryTimer) {
        retryTimer = timerFactory(this, [this] {
            if (state_ == State::FetchConfig) {
                fetchConfig();
            } else if (state_ == State::FetchServers) {
                fetchServers();
            }
        });
    }
    retryTimer->start(retry_pause);
}

void Speedtest::fetchConfig() {
    if (state_ != State::FetchConfig) {
        return;
    }
    if (!is_speedtest_address(endpoints->config)) {
        emit errorOccurred(tr("Could not retrieve the speedtest configuration"));
        return;
    }
    log_info("Fetching configuration...");
    QNetworkReply* reply = network->get(buildRequest(endpoints->config, document_timeout_ms));
    limit_reply_size(reply, document_size_limit);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onConfigReply(reply); });
}

// deleteLater() only queues the deletion for the event loop, so the reply stays readable to the
// end of this method, and the early returns need no cleanup of their own.
void Speedtest::onConfigReply(QNetworkReply* reply) {
    reply->deleteLater();
    if (state_ != State::FetchConfig) {
        return;
    }
    // Asking again would only stream as much again. The error is logged as the run's.
    if (reply_was_too_large(reply)) {
        emit errorOccurred(
            tr("The speedtest configuration is larger than %1 bytes").arg(document_size_limit));
        return;
    }
    if (request_failed(reply)) {
        log_error("Config fetch request failed" + failure_text(reply));
        if (++failedRequests >= attempts) {
            emit errorOccurred(tr("Could not retrieve the speedtest configuration"));
            return;
        }
        retryLater();
        return;
    }
    // The counter is shared with the server lists. Left at 2 after two failed configuration
    // requests, it would make the first failure of a list its last.
    failedRequests = 0;
    std::optional<Config> config = parse_speedtest_config(reply->readAll());
    if (!config) {
        emit errorOccurred(tr("Invalid speedtest configuration"));
        return;
    }
    // Emitted while config is still whole, before the move below. A directly connected slot may
    // change the state, hence the second check before the run goes on.
    emit configRetrieved(*config);
    if (state_ != State::FetchConfig) {
        return;
    }
    outcome->config = std::move(*config);
    log_info("Fetching servers list...");
    // Has to precede the call, since fetchServers() returns at once in any other state.
    setState(State::FetchServers);
    fetchServers();
}

// Requests the list at serverListNumber. Lists are asked one after another: serversListHandled()
// advances the number and calls back here only while it is a valid index, which at() relies on.
void Speedtest::fetchServers() {
    if (state_ != State::FetchServers) {
        return;
    }
    const QString& address = endpoints->servers.at(static_cast<std::size_t>(serverListNumber));
    if (!is_speedtest_address(address)) {
        // Nothing to ask: the list is abandoned as after its last failure.
        serversListHandled();
        return;
    }
    QNetworkReply* reply = network->get(buildRequest(address, document_timeout_ms));
    limit_reply_size(reply, document_size_limit);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onServersReply(reply); });
}

// A failing list does not end the run. Except for a retry, which returns early, each outcome
// reaches serversListHandled(), and the check for having no servers at all waits until the last
// list is done.
void Speedtest::onServersReply(QNetworkReply* reply) {
    reply->deleteLater();
    if (state_ != State::FetchServers) {
        return;
    }
    if (reply_was_too_large(reply)) {
        // Abandoned as after its last failure; the other list may still serve.
        log_error("Servers list #" + std::to_string(serverListNumber) + " is larger than " +
                  std::to_string(document_size_limit) + " bytes");
    } else if (request_failed(reply)) {
        log_error("Servers request #" + std::to_string(serverListNumber) + " failed" + failure_text(reply));
        if (++failedRequests < attempts) {
            retryLater();
            return;
        }
    } else {
        std::vector<Server> servers = parse_speedtest_servers(reply->readAll(), outcome->config);
        if (servers.empty()) {
            log_warning("Reply contains no servers");
        }
        for (Server& server : servers) {
            // The first entry with a given id wins, whether the duplicate comes from the same list
            // or a later one.
            const bool known = std::any_of(outcome->servers.begin(), outcome->servers.end(),
                                           [&server](const Server& other) { return other.id == server.id; });
            if (!known) {
                outcome->servers.push_back(std::move(server));
            }
        }
    }
    serversListHandled();
}

void Speedtest::serversListHandled() {
    failedRequests = 0;
    if (++serverListNumber < static_cast<int>(endpoints->servers.size())) {
        fetchServers();
        return;
    }
    if (outcome->servers.empty()) {
        emit errorOccurred(tr("No test servers could be retrieved"));
        return;
    }
    // Probing follows this order and may stop before the end of the list, so the nearest servers
    // must come first. Equal distances keep the order in which they were retrieved.
    std::stable_sort(outcome->servers.begin(), outcome->servers.end(),
                     [](const Server& a, const Server& b) { return a.distance < b.distance; });
    log_info("Selecting best server based on ping...");
    latencyProbes = std::make_unique<LatencyProbeState>();
    setState(State::FindBestServer);
    probeServers();
}

// Drives the probing: called once to start and again after each handled answer. It tops up the
// probes in flight and returns while the pass has work left; otherwise it closes the pass and
// loops into the next one, or selects the server after the last.
void Speedtest::probeServers() {
    for (;;) {
        if (!latencyProbes || state_ != State::FindBestServer) {
            return;
        }
        LatencyProbeState& probes = *latencyProbes;
        const auto candidates = static_cast<int>(outcome->servers.size());
        // A pass lasts while a candidate is unasked or unanswered and the success quota is open.
        // With 3 candidates it ends once the third probe finishes, failed or not.
        if ((probes.nextIndex < candidates || !probes.inFlight.empty()) &&
            probes.passSuccesses < pass_successes) {
            while (probes.nextIndex < candidates && probes.inFlight.size() < probes_in_flight &&
                   probes.passSuccesses < pass_successes) {
                probeServer(static_cast<std::size_t>(probes.nextIndex));
                ++probes.nextIndex;
            }
            return;
        }
        // Cut off, so that an answer still on its way is never counted in the next pass.
        for (QNetworkReply* reply : std::exchange(probes.inFlight, {})) {
            disconnect(reply, nullptr, this, nullptr);
            // onProbeAnswer(), which otherwise deletes a probe's reply, no longer runs for these.
            reply->deleteLater();
        }
        // Passes 1 to 3 start over from the first candidate; the fourth falls through.
        // totalSuccesses is not reset, so one answer in any pass is enough to go on.
        if (++probes.passes < probe_passes) {
            probes.nextIndex = 0;
            probes.passSuccesses = 0;
            continue;
        }
        // Read before the reset, which destroys the object that probes refers to.
        const bool anyAnswer = probes.totalSuccesses > 0;
        latencyProbes.reset();
        if (!anyAnswer) {
            emit errorOccurred(tr("Test servers did not respond"));
            return;
        }
        selectBestServer();
        return;
    }
}

// The index stays valid for the answer because the servers are not reordered until
// selectBestServer(), after the last pass.
void Speedtest::probeServer(std::size_t index) {
    if (!latencyProbes || state_ != State::FindBestServer) {
        return;
    }
    const Server& server = outcome->servers[index];
    QNetworkReply* reply = network->get(buildRequest(endpoints->latency.arg(server.host), -1));
    const Clock::time_point started = now();
    connect(reply, &QNetworkReply::finished, this,
            [this, index, reply, started] { onProbeAnswer(index, reply, started); });
    latencyProbes->inFlight.push_back(reply);
}

void Speedtest::onProbeAnswer(std::size_t index, QNetworkReply* reply, Clock::time_point started) {
    reply->deleteLater();
    if (!latencyProbes) {
        return;
    }
    std::erase(latencyProbes->inFlight, reply);
    if (state_ != State::FindBestServer) {
        return;
    }
    Server& server = outcome->servers[index];
    if (request_failed(reply)) {
        log_warning("Requesting server \"" + server.host.toStdString() + "\" latency failed" +
                    failure_text(reply));
    } else {
        // A latency of 0 stands for a server that never answered, so an answer within the
        // millisecond (a near server, or a loaded machine that ran the whole request before this
        // thread took the start time) counts as 1 ms.
        const auto rtt = std::max(
            1,
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now() - started).count()));
        // Jitter samples are differences between successive answers of one server, across passes.
        // Answers of 20, 26 and 23 ms give samples 6 and 3 and a latency of 20, the lowest. A
        // failed probe leaves previousRtt alone, so the next answer is compared with the last
        // successful one.
        if (server.previousRtt != 0) {
            server.jitterSamples.push_back(std::abs(rtt - server.previousRtt));
        }
        if (server.latency == 0 || rtt < server.latency) {
            server.latency = rtt;
        }
        server.previousRtt = rtt;
        ++latencyProbes->passSuccesses;
        ++latencyProbes->totalSuccesses;
    }
    // Needed after a failure as well: the freed place must be refilled, or the pass closed if this
    // was its last probe.
    probeServers();
}

// front() relies on the list not being empty, which serversListHandled() has checked before any
// probing.
void Speedtest::selectBestServer() {
    sort_by_latency(outcome->servers);
    outcome->server = outcome->servers.front();
    const Server& server = outcome->server;
    if (server.latency == 0) {
        emit errorOccurred(tr("Test servers did not respond"));
        return;
    }
    if (!server.jitterSamples.empty()) {
        // The mean of the samples: 6 and 3 give 4.5, which the log line below cuts to 4. A server
        // with a single answer has no samples and leaves serverJitter as it was.
        const int sum = std::accumulate(server.jitterSamples.begin(), server.jitterSamples.end(), 0);
        outcome->serverJitter = static_cast<float>(sum) / static_cast<float>(server.jitterSamples.size());
    }
    log_info("Selected server: " + server.toShortText().toStdString() +
             " - jitter: " + std::to_string(static_cast<int>(outcome->serverJitter)) + " ms");
    emit bestServerFound(server);
    if (state_ != State::FindBestServer) {
        return;
    }
    startTransferPhases();
}

} // namespace quorvel
