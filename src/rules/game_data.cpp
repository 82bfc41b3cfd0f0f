/*
 * Raises the research and upgrade levels in the record and applies what each level brings. A
 * research raise grants its reward, saves, tells the listeners and then schedules its
 * notifications, in that order. An upgrade raise writes its effects into the record and saves
 * them. The refine cost is kept in step through ItemData, which is why it is synced again at
 * construction and whenever the record is replaced. The quest and upgrade tables are copied in
 * once and only read afterwards.
 */
#include "rules/game_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "rules/item_data.h"
#include "rules/record_view.h"

namespace orvane {
namespace {

// Both run after GameData itself may be gone, so they hold copies of the hooks, never the service.
void run_later(const GameDataHooks& hooks, double delay, std::function<void()> fn) {
    if (hooks.schedule)
        hooks.schedule(delay, std::move(fn));
    else
        fn();
}

std::function<void()> notification(const GameDataHooks& hooks, std::string_view title,
                                   std::string_view text) {
    // Title and text become owned strings because the call may run long after the caller's views
    // have ended.
    return [notify = hooks.notify, title = std::string(title), text = std::string(text)] {
        if (notify)
            notify(title, text);
        else
            eng::log_info("notification: " + title + " - " + text);
    };
}

}  // namespace

// The 0 for other levels tells check_reputation_points that no raise is possible from there.
int64_t GameData::threshold(int64_t research_level) {
    switch (research_level) {
        case 1:
            return 1000;
        case 2:
            return 2000;
        case 3:
            return 3000;
        default:
            return 0;
    }
}

// Keyed by the level reached, not the one left: going from 1 to 2 grants the entry for 2.
std::string_view GameData::reward(int64_t research_level) {
    switch (research_level) {
        case 2:
            return "b3a";
        case 3:
            return "r3a";
        case 4:
            return "c3b";
        default:
            return "";
    }
}

GameData::GameData(RecordKeeper& keeper, ItemData& item_data, const Catalogue& catalogue, GameDataHooks hooks)
    : keeper_(keeper),
      item_data_(item_data),
      hooks_(std::move(hooks)),
      quests_(catalogue.quests),
      upgrades_(catalogue.upgrades),
      upgrades_script_(catalogue.upgrades_script),
      self_(std::make_shared<GameData*>(this)) {
    // The listener gets a weak pointer only; a shared one would keep self_ alive after the service
    // and leave it pointing at a destroyed object.
    std::weak_ptr<GameData*> weak = self_;
    keeper_.add_record_replaced_listener([weak] {
        if (auto self = weak.lock()) (*self)->sync_refine_power();
    });
    // The listener hears of later replacements only, so the record already in place is synced
    // here.
    sync_refine_power();
}

GameData::~GameData() = default;

int64_t GameData::get_research_level() const {
    return RecordReader(keeper_.record()).research_level();
}

void GameData::check_reputation_points() {
    // Level and reputation are read once, so one call climbs one step however large the reputation.
    const RecordReader record(keeper_.record());
    const int64_t level = record.research_level();
    const int64_t reputation = record.reputation();
    const int64_t needed = threshold(level);
    // Reputation is compared, not spent. With 3500 at level 1, three calls in a row lead to level
    // 4, and a fourth finds no threshold and does nothing.
    if (needed > 0 && reputation >= needed) update_research_level();
}

void GameData::update_research_level() {
    RecordView record(keeper_.record());
    record.set_research_level(record.research_level() + 1);
    // The reward goes into the record before it is saved: quitting right after a raise keeps it.
    sync_research_upgrades();
    keeper_.save_record();
    // Listeners may disconnect themselves while they are told.
    const auto listeners = listeners_;
    for (const auto& [handle, listener] : listeners) {
        // The loop runs over a copy but checks the live list, so a listener removed by an earlier
        // one is skipped. One added during the loop waits for the next raise.
        const bool connected = std::any_of(listeners_.begin(), listeners_.end(),
                                           [h = handle](const auto& l) { return l.first == h; });
        if (connected) listener();
    }
    const GameDataHooks hooks = hooks_;
    // The second text falls due after 2 seconds, together with the "New Item!" one. That one was
    // scheduled earlier, in sync_research_upgrades, so it comes first.
    run_later(hooks, 1.0, [hooks] {
        notification(hooks, RESEARCH_TITLE, RESEARCH_TEXT_CATEGORY)();
        run_later(hooks, 1.0, notification(hooks, RESEARCH_TITLE, RESEARCH_TEXT_TASKS));
    });
}

void GameData::sync_research_upgrades() {
    RecordView record(keeper_.record());
    const std::string_view code = reward(record.research_level());
    if (code.empty()) return;
    eng::Value item_list = record.item_list();
    if (item_list.map()->has(code)) return;  // already held: nothing new to tell either
    item_list.map()->set(code, eng::Value::map_of({{"item_code", std::string(code)}, {"amount", 1}}));
    eng::Value discovered = record.item_discovered();
    const auto& list = *discovered.list();
    // An item can be discovered without being held, so the code is added only if absent, which
    // keeps the list free of repeats.
    if (std::find(list.begin(), list.end(), eng::Value(code)) == list.end())
        discovered.list()->push_back(eng::Value(code));
    run_later(hooks_, 2.0, notification(hooks_, NEW_ITEM_TITLE, NEW_ITEM_TEXT));
}

int GameData::connect_research_level_increased(std::function<void()> listener) {
    // Handles count up and are not reused, so an old handle cannot remove a newer listener.
    listeners_.emplace_back(next_handle_, std::move(listener));
    return next_handle_++;
}

void GameData::disconnect_research_level_increased(int handle) {
    std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

int64_t GameData::get_upgrade_level() const {
    return RecordReader(keeper_.record()).upgrade_level();
}

void GameData::update_upgrade_level() {
    RecordView record(keeper_.record());
    record.set_upgrade_level(record.upgrade_level() + 1);
    // Effects are applied before the save, so the file never holds the new level without them.
    sync_upgrade_level();
    keeper_.save_record();
}

void GameData::sync_upgrade_level() {
    // Cumulative: each rule holds from its level on, and a later rule overrides an earlier one.
    RecordView record(keeper_.record());
    const int64_t level = record.upgrade_level();
    // These are assignments, not additions, so running them again at the same level changes
    // nothing. Level 7 gives an energy increase of 200, a regeneration rate of 2, a maximum of
    // 1200 and an output increase of 1.
    if (level >= 1) record.set_base_energy_increase(100);
    if (level >= 2) record.set_energy_regen_rate(1);
    if (level >= 4) record.set_max_power(1200);
    if (level >= 5) record.set_energy_regen_rate(2);
    if (level >= 6) record.set_base_energy_increase(200);
    if (level >= 7) record.set_output_increase(1);
    if (level >= 8) record.set_improved_rough_to_fine_conversion(true);
    if (level >= 9) record.set_max_power(1500);
    // Called at any level, including those that have no rule above, such as 3.
    item_data_.sync_refine_power(level);
}

void GameData::sync_refine_power() {
    item_data_.sync_refine_power(RecordReader(keeper_.record()).upgrade_level());
}

const QuestRecord* GameData::quest(std::string_view key) const {
    for (const auto& q : quests_)
        if (q.key == key) return &q;
    return nullptr;
}

eng::Value GameData::quest_copy(std::string_view key) const {
    const QuestRecord* q = quest(key);
    if (!q) return eng::Value();
    eng::ValueMap items, rewards;
    for (const auto& [code, amount] : q->items) items.set(code, amount);
    for (const auto& [name, amount] : q->rewards) rewards.set(name, amount);
    return eng::Value::map_of({{"title", q->title},
                               {"desc", q->desc},
                               {"items", eng::Value(std::move(items))},
                               {"rewards", eng::Value(std::move(rewards))},
                               {"key", std::string(key)}});
}

const UpgradeRecord* GameData::upgrade_for_level(int64_t upgrade_level) const {
    // The sign is tested before the cast, since a negative level would turn into a huge index.
    if (upgrade_level < 0 || upgrade_level >= static_cast<int64_t>(upgrades_.size())) return nullptr;
    return &upgrades_[static_cast<size_t>(upgrade_level)];
}

}  // namespace orvane
