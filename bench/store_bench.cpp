// Save store speed on a completed game: the atomic, synced write of a changed record (budget 5 ms
// median; the median and 99th percentile of single writes are reported) and its read (budget 2 ms),
// plus the encode and decode steps alone. Beside each of our writes, in turn, the same bytes go through
// the bare system calls of the same atomic replace and through a bare write and fdatasync of one file:
// the disk's floor, so that our share can be told from the disk's on a busy machine.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "state/globals.h"
#include "state/save.h"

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
    Store() : dir(make_dir()), save(globals, dir) {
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

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The disk's floor for an atomic replace of `bytes`: the system calls our write makes, bare (a new
// file written and synced, renamed over the record, the folder synced). Milliseconds; -1 on failure.
double floor_atomic_replace(const std::filesystem::path& dir, const std::vector<uint8_t>& bytes) {
    std::string tmpl = (dir / ".floor.tmp-XXXXXX").string();
    const std::string target = (dir / "floor.dat").string();
    const auto t = std::chrono::steady_clock::now();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fdatasync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmpl.c_str(), target.c_str()) == 0;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
    if (dfd >= 0) ::close(dfd);
    const double ms = ms_since(t);
    if (!ok) ::unlink(tmpl.c_str());
    return ok ? ms : -1;
}

// The floor of any synced write: the bytes written over one file in place and fdatasync'd. Not safe
// against a crash; only the disk's own cost of making a write durable.
double floor_sync_in_place(const std::filesystem::path& dir, const std::vector<uint8_t>& bytes) {
    const std::string target = (dir / "floor_in_place.dat").string();
    const auto t = std::chrono::steady_clock::now();
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    bool ok = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    ok = ::fdatasync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok ? ms_since(t) : -1;
}

double median_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double p99_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

// Each write saves a changed record (the power moves on, as in play), so every one is the full
// atomic, synced replacement and none takes the path that leaves an unchanged file alone. Reports the
// median and the 99th percentile of the single writes, the same of the disk's floors taken in turn
// with them, and the median of the ratios of each write to the floor taken just after it.
void BM_save_write_completed_game(benchmark::State& state) {
    Store& s = store();
    std::vector<double> ms, floor_ms, in_place_ms, ratios;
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
        // The same bytes as the record just written (its size is what the disk sees).
        const std::vector<uint8_t> bytes(std::filesystem::file_size(s.save.get_save_path()), 0x5a);
        const double f = floor_atomic_replace(s.dir, bytes);
        const double g = floor_sync_in_place(s.dir, bytes);
        if (f <= 0 || g <= 0) {
            state.SkipWithError("the floor's write failed");
            continue;
        }
        floor_ms.push_back(f);
        in_place_ms.push_back(g);
        ratios.push_back(secs * 1000 / f);
    }
    state.counters["median_ms"] = median_of(ms);
    state.counters["p99_ms"] = p99_of(ms);
    state.counters["floor_median_ms"] = median_of(floor_ms);
    state.counters["floor_p99_ms"] = p99_of(floor_ms);
    state.counters["in_place_median_ms"] = median_of(in_place_ms);
    state.counters["to_floor"] = median_of(ratios);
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
