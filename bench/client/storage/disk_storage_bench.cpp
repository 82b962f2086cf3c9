#include "client/storage/disk_storage.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One store per benchmark, in a folder of its own.
class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        dir = std::make_unique<QTemporaryDir>();
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        if (!storage->open(QDir(dir->path()), error)) {
            state.SkipWithError(qPrintable(error));
        }
    }
    void TearDown(benchmark::State&) override {
        storage.reset();
        dir.reset();
    }

protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<quorvel::DiskStorage> storage;
};

// Goal: at most 1 us per call; views and the ping task read settings this way all the time.
BENCHMARK_F(StoreFixture, CachedGet)(benchmark::State& state) {
    quorvel::Setting& setting = storage->routes.smart_optimization2;
    setting.set(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(setting.get());
    }
}

BENCHMARK_F(StoreFixture, UncachedGet)(benchmark::State& state) {
    quorvel::Setting& setting = storage->user.jwt_token;
    setting.set(QStringLiteral("header.payload.signature"));
    setting.set_cache_enabled(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(setting.get());
    }
}

// Each set is a committed write, so this is bound by the disk's sync time.
BENCHMARK_F(StoreFixture, Set)(benchmark::State& state) {
    quorvel::Setting& setting = storage->general.window_size;
    int value = 0;
    for (auto _ : state) {
        setting.set(++value);
    }
}

} // namespace
