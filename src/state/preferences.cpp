#include "state/preferences.h"

#include <string>

#include "engine/core/log.h"
#include "state/save.h"

namespace orvane {

void Preferences::load() {
    const eng::Value record = save_._game_load(TITLE);
    kept_ = eng::Value::new_map();
    vsync_ = true;
    if (!record.is_map()) {
        if (save_.exists(TITLE)) {
            // Kept aside before anything replaces it: it may be a later version's, or the player's
            // own edit gone wrong.
            const UnreadableSave kept = save_.keep_unreadable(TITLE);
            eng::log_warning("preferences: " + save_.record_path(TITLE).string() +
                             " does not read as a record; fresh preferences are used" +
                             (kept.copied ? " (a copy is kept at " + kept.copy.string() + ")"
                                          : " and the file is left as it is: " + kept.reason));
        } else {
            eng::log_info("preferences: no preferences file yet; fresh preferences are used");
        }
    } else {
        kept_ = record.deep_copy();
        const eng::Value version = record.get("version");
        if (!version.is_int() || version.as_int() < 1)
            eng::log_warning(
                "preferences: \"version\" is not a version number; reading the options as version " +
                std::to_string(VERSION));
        else if (version.as_int() > VERSION)
            eng::log_info("preferences: written by a later version (" + std::to_string(version.as_int()) +
                          "); the options this one knows are read, the others kept");
        const eng::Value vsync = record.get("vsync");
        if (vsync.is_bool())
            vsync_ = vsync.as_bool();
        else if (!vsync.is_null())
            eng::log_warning("preferences: \"vsync\" is not true or false; using true");
    }
    if (apply_vsync) apply_vsync(vsync_);
}

eng::Value Preferences::record() const {
    eng::Value out = kept_.deep_copy();
    // The version this game writes, unless a later one wrote the file: its other keys are still
    // there, in its layout.
    const eng::Value stored = kept_.get("version");
    out["version"] = stored.is_int() && stored.as_int() > VERSION ? stored.as_int() : VERSION;
    out["vsync"] = vsync_;
    return out;
}

bool Preferences::save() {
    return save_._game_save(TITLE, record());
}

void Preferences::reset() {
    set_vsync(true);
}

void Preferences::set_bindings(const eng::Value& bindings) {
    if (!bindings.is_map() || bindings.map()->empty())
        kept_.map()->erase(BINDINGS);
    else
        kept_[BINDINGS] = bindings.deep_copy();
}

void Preferences::set_vsync(bool on) {
    vsync_ = on;
    if (apply_vsync) apply_vsync(on);
}

}  // namespace orvane
