// The cutscene manager: one shared box over every screen, walked from node to node until the end test
// closes it, with on_cutscene_finished once per dialogue that ends and the screen around still usable.
#include "harness.h"

#include "engine/data/serialize.h"

using dialogue_test::Harness;
using dialogue_test::script;

namespace {

struct Counter {
    int finished = 0;
};

void count(Harness& h, Counter& c) {
    h.manager().on_cutscene_finished.connect(&h.manager(), [&c] { ++c.finished; });
}

// Steps through every line to the end of whatever is on screen now.
void read_out(Harness& h, int steps) {
    for (int i = 0; i < steps; ++i) {
        h.finish_line();
        h.box().next_slide();
    }
}

}  // namespace

TEST(CutsceneManager, EndTestClosesTheDialogue) {
    const struct {
        const char* name;
        const char* script;
        const char* arc;
        const char* key;
        int steps_to_second;  // steps until the second node shows (0: one node only)
        int steps_to_end;
    } cases[] = {
        {"one node", R"({"response": {"default": {"content": ["Nothing to collect yet."]}}})", "response",
         "default", 0, 1},
        {"outcome to a second node", R"({"x": {"a": {"content": ["one", "two"], "outcome": "b"},
                                             "b": {"content": ["three"]}}})",
         "x", "a", 2, 3},
        {"outcome naming no node", R"({"x": {"a": {"content": ["one"], "outcome": "nowhere"}}})", "x", "a", 0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        Counter n;
        count(h, n);
        const eng::Value s = script(c.script);
        const std::string before = *eng::to_json(s);
        h.manager().start_dialogue(s, c.arc, c.key);
        EXPECT_TRUE(h.box().is_active_speaker);
        EXPECT_TRUE(h.box().next_button()->visible());
        EXPECT_EQ(h.manager().active_arc(), c.arc);
        EXPECT_EQ(h.manager().active_story_key(), c.key);
        h.advance(0.5);
        if (c.steps_to_second) {
            read_out(h, c.steps_to_second);
            EXPECT_EQ(h.box().active_key(), "b");
            EXPECT_EQ(n.finished, 0);
            EXPECT_TRUE(h.manager().is_showing());
            EXPECT_FALSE(h.box().anim()->is_playing_backwards());  // it never left the screen
            read_out(h, c.steps_to_end - c.steps_to_second);
        } else {
            read_out(h, c.steps_to_end);
        }
        EXPECT_EQ(n.finished, 1);
        EXPECT_FALSE(h.manager().active_arc().has_value());
        EXPECT_FALSE(h.manager().active_story_key().has_value());
        EXPECT_TRUE(h.manager().active_script().is_null());
        EXPECT_FALSE(h.box().is_active_speaker);
        EXPECT_FALSE(h.box().next_button()->visible());
        EXPECT_TRUE(h.box().anim()->is_playing_backwards());
        h.advance(0.5);
        EXPECT_FALSE(h.box().find("UI")->visible());
        // Keys no longer move it, and no second end is raised.
        const std::string last = h.box().content_label()->text();
        h.key("accept");
        h.key("left");
        EXPECT_EQ(h.box().content_label()->text(), last);
        EXPECT_EQ(n.finished, 1);
        EXPECT_EQ(*eng::to_json(s), before);  // the caller's script is untouched
    }
}

TEST(CutsceneManager, ChoiceLeadingNowhereEndsTheDialogueAfterItsResponse) {
    Harness h;
    Counter n;
    count(h, n);
    h.manager().start_dialogue(script(R"({"m3f": {"intro": {"content": ["It hums."],
        "choice1": {"choice": "Leave it", "response": ["You step back."], "outcome": "end"}}}})"),
                               "m3f", "intro");
    h.advance(0.5);
    read_out(h, 1);
    ASSERT_CLICK(h, Harness::part("UI/Choices/choice1"));
    EXPECT_EQ(n.finished, 0);
    read_out(h, 1);
    EXPECT_EQ(n.finished, 1);
    EXPECT_FALSE(h.manager().is_showing());
}

TEST(CutsceneManager, OnlyTheSecondOfTwoDialoguesRaisesTheEnd) {
    Harness h;
    Counter n;
    count(h, n);
    h.manager().start_dialogue(script(R"({"response": {"default": {"content": ["First"]}}})"), "response",
                               "default");
    h.advance(0.2);  // the box is still coming in when it is replaced
    h.manager().start_dialogue(script(R"({"response": {"current_end": {"content": ["Second", "Third"]}}})"),
                               "response", "current_end");
    EXPECT_EQ(h.box().content_label()->text(), "Second");
    EXPECT_EQ(h.manager().active_story_key(), "current_end");
    EXPECT_EQ(h.box().anim()->current_position(), 0.0);  // the intro starts over
    h.advance(0.5);
    read_out(h, 1);
    EXPECT_EQ(n.finished, 0);
    read_out(h, 1);
    EXPECT_EQ(n.finished, 1);
}

