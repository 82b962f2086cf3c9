#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_batch.h"
#include "client/proxy/winpk_filter.h"
#include "client/proxy/winpk_filter_table.h"
#include "client/proxy/winpk_filter_thread.h"
#include "platform/thread_priority.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace quorvel {

// The read request and the two send queues of one adapter cycle, allocated once per cycle.
struct PacketQueues {
    static constexpr std::size_t slot_count = 10;

    PacketBufferPool buffers{slot_count};
    std::array<platform::IntermediateBuffer*, slot_count> read_buffers{};
    // Frames sent by the stack go on to the network, received ones up to the stack.
    PacketBatch to_adapter{slot_count};
    PacketBatch to_stack{slot_count};

    PacketQueues() {
        for (std::size_t i = 0; i < slot_count; ++i) {
            read_buffers[i] = buffers.buffer(i);
        }
    }
};

namespace {

constexpr std::uint16_t firewall_test_port = 443;

std::uint64_t batch_time_stamp() {
    return std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
}

std::string hex8(std::uint32_t value) {
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08X", value);
    return text.data();
}

} // namespace

void WinpkFilterThread::run_winpktfilter() {
    // Started by the GUI thread, which runs at normal priority: game traffic keeps the raised level.
    (void)platform::set_current_thread_priority(platform::ThreadPriority::time_critical);
    // Gives this thread an event dispatcher, so that what is posted to its objects is delivered
    // when the loop processes events.
    const QEventLoop events;
    std::unique_ptr<WinpkFilter> filter;
    bool entered = false;
    try {
        packet_filter_loop(filter, entered);
    } catch (const std::exception& error) {
        log_error(std::string("[Proxy] Capture thread interrupted: ") + error.what());
    } catch (...) {
        // Anything else would end the process; the stop work must always see the end.
        log_error("[Proxy] Capture thread interrupted: unknown exception");
    }
    capturing.store(false);
    if (entered) {
        log_debug("[Proxy] Leave: capture thread");
    }
    // The adapters go back to normal mode while the driver is still held.
    filter.reset();
    const std::lock_guard lock(capture_mutex);
    if (adapter_list_event.valid() && packet_driver) {
        // A closed descriptor's number may be reused: the driver must not set it any more.
        packet_driver->set_adapter_list_change_event(-1);
    }
    adapter_list_event.close();
    stop_event.close();
    capture_finished = true;
    // Woken under the lock: once it is released the waiter may destroy the engine.
    capture_done.notify_all();
}

void WinpkFilterThread::packet_filter_loop(std::unique_ptr<WinpkFilter>& filter, bool& entered) {
    filter = std::make_unique<WinpkFilter>(environment.packet_driver ? environment.packet_driver() : nullptr);
    const std::shared_ptr<platform::PacketDriver> api = filter->api();
    // A start that fails ends capture for good: the engine stops itself, on a thread of its own
    // since this one is what the stop waits for.
    const auto give_up = [this](const QString& text) {
        emit generic_error_occurred(text);
        stop(false);
    };
    if (!api) {
        give_up(QStringLiteral("WinpkFilter API is not available"));
        return;
    }
    {
        const std::lock_guard lock(capture_mutex);
        packet_driver = api;
    }
    if (!api->is_driver_loaded()) {
        emit specific_error_occurred(ProxyErrorCode::DriverNotLoaded);
        stop(false);
        return;
    }
    log_debug("[Proxy] Driver version: " + hex8(api->version()));
    std::error_code error;
    auto list_event = platform::ManualResetEvent::create(error);
    const int list_event_fd = list_event.fd();
    {
        const std::lock_guard lock(capture_mutex);
        adapter_list_event = std::move(list_event);
    }
    if (list_event_fd < 0 || !api->set_adapter_list_change_event(list_event_fd)) {
        give_up(QStringLiteral("Cannot subscribe to network adapter list changed event"));
        return;
    }
    if (!update_filter_rules()) {
        give_up(QStringLiteral("Cannot update filter rules"));
        return;
    }
    log_debug("[Proxy] Enter: capture thread");
    entered = true;
    auto stop_signal = platform::ManualResetEvent::create(error);
    if (!stop_signal.valid()) {
        throw std::system_error(error, "Cannot create the stop event");
    }
    {
        const std::lock_guard lock(capture_mutex);
        stop_event = std::move(stop_signal);
    }

    while (!stopping.load()) {
        // The old adapters go first, which puts them back into normal mode.
        qDeleteAll(filter->findChildren<WinpkFilterAdapter*>(Qt::FindDirectChildrenOnly));
        const QList<WinpkFilterAdapter*> adapters = filter->adapters();
        if (adapters.isEmpty()) {
            log_error("[Proxy] No adapters found: " + filter->error().toStdString());
            return;
        }
        if (!firewall_job_posted) {
            firewall_job_posted = true;
            post_firewall_detector(adapters);
        }
        PacketQueues queues;
        bool new_cycle = false;
        if (!wait_for_packets(adapters, queues, new_cycle) || !new_cycle) {
            return;
        }
    }
}

