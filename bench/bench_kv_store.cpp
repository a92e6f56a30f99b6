// Key-value store costs on a real file: cached reads (the money labels read every
// 0.2 s) and committed writes (every money change).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/kv_store.h"

namespace {

namespace fs = std::filesystem;

// Times reads and writes of a SQLite key-value store on a real file. Each benchmark owns a store
// in its own temporary folder, which goes away with the object, so no run sees another's keys. The
// store pointer is null when opening failed, so each benchmark checks it first and skips with the
// kept error text.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "kvbench-XXXXXX").string();
    // mkdtemp writes the created name over the X's in place, so pattern is the real folder only on
    // success.
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    std::string error;
    store_ = platform::SqliteKeyValueStore::Open((folder_ / "prefs.db").string(), &error);
    if (store_ == nullptr) error_ = error;
  }
  ~TempStore() {
    // Closes the store before its folder is deleted; members would otherwise be destroyed only
    // after this body.
    store_.reset();
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  platform::SqliteKeyValueStore* get() { return store_.get(); }
  const std::string& error() const { return error_; }

 private:
  fs::path folder_;
  std::unique_ptr<platform::SqliteKeyValueStore> store_;
  std::string error_;
};

void BM_GetIntCached(benchmark::State& state) {
  TempStore temp;
  if (temp.get() == nullptr) return state.SkipWithError(temp.error().c_str());
  for (int i = 0; i < 43; ++i) temp.get()->SetInt("Key" + std::to_string(i), i);
  // Built once outside the loop, so its construction is not timed.
  const std::string key = "Key17";
  for (auto _ : state) benchmark::DoNotOptimize(temp.get()->GetInt(key));
}
BENCHMARK(BM_GetIntCached);

void BM_GetStringCached(benchmark::State& state) {
  TempStore temp;
  if (temp.get() == nullptr) return state.SkipWithError(temp.error().c_str());
  // The largest int64 as text, 19 digits, the longest a non-negative 64-bit amount can be.
  temp.get()->SetString("Money", "9223372036854775807");
  for (auto _ : state) benchmark::DoNotOptimize(temp.get()->GetString("Money"));
}
BENCHMARK(BM_GetStringCached);

void BM_SetIntCommitted(benchmark::State& state) {
  TempStore temp;
  if (temp.get() == nullptr) return state.SkipWithError(temp.error().c_str());
  int32_t value = 0;
  for (auto _ : state) {
    // Incrementing first makes every write differ from the stored value; a failed write ends the
    // benchmark with an error.
    if (!temp.get()->SetInt("CashMoney", ++value)) return state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SetIntCommitted)->Unit(benchmark::kMicrosecond);

void BM_SetStringCommitted(benchmark::State& state) {
  TempStore temp;
  if (temp.get() == nullptr) return state.SkipWithError(temp.error().c_str());
  int64_t money = 1'000'000'000'000;
  for (auto _ : state) {
    // The first write is 1000000000001; the number's conversion to text is part of the measured
    // time.
    if (!temp.get()->SetString("Money", std::to_string(++money))) return state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SetStringCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
