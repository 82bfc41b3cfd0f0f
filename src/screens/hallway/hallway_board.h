#pragma once
// The quest board's rules, without a window: which quests each research level opens, how opened
// quests are stored in the record, the order of the board's list, how a description is marked up for
// the viewer, and how a submitted item settles a quest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"
#include "state/content.h"

namespace orvane {

class GameData;

namespace hallway {

// The quest keys a research level opens (each quest names its level), in table order; none at a level
// that names no quest.
std::vector<std::string> quests_dict(int64_t research_level, const GameData& game_data);

// Adds to active_quests, in the level's order, a copy of every quest of that level that it lacks (the
// copy carries its own `key`). Keys already there keep their record and place. Returns the keys added.
std::vector<std::string> offer_quests(eng::ValueMap& active_quests, int64_t research_level,
                                      const GameData& game_data);

// Whether the key is listed in completed_quests.
bool is_completed(const eng::ValueList& completed_quests, std::string_view key);

// The board's list: the keys of active_quests that the catalogue knows, open quests first, then the
// done ones, each group in the order opened.
std::vector<std::string> list_order(const eng::ValueMap& active_quests,
                                    const eng::ValueList& completed_quests, const GameData& game_data);

// True when every key of all_quests is in completed_quests (other entries there do not matter).
bool all_quests_done(const eng::ValueList& completed_quests, const std::vector<std::string>& all_quests);

// The text a list entry shows: the catalogue title, followed by " [DONE]" for a done quest.
std::string entry_title(std::string_view title, bool done);

// A description as the viewer shows it: requesters in the facility green, anomaly designations in red.
std::string format_desc(std::string desc);

// The question asked before an item is handed in.
std::string submit_question(std::string_view item_title);

// What handing in one item does to a quest.
struct Settlement {
    bool correct = false;    // the item is one the quest asks for: the quest is completed
    int64_t take = 1;        // units taken from the inventory
    int64_t reputation = 0;  // reputation gained
};

// Settles a submission of item_code, of which the inventory holds `held`, to a quest. A required code
// pays the full reward when the required amount is held (taking that amount) and half of it, rounded
// down, for a single unit otherwise; any other item is destroyed, one unit, for nothing.
Settlement settle(const QuestRecord& quest, std::string_view item_code, int64_t held);

}  // namespace hallway
}  // namespace orvane
