#pragma once
// Preferences: the player's options that the settings record does not hold, kept in a file of their
// own (preferences.dat in the data directory, written and read like every record file). The record
// is a map with a "version" key and one key per option, among them "bindings" (the player's keys);
// keys this game does not know (a later version's) are kept and written back as they were.
//
//   Preferences prefs(save);
//   prefs.apply_vsync = [&app](bool on) { app.set_vsync(on); };
//   prefs.load();          // at start, with the settings
//   prefs.set_vsync(false);
//   prefs.save();          // at the settings screen's save points
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/data/value.h"

namespace orvane {

class Save;

class Preferences {
public:
    // Title of the file (preferences.dat).
    static constexpr std::string_view TITLE = "preferences";
    // The record's layout; written as its "version".
    static constexpr int64_t VERSION = 1;

    explicit Preferences(Save& save) : save_(save) {}

    // Applies vsync to the window (set by the game; tests record it). Called by load(), set_vsync()
    // and reset().
    std::function<void(bool on)> apply_vsync;

    // Reads the file. A missing file, one that does not read as a map (kept aside first, as the save
    // store keeps any unreadable record file) or an option of the wrong type gives the fresh values,
    // each with a log line. Applies what was read.
    void load();
    // Writes the record atomically; false (logged by the save store) when it could not be written.
    bool save();
    // Back to the fresh values (the settings screen's reset), applied; unknown keys stay.
    void reset();

    // Whether presents wait for the display's refresh (fresh: on).
    bool vsync() const { return vsync_; }
    // Takes and applies the option; written at the next save().
    void set_vsync(bool on);

    // The player's key bindings as stored: action name to a list of key names (the shell reads and
    // checks them); null when the file holds none.
    eng::Value bindings() const { return kept_.get(BINDINGS); }
    // Takes the bindings to write at the next save(); an empty map drops the table, so every action
    // is on its default keys again. reset() leaves them alone: the settings' reset is for options.
    void set_bindings(const eng::Value& bindings);

    // The record as it would be written.
    eng::Value record() const;

private:
    static constexpr std::string_view BINDINGS = "bindings";

    Save& save_;
    eng::Value kept_ = eng::Value::new_map();  // the file's keys, known and unknown, in order
    bool vsync_ = true;
};

}  // namespace orvane
