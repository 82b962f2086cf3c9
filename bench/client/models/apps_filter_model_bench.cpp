#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "bench/client/bench_application.h"
#include "bench/smoke.h"
#include "client/apps/apps_data.h"
#include "client/login/initial_data.h"
#include "client/models/apps_filter_model.h"
#include "client/models/apps_model.h"
#include "client/storage/apps_registry.h"
#include "tests/client/apps/app_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// A tenth of them in a smoke run: loading the model is most of its time under the sanitizers.
const int app_count = bench_smoke::smoke_or(500, 5000);

// A login's worth of apps with names of mixed case and first letters, loaded into the model.
struct LoadedApps {
    LoadedApps() {
        client_bench::ensure_application();
        quorvel::InitialData data;
        quorvel::AppsData factory;
        for (int k = 0; k < app_count; ++k) {
            const auto id = static_cast<std::uint32_t>(k + 1);
            auto definition = apps_test::definition(id);
            const QChar first(static_cast<char16_t>((k % 2 == 0 ? u'A' : u'a') + k % 26));
            definition.name = first + QStringLiteral("pp %1 Strike").arg(k);
            definition.tags = QStringLiteral("shooter,fps,%1").arg(k % 7);
            data.apps.append(definition);
            factory.entries.emplace(id, quorvel::AppsData::Entry{});
        }
        registry = std::make_unique<quorvel::AppsRegistry>(nullptr, nullptr, nullptr);
        registry->load(factory, data, {});
        model.loadApps(registry.get());
    }

    std::unique_ptr<quorvel::AppsRegistry> registry;
    quorvel::AppsModel model;
};

// Goal: under 20 ms for one change of the search text over 5,000 apps, typed by the user into
// the games library's search box.
void AppsFilterSearchChange(benchmark::State& state) {
    LoadedApps apps;
    quorvel::AppsFilterModel proxy(&apps.model);
    const QString texts[] = {QStringLiteral("pp 1"), QStringLiteral("fps,3"), QString()};
    std::size_t next = 0;
    for (auto _ : state) {
        proxy.setFilter(texts[next]);
        next = (next + 1) % std::size(texts);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(AppsFilterSearchChange)->Unit(benchmark::kMillisecond);

// Goal: under 10 ms for the letter index over 5,000 names.
void AppsLetterIndex(benchmark::State& state) {
    LoadedApps apps;
    quorvel::AppsFilterModel proxy(&apps.model);
    for (auto _ : state) {
        proxy.updateAlphabeticalIndexes();
        benchmark::DoNotOptimize(proxy.getAlphabeticalIndex(QChar('B')));
    }
}
BENCHMARK(AppsLetterIndex)->Unit(benchmark::kMillisecond);

} // namespace
