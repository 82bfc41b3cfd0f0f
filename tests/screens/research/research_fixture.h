#pragma once
// The research team in the real game object, acted on as a player would: researchers pressed, the
// dialogue stepped through with the accept key, items picked in the inventory panel and confirmed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogue/cutscene_manager.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/label.h"
#include "shell/game_app.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/research/research_team.h"

namespace orvane::testing {

using Amounts = std::initializer_list<std::pair<const char*, int64_t>>;

class ResearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Harness::Options options;
        options.install = [this](eng::App& app) { Game::installer(game_)(app); };
        options.test_screens = false;
        options.scene = "game/main_menu";
        harness_ = std::make_unique<eng::Harness>(std::move(options));
        ASSERT_TRUE(harness_->started()) << harness_->start_error();
    }
    void TearDown() override {
        for (const auto& e : harness_->unexpected_errors()) ADD_FAILURE() << "unexpected error logged: " << e;
        game_.reset();
        harness_.reset();
    }

    eng::Harness& h() { return *harness_; }
    Game& game() { return *game_; }
    Globals& globals() { return game_->globals; }
    CutsceneManager& manager() { return game_->context().cutscene_manager; }
    ResearchTeam* team() { return dynamic_cast<ResearchTeam*>(h().scene()->controller()); }
    ItemManager& items() { return *team()->hud()->item_manager(); }

    // Sets the upgrade level (with its effects), the ledger and the open request, then opens the screen.
    void open(int64_t upgrade_level, Amounts ledger, Amounts required = {}) {
        globals().set_upgrade_level(upgrade_level);
        game_->game_data.sync_upgrade_level();
        set_amounts(ledger, required);
        ASSERT_OK(h().goto_scene(std::string(ResearchTeam::PATH)));
        ASSERT_TRUE(team());
    }
    void set_amounts(Amounts ledger, Amounts required) {
        eng::ValueMap& list = *globals().item_list().map();
        list.clear();
        for (const auto& [code, amount] : ledger)
            list.set(code, eng::Value::map_of({{"item_code", code}, {"amount", amount}}));
        eng::ValueMap& owed = *globals().required_items().map();
        owed.clear();
        for (const auto& [code, amount] : required) owed.set(code, eng::Value(amount));
    }

    // The line on screen as it reads once typed.
    std::string line() { return manager().dialogue_box().content_label()->text(); }
    // Every line of the dialogue showing, read by stepping through it with the accept key, one press
    // per line once it has typed out.
    std::vector<std::string> read_dialogue() {
        std::vector<std::string> lines;
        h().advance(0.6);  // the box comes on screen
        for (int i = 0; i < 40 && manager().is_showing(); ++i) {
            EXPECT_OK(h().advance_until([&] { return !manager().dialogue_box().is_typing(); }, 10));
            lines.push_back(line());
            EXPECT_OK(h().key("accept"));
        }
        EXPECT_FALSE(manager().is_showing()) << "the dialogue did not end";
        h().advance(0.6);  // the box leaves
        return lines;
    }
    void press(const std::string& researcher) {
        ASSERT_OK(h().click("buttons/" + researcher));
        h().advance(0.1);
    }
    // Picks a tile in the open inventory panel, selects it and answers the question.
    void submit(const std::string& code, bool yes = true) {
        ASSERT_TRUE(items().is_open());
        h().advance(0.3);  // the panel slides in
        ASSERT_OK(h().click("player_hud/item_manager/Panel/Scroll/Grid/" + code));
        ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
        ASSERT_OK(h().click(yes ? "action_box/Panel/Confirm" : "action_box/Panel/Decline"));
        h().advance(0.25);  // the panel, held by the question, slides away
    }
    // Opens the request of `researcher`, reads it through and submits `code` once.
    void request_and_submit(const std::string& researcher, const std::string& code) {
        press(researcher);
        read_dialogue();
        submit(code);
    }

    // The notifications on screen as title and text, in the holder's order (newest first).
    std::vector<std::pair<std::string, std::string>> notifications() {
        std::vector<std::pair<std::string, std::string>> out;
        eng::Node* holder = h().find("/Globals/notif_holder");
        if (!holder) return out;
        for (const auto& panel : holder->children()) {
            if (panel->is_queued_for_deletion()) continue;
            // Every panel is named "notification": read each through its own node.
            auto* t = dynamic_cast<eng::ui::Label*>(panel->find("Panel/Title"));
            auto* x = dynamic_cast<eng::ui::Label*>(panel->find("Panel/Text"));
            out.emplace_back(t ? t->text() : "", x ? x->text() : "");
        }
        return out;
    }
    // Whether a notification with this title and text is on screen.
    bool notified(const std::string& title, const std::string& text) {
        for (const auto& n : notifications())
            if (n.first == title && n.second == text) return true;
        return false;
    }
    int64_t held(const std::string& code) { return globals().item_list().get(code).get("amount").as_int(0); }
    int64_t owed(const std::string& code) { return globals().required_items().get(code).as_int(-1); }
    std::string title(const std::string& code) { return game_->item_data.find(code)->title; }
    eng::Value saved(const std::string& key) {
        return game_->save._game_load(game_->save.save_name).get("game_data").get(key);
    }

private:
    std::unique_ptr<Game> game_;
    std::unique_ptr<eng::Harness> harness_;
};

}  // namespace orvane::testing
