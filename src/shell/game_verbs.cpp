// How scripted play reaches the game's record: load_save writes a save file, expect_state and state
// read the record in memory, expect_save reads the save file on disk ({"game_data": ..., "time": ...}).
#include "engine/app/app.h"
#include "engine/data/serialize.h"
#include "engine/testing/script_runner.h"
#include "shell/game_app.h"

namespace orvane {

void Game::install_script_verbs() {
    eng::GameRecord record;
    record.write_save = [this](const eng::Value& value, std::string* error) {
        if (!value.is_map()) {
            if (error) *error = "the save is not a JSON object";
            return false;
        }
        eng::Value saved = value.deep_copy();
        // A bare record stands for a save holding it.
        if (!saved.get("game_data").is_map())
            saved = eng::Value::map_of({{"game_data", saved}, {"time", save.timestamp()}});
        if (save._game_save(save.save_name, saved)) return true;
        if (error) *error = "the save file could not be written";
        return false;
    };
    record.state = [this] { return globals.game_data; };
    record.read_save = [this](std::string* error) -> std::optional<eng::Value> {
        if (!save.exists()) {
            if (error) *error = "there is no save file";
            return std::nullopt;
        }
        const eng::Value held = save._game_load(save.save_name);
        if (held.is_null()) {
            if (error) *error = "the save file cannot be decoded";
            return std::nullopt;
        }
        return held;
    };
    app.script_verbs().set_game_record(std::move(record));
}

}  // namespace orvane