TEST(CutsceneManager, ReplacingADialogueDropsItsPendingChoice) {
    Harness h;
    Counter n;
    count(h, n);
    std::vector<std::optional<std::string>> outcomes;
    h.box().finished.connect(
        &h.box(), [&](const std::optional<std::string>& o, orvane::DialogueBox*) { outcomes.push_back(o); });
    h.manager().start_dialogue(script(R"({"x": {"ask": {"content": ["Sure?"],
        "choice1": {"choice": "Yes", "response": ["Then go on."], "outcome": "ask"}}}})"),
                               "x", "ask");
    h.advance(0.5);
    read_out(h, 1);
    ASSERT_CLICK(h, Harness::part("UI/Choices/choice1"));
    ASSERT_TRUE(h.box().choice_response());
    // Replaced while the response plays: the new dialogue ends by its own outcome, not the old choice's.
    h.manager().start_dialogue(script(R"({"y": {"note": {"content": ["A note."]}}})"), "y", "note");
    EXPECT_FALSE(h.box().choice_response());
    read_out(h, 1);
    EXPECT_EQ(outcomes, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(n.finished, 1);
}

TEST(CutsceneManager, ScreensSeeTheOutcomeAfterTheManagerActedOnIt) {
    Harness h;
    std::vector<std::string> seen;
    h.box().finished.connect(
        &h.box(), [&](const std::optional<std::string>& outcome, orvane::DialogueBox* box) {
            // As the research team does: ask the box's reader with the manager's arc.
            const bool showing = h.manager().active_arc().has_value();
            const bool end = box->dialogue_reader().is_end(h.manager().active_arc().value_or(""), outcome);
            seen.push_back(outcome.value_or("nothing") + (showing ? " showing" : " closed") +
                           (end ? " end" : " goes on"));
        });
    h.manager().start_dialogue(script(R"({"x": {"a": {"content": ["one"], "outcome": "b"},
                                             "b": {"content": ["two"]}}})"),
                               "x", "a");
    read_out(h, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"b showing goes on", "nothing closed end"}));
}

TEST(CutsceneManager, BoxTakesClicksOnlyOnItsPanelAndButtons) {
    Harness h;
    // Before any dialogue the box is not in the way at all.
    ASSERT_CLICK(h, "/Screen/Under");
    h.manager().start_dialogue(
        script(R"({"tuto": {"t1": {"content": ["Press the intake.", "Then confirm."]}}})"), "tuto", "t1");
    h.advance(0.5);
    ASSERT_CLICK(h, "/Screen/Beside");
    ASSERT_CLICK(h, "/Screen/Edge");
    const eng::Check under = h.click("/Screen/Under");
    EXPECT_FALSE(under.ok) << "the panel covers it";
    EXPECT_EQ(h.presses("Under"), 1);
    EXPECT_EQ(h.presses("Beside"), 1);
    EXPECT_EQ(h.presses("Edge"), 1);
    ASSERT_CLICK(h, Harness::part("UI/next"));
    EXPECT_EQ(h.box().content_label()->text(), "Press the intake.");  // the first press completes the typing
    ASSERT_CLICK(h, Harness::part("UI/next"));
    EXPECT_EQ(h.box().content_label()->text(), "Then confirm.");
    // Once the box has left, what it covered is reachable again.
    read_out(h, 1);
    h.advance(0.5);
    ASSERT_CLICK(h, "/Screen/Under");
    EXPECT_EQ(h.presses("Under"), 2);
}

TEST(CutsceneManager, GoesOnAcrossAChangeOfScreenAndStandsAsideWhilePaused) {
    Harness h;
    h.manager().start_dialogue(script(R"({"wip": {"wip1": {"content": ["Still being built."]}}})"), "wip",
                               "wip1");
    h.frames(6);
    const int typed = h.box().typed_characters();
    ASSERT_GT(typed, 0);
    // A pause (a change of screen, a question, the pause menu) holds the typing and hides the box.
    h.app().tree().set_paused(true);
    h.app().tree().change_scene_to_node(std::make_unique<eng::Node>("Next"), "test/next");
    h.frames(10);
    EXPECT_EQ(h.app().tree().current_scene()->name(), "Next");
    EXPECT_FALSE(h.box().find("UI")->visible());
    EXPECT_EQ(h.box().typed_characters(), typed);
    h.app().tree().set_paused(false);
    EXPECT_TRUE(h.box().find("UI")->visible());
    h.frames(6);
    EXPECT_TRUE(h.manager().is_showing());
    EXPECT_EQ(h.box().content_label()->text(), "Still being built.");
    EXPECT_GT(h.box().typed_characters(), typed);
    // After the end a pause and its end leave the box away.
    read_out(h, 1);
    h.advance(0.5);
    h.app().tree().set_paused(true);
    h.app().tree().set_paused(false);
    EXPECT_FALSE(h.box().find("UI")->visible());
}
