/*
 * Ties the game state's record to the save slot behind one keeper: callers change the record
 * through the returned reference, then save_record writes it out.
 */
#include "state/saved_record.h"

#include "state/globals.h"
#include "state/save.h"

namespace orvane {

SavedRecord::SavedRecord(Globals& globals, Save& save) : state_(globals.game_state()), save_(save) {}

eng::Value& SavedRecord::record() {
    return state_.game_data;
}

void SavedRecord::save_record() {
    save_.update_save();
}

void SavedRecord::add_record_replaced_listener(std::function<void()> listener) {
    state_.add_record_replaced_listener(std::move(listener));
}

}  // namespace orvane
