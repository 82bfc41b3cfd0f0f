#pragma once
// The content tables the rules read: the item catalogue, the quests and the upgrade requests, as the
// content loader (state/content.*) reads and checks them at start. Plain records; the rules never see
// the files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/value.h"

namespace orvane {

// An amount per code or per reward name, in file order.
using AmountList = std::vector<std::pair<std::string, int64_t>>;

// One catalogue record. `type` is empty for the placeholder record "".
struct ItemRecord {
    std::string code;
    std::string title;
    std::string desc;
    std::string category;
    std::string category2;  // only "m6g" carries one; no rule reads it
    std::string type;
    std::string img;
    std::string icon;
    int category_index = -1;  // index into ItemData::categories, -1 for the placeholder
    int tier_index = -1;      // index into ItemData::settings, -1 for the placeholder
};

// One quest of the hallway board.
struct QuestRecord {
    std::string key;
    // The research level that puts the quest on offer; 0 for the placeholder "01", which none does.
    int level = 0;
    std::string title;
    std::string desc;
    AmountList items;
    AmountList rewards;
};

// One upgrade request of the research team; `field` is its dialogue arc.
struct UpgradeRecord {
    std::string field;
    std::string key;
    std::string title;
    std::vector<std::string> content;
    std::string info;
    AmountList required;
};

// The checked tables, as the content loader hands them to the rules.
struct Catalogue {
    // The catalogue in catalogue order, the placeholder first.
    std::vector<ItemRecord> items;
    // The quests in file order, the placeholder "01" first.
    std::vector<QuestRecord> quests;
    // The upgrade requests ordered by the level at which each is asked (u0 first).
    std::vector<UpgradeRecord> upgrades;
    // The upgrade table in dialogue-script form (field -> key -> node); copy it before changing it.
    eng::Value upgrades_script;
};

// A content fault: which file, which entry in it, and what is wrong.
struct ContentError {
    std::string file;
    std::string entry;
    std::string message;
    // One line for the log and the player: "items.json, entry \"m1a\": ...".
    std::string text() const;
};

}  // namespace orvane
