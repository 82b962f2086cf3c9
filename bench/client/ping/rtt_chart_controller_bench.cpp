#include "client/ping/rtt_chart_controller.h"

#include <QtCharts/QLineSeries>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

using quorvel::RTT_Sample;
using quorvel::RTT_SamplesGenerator;
using quorvel::RttChartController;
using time_point = RTT_Sample::time_point;
using ticks = RTT_Sample::ticks;

// An hour of a relay socket's series: one RTT every half second.
constexpr int hour_of_samples = 7'200;
constexpr time_point start{ticks(17'000'000'000'000'000)};
constexpr ticks half_second{5'000'000};

// Goal: under 5 ms. What each new sample costs on a chart that shows the last hour: the series is
// read from its oldest sample, thinned and handed to the chart in one call. Moving the window's
// start is the redraw without the queued notification around it.
void RttChartRedrawHourThinned(benchmark::State& state) {
    RTT_SamplesGenerator generator;
    for (int i = 0; i < hour_of_samples; ++i) {
        std::optional<time_point> at = start + i * half_second;
        generator.samples().addSample(std::uint16_t(20 + i % 50), at);
    }
    QLineSeries series;
    RttChartController controller;
    controller.addSeries(&series, &generator);
    controller.setVisibleDatapoints(60);
    const QDateTime window_start = controller.xAxisMin();
    for (auto _ : state) {
        controller.setXAxisMin(window_start);
        benchmark::DoNotOptimize(series.count());
    }
    state.counters["points"] = double(series.count());
}
BENCHMARK(RttChartRedrawHourThinned)->Unit(benchmark::kMicrosecond);

} // namespace
