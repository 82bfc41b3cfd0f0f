#include "state/saved_record.h"

#include "state/globals.h"
#include "state/save.h"

namespace orvane {

eng::Value& SavedRecord::record() {
    return globals_.game_data;
}

void SavedRecord::save_record() {
    save_.update_save();
}

void SavedRecord::add_record_replaced_listener(std::function<void()> listener) {
    globals_.add_record_replaced_listener(std::move(listener));
}

}  // namespace orvane
