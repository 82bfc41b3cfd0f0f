/*
 * Gives each store test its own game state and files, and a ready-made large record to store. The
 * clock handed to Save reads a field of the fixture, so a test moves time by assigning to it. A
 * directory passed in is used as it is and outlives the fixture, while the scratch one is removed
 * with it. The log recorder is separate and catches only what is logged after its construction.
 */
#pragma once
// A fresh Globals and Save over a scratch data directory, with a fixed clock and a log recorder.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "state/game_record.h"
#include "state/globals.h"
#include "state/save.h"
#include "test_util.h"

namespace store_test {

// Records every log line at warning level or above while it lives.
class LogRecorder {
public:
    // The sink holds a pointer to this object, so the recorder must stay in place until its
    // destructor removes the sink.
    LogRecorder() {
        handle_ = eng::add_log_sink([this](eng::LogLevel level, std::string_view text) {
            // Errors go to a list of their own and do not raise warnings.size(), which tests
            // compare with exact counts. The text is a view, so it is copied into a string.
            if (level == eng::LogLevel::warning) warnings.emplace_back(text);
            if (level == eng::LogLevel::error) errors.emplace_back(text);
        });
    }
    ~LogRecorder() { eng::remove_log_sink(handle_); }
    std::vector<std::string> warnings, errors;

private:
    int handle_;
};

// Adding the time of day to sys_days, which is midnight UTC, keeps the result independent of the
// machine's time zone.
inline std::chrono::system_clock::time_point utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// The order of the members matters. Save is built from globals and data_dir, and data_dir may come
// from scratch, so those must come first; on destruction Save goes before the directory is
// deleted. The clock captures this, so a fixture must not be copied or moved.
struct StoreFixture {
    explicit StoreFixture(std::filesystem::path dir = {})
        : data_dir(dir.empty() ? scratch.path() : dir), save(globals, data_dir, [this] { return now; }) {
        save.save_name = "save_data";
    }
    ScratchDir scratch;
    std::filesystem::path data_dir;
    std::chrono::system_clock::time_point now = utc(2026, 3, 7, 14, 5, 9);
    orvane::Globals globals;
    orvane::Save save;
};

// The record of a finished game: every category reached, a long inventory, quests done.
inline eng::Value completed_game_record() {
    eng::Value r = orvane::fresh_game_record();
    r["power"] = 873.4166666666;
    r["max_power"] = 2600;
    r["research_level"] = 4;
    r["upgrade_level"] = 9;
    r["reputation"] = 4820;
    r["energy_regen_rate"] = 4;
    r["base_energy_increase"] = 60;
    r["output_increase"] = 2;
    r["improved_rough_to_fine_conversion"] = true;
    r["tutorial_done"] = true;
    // Both references reach into the containers held by r, so what is added below lands in the
    // record itself.
    eng::ValueMap& items = *r.get("item_list").map();
    eng::ValueList& found = *r.get("item_discovered").list();
    const char cats[] = {'m', 'b', 'r', 'c'};
    for (char c : cats) {
        for (int tier = 1; tier <= 5; ++tier) {
            for (char letter = 'a'; letter <= 'h'; ++letter) {
                const std::string code = std::string(1, c) + std::to_string(tier) + letter;
                // Four categories, five tiers and eight letters make 160 codes. Amounts run from 0
                // * 3 + 1 = 1 for m1a to 7 * 3 + 5 = 26 for c5h, so none is zero.
                items.set(code,
                          eng::Value::map_of({{"item_code", code}, {"amount", (letter - 'a') * 3 + tier}}));
                found.push_back(code);
            }
        }
    }
    for (const char* s : {"rough", "coarse", "1:1", "fine", "veryfine"})
        r.get("misc_discovered").list()->push_back(s);
    // Makes 41 quests, each both completed and listed as active. The integer division gives level
    // 1 for q0 to q10, 2 up to q21, 3 up to q32 and 4 for the rest.
    for (int q = 0; q <= 40; ++q) {
        const std::string key = "q" + std::to_string(q);
        r.get("completed_quests").list()->push_back(key);
        r.get("active_quests")
            .map()
            ->set(key,
                  eng::Value::map_of({{"title", "Quest " + key},
                                      {"desc", "Bring the listed items to the posting board in the hallway."},
                                      {"required", eng::Value::map_of({{"m2a", 2}, {"b3c", 1}})},
                                      {"reward", 120},
                                      {"level", q / 11 + 1}}));
    }
    return r;
}

}  // namespace store_test
