// Save store speed on a completed game: the atomic, synced write of a changed record (budget 5 ms
// median; the median and 99th percentile of single writes are reported) and its read (budget 2 ms),
// plus the encode and decode steps alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/globals.h"
#include "state/save.h"
#include "engine/core/log.h"
#include "engine/data/serialize.h"

namespace {

eng::Value load_json(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto v = eng::from_json(text);
    return v ? *v : eng::Value::new_map();
}

// A finished game's record: every catalogue item owned and discovered, every quest opened and
// completed with its full record, every setting used, both end conditions met.
eng::Value completed_record(orvane::Globals& g) {
    g.reset_data();
    g.set_research_level(4);
    g.set_upgrade_level(9);
    g.set_max_power(2600);
    g.set_power(1873.4166666666667);
    g.set_reputation(5120);
    g.set_energy_regen_rate(4);
    g.set_base_energy_increase(60);
    g.set_output_increase(2);
    g.set_improved_rough_to_fine_conversion(true);
    g.set_tutorial_done(true);
    const eng::Value items = load_json(ORVANE_SOURCE_ASSETS "/data/items.json");
    eng::ValueList& found = *g.item_discovered().list();
    found.clear();
    int n = 0;
    for (const auto& [code, rec] : *items.map()) {
        if (code.empty()) continue;
        g.item_list()[code] = eng::Value::map_of({{"item_code", code}, {"amount", 1 + (n++ % 17)}});
        found.push_back(code);
    }
    const eng::Value quests = load_json(ORVANE_SOURCE_ASSETS "/data/quests.json");
    for (const auto& [key, rec] : *quests.map()) {
        if (key == "01") continue;
        eng::Value q = rec.deep_copy();
        // Quest texts are written elsewhere; give each the length of a real one.
        q["title"] = "Request for the " + key + " study";
        q["desc"] = std::string(320, 'd');
        g.active_quests()[key] = q;
        g.completed_quests().list()->push_back(key);
    }
    for (const char* s : {"rough", "coarse", "1:1", "fine", "veryfine"})
        g.misc_discovered().list()->push_back(s);
    return g.game_data;
}

struct Store {
    Store() : dir(make_dir()), globals(ORVANE_SOURCE_ASSETS), save(globals, dir) {
        eng::set_log_print_level(eng::LogLevel::error);
        save.save_name = "save_data";
        completed_record(globals);
        save.update_save();
    }
    ~Store() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static std::filesystem::path make_dir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        return ::mkdtemp(tmpl.data());
    }
    std::filesystem::path dir;
    orvane::Globals globals;
    orvane::Save save;
};

Store& store() {
    static Store s;
    return s;
}

// Each write saves a changed record (the power moves on, as in play), so every one is the full
// atomic, synced replacement and none takes the path that leaves an unchanged file alone. Reports the
// median and the 99th percentile of the single writes.
void BM_save_write_completed_game(benchmark::State& state) {
    Store& s = store();
    std::vector<double> ms;
    double power = 1873.4166666666667;
    for (auto _ : state) {
        power += 0.25;
        s.globals.set_power(power);
        const auto t = std::chrono::steady_clock::now();
        const bool ok = s.save.update_save();
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000);
        if (!ok) state.SkipWithError("save failed");
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(s.save.get_save_path()));
}
BENCHMARK(BM_save_write_completed_game)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_save_read_completed_game(benchmark::State& state) {
    Store& s = store();
    for (auto _ : state) {
        if (!s.save.continue_save()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_save_read_completed_game)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_encode_completed_game(benchmark::State& state) {
    Store& s = store();
    const eng::Value record =
        eng::Value::map_of({{"game_data", s.globals.game_data}, {"time", s.save.timestamp()}});
    for (auto _ : state) benchmark::DoNotOptimize(eng::to_cbor(record));
}
BENCHMARK(BM_encode_completed_game)->Unit(benchmark::kMicrosecond);

void BM_decode_completed_game(benchmark::State& state) {
    Store& s = store();
    const auto bytes = *eng::to_cbor(eng::Value::map_of({{"game_data", s.globals.game_data}, {"time", "X"}}));
    for (auto _ : state) benchmark::DoNotOptimize(orvane::Save::record_from_bytes(bytes));
}
BENCHMARK(BM_decode_completed_game)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
