/*
 * Works out what the quest board does as free functions that keep no state: they read the
 * catalogue and the record's containers handed in by the caller. A level's quests enter the active
 * map through offer_quests, the one function here that changes a container. The list order and the
 * all-done test then compare keys with the completed list through is_completed. settle merely
 * computes an outcome, so taking the units, paying reputation and marking the quest are left to
 * its caller.
 */
#include "screens/hallway/hallway_board.h"

#include <algorithm>

#include "rules/game_data.h"

namespace orvane::hallway {

namespace {

// The search resumes behind the inserted text, because a replacement may itself contain `from`,
// and resuming at `at` would then loop forever. `from` must not be empty, since an empty string is
// found at every position.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::vector<std::string> quests_dict(int64_t research_level, const GameData& game_data) {
    std::vector<std::string> keys;
    if (research_level < 1) return keys;  // the placeholder's level 0 is offered nowhere
    for (const QuestRecord& quest : game_data.quests())
        if (quest.level == research_level) keys.push_back(quest.key);
    return keys;
}

std::vector<std::string> offer_quests(eng::ValueMap& active_quests, int64_t research_level,
                                      const GameData& game_data) {
    std::vector<std::string> added;
    for (const std::string& key : quests_dict(research_level, game_data)) {
        // Skipping known keys makes a repeated call for the same level harmless: it changes
        // nothing and returns an empty list.
        if (active_quests.has(key)) continue;
        eng::Value copy = game_data.quest_copy(key);
        if (copy.is_null()) continue;  // checked content holds every key; nothing to offer otherwise
        active_quests.set(key, std::move(copy));
        added.push_back(key);
    }
    return added;
}

bool is_completed(const eng::ValueList& completed_quests, std::string_view key) {
    return std::any_of(completed_quests.begin(), completed_quests.end(),
                       [key](const eng::Value& v) { return v.is_text() && v.as_text() == key; });
}

std::vector<std::string> list_order(const eng::ValueMap& active_quests,
                                    const eng::ValueList& completed_quests, const GameData& game_data) {
    std::vector<std::string> open, done;
    for (const auto& [key, record] : active_quests) {
        (void)record;
        // A key the catalogue does not know (a hand-edited save) cannot be answered; it stays in the
        // record but not on the board.
        if (!game_data.quest(key)) continue;
        (is_completed(completed_quests, key) ? done : open).push_back(key);
    }
    // With A, B and C opened in that order and B completed, the result is A, C, B.
    open.insert(open.end(), done.begin(), done.end());
    return open;
}

// An empty all_quests counts as done, because all_of is true for an empty range.
bool all_quests_done(const eng::ValueList& completed_quests, const std::vector<std::string>& all_quests) {
    return std::all_of(all_quests.begin(), all_quests.end(),
                       [&](const std::string& key) { return is_completed(completed_quests, key); });
}

std::string entry_title(std::string_view title, bool done) {
    return std::string(title) + (done ? " [DONE]" : "");
}

std::string format_desc(std::string desc) {
    replace_all(desc, "%%DOCTOR%%", "[color=#007142]Dr. [REDACTED][/color]");
    replace_all(desc, "%%CHEF%%", "[color=#007142]Chef [REDACTED][/color]");
    replace_all(desc, "%%DIRECTOR%%", "[color=#007142]Director [REDACTED][/color]");
    // The result still holds the searched text, so formatting a description twice would nest a
    // second pair of colour tags.
    replace_all(desc, "Keltra-[REDACTED]", "[color=#b30021]Keltra-[REDACTED][/color]");
    return desc;
}

std::string submit_question(std::string_view item_title) {
    return "Are you sure you want to submit this [color=#007142]" + std::string(item_title) +
           "[/color]?\nSubmitting an incorrect item may decrease your reputation.";
}

// For a quest asking 3 units and paying 5, holding 3 takes 3 and pays 5, while holding 2 takes 1
// and pays 5 / 2 = 2. A quest without a "reputation" reward pays 0. `take` is at least 1 for a
// wrong item even when `held` is 0, so the caller must make sure a unit is there.
Settlement settle(const QuestRecord& quest, std::string_view item_code, int64_t held) {
    int64_t reward = 0;
    for (const auto& [name, amount] : quest.rewards)
        if (name == "reputation") reward = amount;
    for (const auto& [code, amount] : quest.items) {
        if (code != item_code) continue;
        if (held >= amount) return {.correct = true, .take = amount, .reputation = reward};
        return {.correct = true, .take = 1, .reputation = reward / 2};
    }
    return {.correct = false, .take = 1, .reputation = 0};
}

}  // namespace orvane::hallway
