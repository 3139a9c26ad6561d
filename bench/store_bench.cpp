// The save moment of a stage change: 30 keys in two files committed as one transaction that waits
// for the disk (aim: at most 20 ms), and loading the same keys as a game start does (opening and
// checking the database included). Real time is measured, since the wait for the disk is not
// CPU time.
//   build/bench/bench_store_bench
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/Store.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kKeys = 30;
constexpr int kKeysInDefaultFile = 20;

std::string_view fileOf(int i) { return i < kKeysInDefaultFile ? std::string_view{} : "Resistance"; }
std::string keyOf(int i) { return "key" + std::to_string(i); }

// Ints, floats, strings and lists in turn; the values change with the round.
void writeSaveMoment(eng::Store& store, int round) {
  for (int i = 0; i < kKeys; ++i) {
    switch (i % 4) {
      case 0:
        store.setInt(keyOf(i), round + i, fileOf(i));
        break;
      case 1:
        store.setFloat(keyOf(i), 0.1f * static_cast<float>(round + i), fileOf(i));
        break;
      case 2:
        store.setString(keyOf(i), "Body" + std::to_string(round % 7), fileOf(i));
        break;
      default:
        store.setStringList(keyOf(i), {"Sword", "Axe", "Bow", "Gun" + std::to_string(round)}, fileOf(i));
    }
  }
}

int readSaveMoment(const eng::Store& store) {
  int sum = 0;
  for (int i = 0; i < kKeys; ++i) {
    switch (i % 4) {
      case 0:
        sum += store.getInt(keyOf(i), 0, fileOf(i));
        break;
      case 1:
        sum += static_cast<int>(store.getFloat(keyOf(i), 0, fileOf(i)));
        break;
      case 2:
        sum += static_cast<int>(store.getString(keyOf(i), "", fileOf(i)).size());
        break;
      default:
        sum += static_cast<int>(store.getStringList(keyOf(i), {}, fileOf(i)).size());
    }
  }
  return sum;
}

void BM_SaveMoment(benchmark::State& state) {
  eng::testing::TempDir folder("orbit-store-bench");
  eng::Store store(folder.path());
  if (!store.persistent()) state.SkipWithError("the store could not be opened for writing");
  int round = 0;
  for (auto _ : state) {
    writeSaveMoment(store, ++round);
    store.commit();
  }
  state.counters["keys"] = kKeys;
}
BENCHMARK(BM_SaveMoment)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->DisplayAggregatesOnly();

void BM_LoadAtStart(benchmark::State& state) {
  eng::testing::TempDir folder("orbit-store-bench");
  {
    eng::Store store(folder.path());
    writeSaveMoment(store, 1);
  }
  for (auto _ : state) {
    eng::Store store(folder.path());
    benchmark::DoNotOptimize(readSaveMoment(store));
  }
  state.counters["keys"] = kKeys;
}
BENCHMARK(BM_LoadAtStart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->DisplayAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
