#pragma once
// GameData: the quests, the upgrade requests, and the two ladders of progress: the research level, raised
// by reputation thresholds and paid with a reward item, and the machine's upgrade level with its effects.
// It keeps no progress of its own; everything lives in the game state record.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"
#include "rules/catalogue.h"
#include "rules/record.h"

namespace orvane {

class ItemData;

// Where GameData finds the game state record: the game state keeps it, saves it and replaces it whole.
class RecordKeeper {
public:
    // The record (a map), read and written in place.
    virtual eng::Value& record() = 0;
    // Writes the record to the save file.
    virtual void save_record() = 0;
    // Calls listener after every replacement of the record whole (a new game, a load).
    virtual void add_record_replaced_listener(std::function<void()> listener) = 0;

protected:
    ~RecordKeeper() = default;
};

// What GameData needs from the shell for its delayed notifications.
struct GameDataHooks {
    // Runs fn after delay_seconds of game time, in a wait owned by a service so it survives a change of
    // screen. Waits falling due together run in the order they were scheduled. Unset: fn runs at once.
    std::function<void(double delay_seconds, std::function<void()> fn)> schedule;
    // Shows a pop-up notification on the current screen. Unset: the notification is only logged.
    std::function<void(const std::string& title, const std::string& text)> notify;
};

class GameData {
public:
    static constexpr int64_t MAX_RESEARCH_LEVEL = RESEARCH_LEVEL_RANGE.max;
    static constexpr int64_t MAX_UPGRADE_LEVEL = UPGRADE_LEVEL_RANGE.max;

    static constexpr std::string_view NEW_ITEM_TITLE = "New Item!";
    static constexpr std::string_view NEW_ITEM_TEXT = "You have received a new item in your Inventory.";
    static constexpr std::string_view RESEARCH_TITLE = "Research Level Increased!";
    static constexpr std::string_view RESEARCH_TEXT_CATEGORY = "You have unlocked a new category of items!";
    static constexpr std::string_view RESEARCH_TEXT_TASKS = "You have unlocked new tasks in the hallway!";

    // Reputation that raises a research level to the next, or 0 when that level has no threshold.
    static int64_t threshold(int64_t research_level);
    // The reward item granted on reaching a research level, or "" when that level grants none.
    static std::string_view reward(int64_t research_level);

    // Copies its tables from the checked catalogue; reads, writes and saves the record through keeper,
    // which must outlive it.
    GameData(RecordKeeper& keeper, ItemData& item_data, const Catalogue& catalogue, GameDataHooks hooks = {});
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // ---- research level ----

    // The record's research level.
    int64_t get_research_level() const;
    // Raises the research level by one when the reputation has reached the current level's threshold;
    // one call raises at most one level.
    void check_reputation_points();
    // Raises the research level: grants the new level's reward, saves (the save holds the reward), tells
    // research_level_increased, and schedules the two research notifications.
    void update_research_level();
    // Grants the reward item of the record's research level unless the inventory already has it, and
    // then schedules the "New Item!" notification.
    void sync_research_upgrades();
    // Adds a listener of research-level raises; returns a handle for disconnect.
    int connect_research_level_increased(std::function<void()> listener);
    // Removes a listener; safe during a call of the listeners.
    void disconnect_research_level_increased(int handle);

    // ---- upgrade level ----

    // The record's upgrade level.
    int64_t get_upgrade_level() const;
    // Raises the upgrade level by one, applies its effects and saves.
    void update_upgrade_level();
    // Applies the effects of the record's upgrade level, the "fine" cost included.
    void sync_upgrade_level();
    // Puts the "fine" cost in step with the record's upgrade level and changes nothing else. Runs by
    // itself whenever the record is replaced (new game, load); the shell may call it at any time.
    void sync_refine_power();

    // ---- tables ----

    // The quests in table order ("01" first, then q0 to q40).
    const std::vector<QuestRecord>& quests() const { return quests_; }
    // One quest, or nullptr.
    const QuestRecord* quest(std::string_view key) const;
    // A new map of the quest with its own `key` added, as the quest board stores it; null when unknown.
    eng::Value quest_copy(std::string_view key) const;
    // The upgrade requests by level: index n is the request asked at upgrade level n.
    const std::vector<UpgradeRecord>& upgrades() const { return upgrades_; }
    // The request asked at an upgrade level, or nullptr (there is none from level 9).
    const UpgradeRecord* upgrade_for_level(int64_t upgrade_level) const;
    // The upgrade table in dialogue-script form, for the research team's dialogue; read-only (the
    // dialogue reader plays its own copy).
    const eng::Value& upgrades_script() const { return upgrades_script_; }

private:
    RecordKeeper& keeper_;
    ItemData& item_data_;
    GameDataHooks hooks_;
    std::vector<QuestRecord> quests_;
    std::vector<UpgradeRecord> upgrades_;
    eng::Value upgrades_script_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int next_handle_ = 1;
    // Shared with the record-replaced listener so it stops once this service is gone.
    std::shared_ptr<GameData*> self_;
};

}  // namespace orvane
