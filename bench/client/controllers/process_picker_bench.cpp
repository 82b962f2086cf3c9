#include "bench/client/bench_application.h"
#include "client/controllers/process_picker.h"
#include "client/models/process_picker_model.h"
#include "platform/processes.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int process_count = 500;

// Goal: under 10 ms. A pass of the picker's one-second monitor over a process table of 500
// processes (40 programs, several instances each) that it has seen already: the table's ids are
// read and every process is skipped as seen.
void ProcessPickerRepeatedScan(benchmark::State& state) {
    client_bench::ensure_application();
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    for (int pid = 100; pid < 100 + process_count; ++pid) {
        const auto process = root / std::to_string(pid);
        std::filesystem::create_directories(process);
        std::filesystem::create_symlink("/opt/program-" + std::to_string(pid % 40), process / "exe");
    }
    quorvel::ProcessSource source;
    source.ids = [root](int& error) { return platform::ProcessTable(root).ids(&error); };
    source.image_path = [root](std::uint32_t pid) {
        return QString::fromStdString(platform::ProcessTable(root).executable_path(pid)).toStdU16String();
    };
    source.own_pid = 1;
    quorvel::ProcessPicker picker(source);
    picker.startMonitor();
    for (auto _ : state) {
        picker.scan();
    }
    state.counters["rows"] = double(picker.pickerModel()->rowCount());
    picker.stopMonitor();
}
BENCHMARK(ProcessPickerRepeatedScan)->Unit(benchmark::kMicrosecond);

} // namespace
