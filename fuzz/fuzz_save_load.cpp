// Record files from untrusted bytes: a save either reads as no save or as a record holding every
// key with its proper type, which the game can use and save again; a settings file always leaves
// settings inside their tables.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "state/game_record.h"
#include "state/globals.h"
#include "state/save.h"

namespace {

// The expected type is taken from the key's fresh value, so there is no second table of types to
// keep in step. `power` is the exception: its fresh value is an int, but a loaded record may hold
// it as a real, so either kind of number passes.
bool well_typed(const eng::Value& r) {
    for (std::string_view key : orvane::GAME_RECORD_KEYS) {
        const eng::Value v = r.get(key);
        const eng::Value fresh = orvane::fresh_record_value(key);
        const bool ok = key == "power" ? v.is_number() : v.type() == fresh.type();
        if (!ok) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the later ones, so a new input is applied over what
    // the previous one left behind.
    static orvane::Globals* globals = [] {
        eng::set_log_print_level(eng::LogLevel::error);
        return new orvane::Globals();
    }();
    const std::span<const uint8_t> bytes(data, size);

    if (auto record = orvane::Save::record_from_bytes(bytes)) {
        if (!record->is_map() || !well_typed(*record)) std::abort();
        globals->replace_data(*record);
        (void)globals->has_completed_all_end_conditions();
        globals->item_list();
        globals->required_items();
        (void)globals->power_real();
        // The state is wrapped as record_from_bytes expects it, under game_data. The time can be
        // any fixed text, because that reader does not look at it.
        auto saved = eng::to_cbor(eng::Value::map_of({{"game_data", globals->game_data}, {"time", "X"}}));
        if (!saved) std::abort();
        auto reread = orvane::Save::record_from_bytes(*saved);
        // A value changed by the encoding, or repaired a second time on reading, would show up
        // here as a difference.
        if (!reread || !(*reread == globals->game_data)) std::abort();
    }

    if (auto settings = eng::from_cbor(bytes)) {
        globals->apply_settings_record(*settings);
        bool listed = false;
        for (double t : orvane::Globals::text_speeds) listed = listed || t == globals->text_speed;
        const int64_t mode = globals->video_settings_data.get("window_mode").as_int(-1);
        // The fallback -1 lies outside 0..2, so falling back to it counts as a failure too.
        const int64_t res = globals->video_settings_data.get("resolution").as_int(-1);
        if (!listed || mode < 0 || mode > 2 || res < 0 || res > 2) std::abort();
        for (std::string_view bus : orvane::Globals::AUDIO_BUSES) {
            const double v = globals->audio_settings_data.get(bus).as_real(-1);
            // Written as a negation so that NaN aborts as well: both comparisons are false for it,
            // and testing v < 0 || v > 1 would let it pass.
            if (!(v >= 0.0 && v <= 1.0)) std::abort();
        }
    }
    return 0;
}
