#include "platform/helper_client/helper_machine_settings.h"

#include "platform/route_table.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

class HelperInterfaceMetrics final : public InterfaceMetrics {
public:
    explicit HelperInterfaceMetrics(std::shared_ptr<MachineSettingsHelper> helper)
        : helper(std::move(helper)) {}

    std::optional<std::unordered_map<unsigned, std::uint32_t>> read(std::string& error) override {
        return direct->read(error);
    }

    bool set(AddressFamily family, unsigned interface_index, std::uint32_t metric,
             std::string& error) override {
        // What already holds the metric needs no helper: a stored order applied again at each
        // discovery starts none.
        std::vector<DefaultRoute> routes;
        if (dump_default_routes(family, routes) == 0 &&
            std::ranges::none_of(routes, [&](const DefaultRoute& route) {
                return route.interface_index == interface_index && route.metric != metric;
            })) {
            return true;
        }
        const auto answer = helper->ask(HelperMessage::machine_metric, [&](HelperWriter& writer) {
            writer.u8(family == AddressFamily::ipv6 ? 6 : 4).u32(interface_index).u32(metric);
        });
        if (answer.error != 0) {
            error = answer.text;
            return false;
        }
        return true;
    }

private:
    const std::shared_ptr<MachineSettingsHelper> helper;
    const std::shared_ptr<InterfaceMetrics> direct = make_system_interface_metrics();
};

class HelperEeeSwitch final : public EeeSwitch {
public:
    HelperEeeSwitch(std::shared_ptr<MachineSettingsHelper> helper, std::shared_ptr<EeeSwitch> direct)
        : helper(std::move(helper))
        , direct(std::move(direct)) {}

    std::error_code read(const std::string& interface, EeeState& state) override {
        return direct->read(interface, state);
    }

    std::error_code write(const std::string& interface, bool enabled) override {
        // The helper would take a name it cannot read as a malformed request, end the conversation
        // and with it every change that stands.
        if (!is_helper_device_name(interface)) {
            return std::make_error_code(std::errc::no_such_device);
        }
        // An adapter without the feature, or already as asked while nothing of ours stands, needs no
        // helper: switching every adapter starts none for those.
        EeeState state;
        if (const auto failed = direct->read(interface, state)) {
            return failed;
        }
        if (!state.supported) {
            return std::make_error_code(std::errc::operation_not_supported);
        }
        if (state.enabled == enabled && !helper->running()) {
            return {};
        }
        const auto answer = helper->ask(HelperMessage::machine_eee, [&](HelperWriter& writer) {
            writer.text(interface).u8(enabled ? 1 : 0);
        });
        return {answer.error, std::system_category()};
    }

    std::string write_refusal() const override { return helper->refusal(); }

private:
    const std::shared_ptr<MachineSettingsHelper> helper;
    const std::shared_ptr<EeeSwitch> direct;
};

} // namespace

MachineSettingsHelper::MachineSettingsHelper(Starter start, std::chrono::milliseconds answer_limit)
    : start(start ? std::move(start) : Starter([] { return start_capture_helper(); }))
    , answer_limit(answer_limit) {
}

MachineSettingsHelper::~MachineSettingsHelper() {
    const std::lock_guard lock(mutex);
    end_helper();
}

bool MachineSettingsHelper::running() const {
    const std::lock_guard lock(mutex);
    return helper.has_value();
}

void MachineSettingsHelper::end_helper() noexcept {
    if (helper) {
        // The helper restores what still stands and ends; close waits for it.
        helper->close();
        helper.reset();
    }
}

std::optional<MachineSettingsHelper::Answer> MachineSettingsHelper::start_helper() {
    auto started = start();
    if (auto* why = std::get_if<std::string>(&started)) {
        return Answer{EPERM, *why};
    }
    helper.emplace(std::move(std::get<CaptureHelperProcess>(started)));
    bool timed_out = false;
    const auto answer = greet_capture_helper(helper->socket(), ++tags, answer_limit, &timed_out);
    if (answer && answer->type == HelperMessage::reply) {
        return std::nullopt;
    }
    const bool said = answer && answer->type == HelperMessage::refused;
    end_helper();
    if (timed_out) {
        return Answer{ETIMEDOUT, helper_silence_text(answer_limit)};
    }
    return Answer{
        EPERM, said
                   ? filled(QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program: %1"),
                            {helper_refusal_text(answer)})
                   : std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program"))};
}

MachineSettingsHelper::Answer MachineSettingsHelper::ask(HelperMessage type,
                                                         const std::function<void(HelperWriter&)>& fill) {
    const std::lock_guard lock(mutex);
    if (!helper) {
        if (auto failed = start_helper()) {
            return std::move(*failed);
        }
    }
    HelperWriter writer(type, ++tags);
    if (fill) {
        fill(writer);
    }
    bool timed_out = false;
    const auto answer = exchange_helper_message(helper->socket(), writer.finish(), answer_limit, &timed_out);
    if (timed_out) {
        // A late answer would be taken for the next request's: the conversation ends here.
        end_helper();
        return {ETIMEDOUT, helper_silence_text(answer_limit)};
    }
    if (!answer || answer->type != HelperMessage::reply) {
        const bool said = answer && answer->type == HelperMessage::refused;
        end_helper();
        return {
            EIO,
            said
                ? filled(QUORVEL_TRANSLATABLE("platform", "the capture helper ended the conversation: %1"),
                         {helper_refusal_text(answer)})
                : std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper ended the conversation"))};
    }
    HelperReader reader(answer->payload);
    Answer read{int(reader.u32()), reader.text()};
    const bool holds = reader.flag();
    if (!reader.done()) {
        end_helper();
        return {EPROTO, QUORVEL_TRANSLATABLE("platform", "the capture helper's answer does not read")};
    }
    if (!holds) {
        end_helper();
    }
    return read;
}

std::string MachineSettingsHelper::refusal() {
    const std::lock_guard lock(refusal_mutex);
    if (!known_refusal) {
        const auto answer = ask(HelperMessage::machine_probe);
        known_refusal = answer.error == 0 ? std::string() : answer.text;
    }
    return *known_refusal;
}

std::shared_ptr<InterfaceMetrics>
make_helper_interface_metrics(std::shared_ptr<MachineSettingsHelper> helper) {
    return std::make_shared<HelperInterfaceMetrics>(helper ? std::move(helper)
                                                           : std::make_shared<MachineSettingsHelper>());
}

std::unique_ptr<EeeSwitch> make_helper_eee_switch(std::shared_ptr<MachineSettingsHelper> helper,
                                                  std::shared_ptr<EeeSwitch> reader) {
    return std::make_unique<HelperEeeSwitch>(helper ? std::move(helper)
                                                    : std::make_shared<MachineSettingsHelper>(),
                                             reader ? std::move(reader) : make_ethtool_eee_switch());
}

} // namespace platform