bool WinpkFilterThread::wait_for_packets(const QList<WinpkFilterAdapter*>& adapters, PacketQueues& queues,
                                         bool& new_cycle) {
    std::vector<int> events;
    events.reserve(std::size_t(adapters.size()) + 2);
    events.push_back(adapter_list_event.fd());
    events.push_back(stop_event.fd());
    for (const WinpkFilterAdapter* adapter : adapters) {
        events.push_back(adapter->packet_event());
    }
    capturing.store(true);
    while (!stopping.load()) {
        QCoreApplication::processEvents();
        if (dns_override_changed.exchange(false)) {
            log_info("[Proxy] DnsOverride changed, updating rules");
            (void)update_filter_rules();
        }
        const platform::EventWait result = packet_driver->wait_for_events(events);
        switch (result.outcome) {
        case platform::EventWait::Outcome::signalled:
            if (result.index == 0) {
                log_debug("[Proxy] Received notification about network adapters list changing");
                adapter_list_event.reset();
                new_cycle = true;
                return true;
            }
            if (result.index == 1) {
                return false;
            }
            if (result.index - 2 < std::size_t(adapters.size())) {
                drain_adapter(*adapters[qsizetype(result.index - 2)], queues);
            }
            break;
        case platform::EventWait::Outcome::abandoned:
            if (result.index == 0) {
                log_error("[Proxy] Event to detect changing of network adapters list was abandoned");
            } else if (result.index == 1) {
                log_error("[Proxy] Event to detect request to stop was abandoned");
                return false;
            } else if (result.index - 2 < std::size_t(adapters.size())) {
                log_warning("[Proxy] Abandoned event for adapter " +
                            mac_text(adapters[qsizetype(result.index - 2)]->mac()).toStdString());
            }
            break;
        case platform::EventWait::Outcome::failed:
            log_error("Cannot wait for adapter events: error " + std::to_string(result.error));
            report_on_gui_thread(
                QStringLiteral("[winpkf_thread] Cannot wait for adapter events: error %1").arg(result.error));
            stop(false);
            return false;
        }
    }
    return false;
}

