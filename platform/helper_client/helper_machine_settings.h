#pragma once

#include "platform/energy_efficient_ethernet.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/interface_metrics.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

// Machine-wide settings as the program changes them: through a capture helper, which holds the
// right to and restores each value it changed once the program is gone, however it ended. The
// helper is started with the first change, kept while a changed value stands, and ended when
// every value is back as it was (or with this object). Reading needs no right and is done here.
namespace platform {

class MachineSettingsHelper {
public:
    using Starter = std::function<std::variant<CaptureHelperProcess, std::string>()>;

    // `start` defaults to start_capture_helper; `answer_limit` is how long a request may wait for
    // the helper's answer.
    explicit MachineSettingsHelper(Starter start = {},
                                   std::chrono::milliseconds answer_limit = helper_answer_limit);
    ~MachineSettingsHelper();
    MachineSettingsHelper(const MachineSettingsHelper&) = delete;
    MachineSettingsHelper& operator=(const MachineSettingsHelper&) = delete;

    struct Answer {
        // 0 when done, else an error number.
        int error = 0;
        std::string text;
    };
    // One request of is_machine_setting_request, its fields written by `fill`. A helper that does
    // not answer within the limit is ended: ETIMEDOUT, helper_silence_text.
    Answer ask(HelperMessage type, const std::function<void(HelperWriter&)>& fill = {});
    // Why machine-wide settings cannot be changed here (a helper this user may not start, or one
    // without the right); empty when they can. Asked of a helper once.
    std::string refusal();
    // Whether a helper runs, holding a changed value.
    [[nodiscard]] bool running() const;

private:
    // Why no helper could be started and greeted; nothing when one runs.
    std::optional<Answer> start_helper();
    void end_helper() noexcept;

    const Starter start;
    const std::chrono::milliseconds answer_limit;
    mutable std::mutex mutex;
    std::optional<CaptureHelperProcess> helper;
    std::uint32_t tags = 0;
    std::mutex refusal_mutex;
    std::optional<std::string> known_refusal;
};

// Reads the metrics here and changes them through `helper`.
[[nodiscard]] std::shared_ptr<InterfaceMetrics>
make_helper_interface_metrics(std::shared_ptr<MachineSettingsHelper> helper = {});

// Reads Energy-Efficient Ethernet here (through `reader`, the drivers' when null) and switches it
// through `helper`.
[[nodiscard]] std::unique_ptr<EeeSwitch>
make_helper_eee_switch(std::shared_ptr<MachineSettingsHelper> helper = {},
                       std::shared_ptr<EeeSwitch> reader = {});

} // namespace platform
