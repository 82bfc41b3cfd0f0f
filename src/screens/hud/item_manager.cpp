// The ledger half of the inventory component and the starter grant.
#include "screens/hud/item_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "rules/game_data.h"
#include "rules/inventory_ledger.h"
#include "rules/item_data.h"
#include "shell/screen_context.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

void ItemManager::add_item(std::string_view key, int64_t amount) {
    // The orvane:: prefix picks the free function; a bare add_item would find this member instead.
    // With no map in item_list the call does nothing.
    if (eng::ValueMap* m = item_list.map()) orvane::add_item(*m, key, amount);
}

int64_t ItemManager::get_amounts() const {
    const eng::ValueMap* m = item_list.map();
    return m ? orvane::get_amounts(*m) : 0;
}

bool ItemManager::item_list_has(std::string_view category) const {
    const eng::ValueMap* m = item_list.map();
    return m && orvane::item_list_has(*m, context_.item_data, category);
}

std::vector<std::string> ItemManager::append_items(std::string_view category) const {
    return orvane::append_items(context_.item_data, category);
}

std::optional<eng::Value> ItemManager::get_item_info(std::string_view key) const {
    const eng::ValueMap* m = item_list.map();
    if (!m) return std::nullopt;
    return orvane::get_item_info(*m, context_.item_data, key);
}

void ItemManager::check_item_list() {
    start(grant_missing_categories());
}

eng::Task ItemManager::grant_missing_categories() {
    // Read once before the loop, so a level gained during the waits counts only at the next
    // check_item_list.
    const int64_t level = context_.globals.research_level();
    for (const std::string& category : categories_kept_stocked(level)) {
        // Tested when reached: a category stocked meanwhile (by a reward) gets nothing.
        if (item_list_has(category)) continue;
        const std::vector<std::string> candidates = append_items(category);
        // A category without rough codes is passed over with no wait, and pick is not handed an
        // empty list.
        if (candidates.empty()) continue;
        add_item(context_.random.pick(candidates), 1);
        context_.globals.notify_alt(std::string(GameData::NEW_ITEM_TITLE),
                                    std::string(GameData::NEW_ITEM_TEXT));
        update_grid();
        // Saved per grant, not after the loop: the task can end with the screen during a wait, and
        // the items given so far must be kept.
        context_.save.update_save();
        // Only a grant is followed by the wait. With three categories missing, items arrive at
        // about 0, 1 and 2 seconds.
        co_await eng::wait(1.0);
    }
}

}  // namespace orvane