void WinpkFilterThread::drain_adapter(const WinpkFilterAdapter& adapter, PacketQueues& queues) {
    platform::reset_event(adapter.packet_event());
    const platform::AdapterHandle handle = adapter.handle();
    queues.to_adapter.set_up(packet_driver, handle, PacketBatch::Destination::adapter);
    queues.to_stack.set_up(packet_driver, handle, PacketBatch::Destination::stack);
    // The wait loop serves this thread's events before every wait; while a burst keeps the loop
    // here, every few batches are enough, not a round of the event loop per batch.
    constexpr unsigned batches_between_events = 8;
    for (unsigned batch = 1; !stopping.load(); ++batch) {
        if (batch % batches_between_events == 0) {
            QCoreApplication::processEvents();
        }
        const std::size_t count = packet_driver->read_packets(handle, queues.read_buffers);
        if (count == 0) {
            return;
        }
        std::optional<std::uint64_t> batch_time;
        if (logging_enabled()) {
            batch_time = batch_time_stamp();
        }
        for (std::size_t i = 0; i < std::min(count, queues.read_buffers.size()); ++i) {
            platform::IntermediateBuffer* buffer = queues.read_buffers[i];
            const bool sent_by_stack = (buffer->device_flags & platform::packet_sent_by_stack) != 0;
            const bool received = (buffer->device_flags & platform::packet_received_from_adapter) != 0;
            bool handled = false;
            IpPacketView packet = IpPacketView::from_ethernet_frame(
                buffer->frame, std::min<std::size_t>(buffer->length, platform::max_frame_length));
            if (packet.is_ip() && (sent_by_stack || received)) {
                const platform::PacketRequest request{handle, buffer};
                try {
                    handled = sent_by_stack ? handle_outbound_packet(*packet_driver, request, packet,
                                                                     batch_time, queues.to_stack)
                                            : handle_inbound_packet(*packet_driver, request, packet);
                } catch (const std::exception& error) {
                    log_error(std::string("[Proxy] Cannot process frame: ") + error.what());
                    handled = false;
                }
            }
            if (!handled) {
                (sent_by_stack ? queues.to_adapter : queues.to_stack).add(buffer);
            }
        }
        // Each batch is re-injected before the next read reuses its buffers.
        const bool to_adapter_sent = queues.to_adapter.send();
        const bool to_stack_sent = queues.to_stack.send();
        if (!to_adapter_sent || !to_stack_sent) {
            log_error(!to_adapter_sent ? "[Proxy] Cannot re-inject packets to adapter"
                                       : "[Proxy] Cannot re-inject packets to MSTCP");
            // Packets that cannot go back are lost: capture ends rather than black-holing traffic.
            stop(false);
            return;
        }
    }
}

void WinpkFilterThread::post_firewall_detector(const QList<WinpkFilterAdapter*>& adapters) {
    std::shared_ptr<WinpkFilterThread> engine = weak_from_this().lock();
    if (!engine) {
        return;
    }
    post_to_gui_thread(this, [engine = std::move(engine), adapters, api = packet_driver] {
        if (!engine->environment.firewall_detector) {
            return;
        }
        FirewallDetector* detector =
            engine->environment.firewall_detector(qFromBigEndian(engine->tcp_port_v4));
        if (detector == nullptr) {
            return;
        }
        engine->firewall_detector = detector;
        engine->capture_firewall_detector.store(detector);
        connect(detector, &FirewallDetector::firewall_detected, engine.get(),
                &WinpkFilterThread::on_firewall_detected);
        detector->start(api, engine->environment.firewall_test_host, firewall_test_port, adapters);
    });
}

void WinpkFilterThread::on_firewall_detected() {
    emit specific_error_occurred(ProxyErrorCode::FirewallBlocked);
}

void WinpkFilterThread::report_on_gui_thread(const QString& text) {
    post_to_gui_thread(this, [show = environment.show_error, text] {
        if (show) {
            show(tr("Error"), text);
        }
    });
}

bool WinpkFilterThread::update_filter_rules() {
    const bool dns_override = dns_override_address.load() != 0;
    log_debug(dns_override ? "[Proxy] Enable DnsOverride rules" : "[Proxy] Disable DnsOverride rules");
    reset_dns_override_tables();
    if (!packet_driver) {
        return false;
    }
    const auto table = packet_filter_table(dns_override, !environment.dont_ignore_192_168);
    if (!packet_driver->set_filter_table(table)) {
        log_error("[Proxy] Cannot set packet filter table");
        return false;
    }
    return true;
}

void WinpkFilterThread::set_dns_override_server(std::uint32_t server) {
    log_debug("[Proxy] DnsOverride changed");
    dns_override_address.store(server);
    dns_override_changed.store(true);
}

} // namespace quorvel
