// How scripted play reaches the game's record: load_save writes a save file, expect_state and state
// read the record in memory, expect_save reads the save file on disk ({"game_data": ..., "time": ...}).
#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/data/serialize.h"
#include "engine/testing/script_runner.h"
#include "shell/game_app.h"

namespace orvane {

namespace {

nlohmann::ordered_json as_json(const eng::Value& v) {
    auto text = eng::to_json(v);
    if (!text) return nullptr;
    return nlohmann::ordered_json::parse(*text, nullptr, false);
}

}  // namespace

void Game::install_script_verbs() {
    eng::GameRecord record;
    record.write_save = [this](const nlohmann::ordered_json& json, std::string* error) {
        std::string why;
        auto value = eng::from_json(json.dump(), &why);
        if (!value || !value->is_map()) {
            if (error) *error = why.empty() ? "the save is not a JSON object" : why;
            return false;
        }
        eng::Value saved = *value;
        // A bare record stands for a save holding it.
        if (!saved.get("game_data").is_map())
            saved = eng::Value::map_of({{"game_data", saved}, {"time", save.timestamp()}});
        if (save._game_save(save.save_name, saved)) return true;
        if (error) *error = "the save file could not be written";
        return false;
    };
    record.state = [this] { return as_json(globals.game_data); };
    record.read_save = [this](std::string* error) -> std::optional<nlohmann::ordered_json> {
        if (!save.exists()) {
            if (error) *error = "there is no save file";
            return std::nullopt;
        }
        const eng::Value held = save._game_load(save.save_name);
        if (held.is_null()) {
            if (error) *error = "the save file cannot be decoded";
            return std::nullopt;
        }
        return as_json(held);
    };
    app.script_verbs().set_game_record(std::move(record));
}

}  // namespace orvane
