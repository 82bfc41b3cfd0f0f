#pragma once
// SavedRecord: the running game's record keeper for GameData: the record of Globals, written to the save
// slot of Save. The rules raise the levels; saving after a raise is this piece's step.
#include <functional>

#include "rules/game_data.h"

namespace orvane {

class GameState;
class Globals;
class Save;

class SavedRecord final : public RecordKeeper {
public:
    // Keeps globals' record (its GameState) and saves it through save; both must outlive it.
    SavedRecord(Globals& globals, Save& save);

    // Globals.game_data, the same slot across replacements.
    eng::Value& record() override;
    // Save::update_save; a failed write is logged and told by Save, and the game goes on.
    void save_record() override;
    // The record's replacement listeners (a new game, a load).
    void add_record_replaced_listener(std::function<void()> listener) override;

private:
    GameState& state_;
    Save& save_;
};

}  // namespace orvane
