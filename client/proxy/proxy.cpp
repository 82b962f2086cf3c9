#include "client/proxy/proxy.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/flow_reply_sink.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "platform/firewall.h"

#include <QCoreApplication>

#include <exception>
#include <string>
#include <utility>

namespace quorvel {

Proxy::Proxy(QObject* parent, CaptureEngineFactory capture_engine_factory,
             LocalServerFactory local_server_factory)
    : QObject(parent)
    , capture_engine_factory(capture_engine_factory ? std::move(capture_engine_factory)
                                                    : default_capture_engine_factory())
    , local_server_factory(local_server_factory ? std::move(local_server_factory)
                                                : default_local_server_factory()) {
}

Proxy::~Proxy() {
    stop_for_destruction();
    winpkf_thread.reset();
    local_server.reset();
}

CaptureEngineFactory Proxy::default_capture_engine_factory() {
    return [](DivertDriver mode,
              std::shared_ptr<ProtocolControlBlocks> table) -> std::shared_ptr<CaptureEngine> {
        return std::make_shared<WinpkFilterThread>(static_cast<int>(mode), std::move(table));
    };
}

LocalServerFactory Proxy::default_local_server_factory() {
    return [](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> table) {
        return std::make_shared<LocalServer>(mode, std::move(table));
    };
}

void Proxy::add_firewall_rules() {
    try {
        const std::string line =
            platform::add_firewall_rule(QCoreApplication::applicationName().toStdString(),
                                        QCoreApplication::applicationFilePath().toStdString());
        if (logging_enabled()) {
            log_info(line);
        }
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error(std::string("[Proxy] Cannot re-create the firewall rules of the local server: ") +
                      error.what());
        }
    }
}

bool Proxy::start(DivertDriver mode) {
    log_debug("Proxy start");
    add_firewall_rules();

    const auto table = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<FlowReplySink> flow_replies;
    winpkf_thread = capture_engine_factory(mode, table);

    // The engine reports from its own threads; these connections bring the reports here.
    connect(winpkf_thread.get(), &CaptureEngine::generic_error_occurred, this,
            &Proxy::generic_error_occurred);
    connect(winpkf_thread.get(), &CaptureEngine::specific_error_occurred, this,
            &Proxy::specific_error_occurred);
    connect(winpkf_thread.get(), &CaptureEngine::stopped, this, [this] {
        if (!destructing) {
            emit stopped();
        }
    });

    try {
        local_server = local_server_factory(mode, table);
        // The flow filter's UDP replies go back into the game's socket through the engine's
        // driver (a factory may have given the server a sink of its own).
        if (mode == DivertDriver::flow_filter && !local_server->udp_reply_sink) {
            flow_replies = std::make_shared<FlowReplySink>();
            local_server->udp_reply_sink = flow_replies;
        }
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error(std::string("Cannot create local server: ") + error.what());
        }
        return false;
    }

    // A listener that cannot be bound, or a handler nobody installed, must not reach the event
    // loop as an exception: it ends this start like any other refusal.
    try {
        emit local_server_is_about_to_start(local_server);
        const LocalServerPorts ports = local_server->start();
        winpkf_thread->set_local_tcp_ports(ports.tcp_ipv4_port, ports.tcp_ipv6_port);
        winpkf_thread->set_local_udp_port(ports.udp_port);
        emit winpkf_thread_is_about_to_start(winpkf_thread);
        if (winpkf_thread->start()) {
            if (flow_replies) {
                flow_replies->attach(winpkf_thread->flow_driver_in_use());
            }
            return true;
        }
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error(std::string("Cannot start local server: ") + error.what());
        }
    }
    stop();
    return false;
}

void Proxy::stop() {
    // Looked at before the flag, so that a stop before the start does not disarm the stop of the
    // run that follows.
    if (!local_server || stop_called.exchange(true)) {
        return;
    }
    if (logging_enabled()) {
        log_debug((log_format("Proxy stop called (destruct=%1%)") % (destructing ? 1 : 0)).str());
    }
    local_server->stop();
    winpkf_thread->stop(destructing);
}

void Proxy::stop_for_destruction() {
    destructing = true;
    stop();
}

} // namespace quorvel

#include "moc_proxy.cpp"
