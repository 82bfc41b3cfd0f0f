// The shared dialogue box as a player meets it: typing at the chosen speed, stepping forward and back
// across lines, nodes and dialogues, choices with their responses, amounts filled in, and the keys.
#include "harness.h"

using dialogue_test::Harness;
using dialogue_test::script;
using orvane::DialogueBox;

namespace {

// Two nodes of one arc; A leads to B.
const char* const TWO_NODES = R"({"tuto": {
    "a": {"content": ["A one", "A two"], "outcome": "b"},
    "b": {"content": ["B one", "B two"]}}})";

// A node with a choice: slot 1 with two response lines, slot 3 without any, slot 2 absent, slot 4
// invisible (empty caption).
const char* const CHOOSING = R"({"talk": {
    "ask": {"content": ["Which one?"],
            "choice1": {"choice": "The long way", "response": ["First reply", "Second reply"], "outcome": "after"},
            "choice3": {"choice": "Straight on", "response": [], "outcome": "after"},
            "choice4": {"choice": "", "response": ["never"], "outcome": "never"}},
    "after": {"content": ["After the choice"]}}})";

std::string shown(Harness& h) {
    return h.box().content_label()->text();
}

struct Finished {
    std::vector<std::optional<std::string>> outcomes;
};

// Records every `finished` of the box (after the manager, which subscribed first).
void record(Harness& h, Finished& f) {
    h.box().finished.connect(&h.box(), [&f](const std::optional<std::string>& outcome, DialogueBox*) {
        f.outcomes.push_back(outcome);
    });
}

}  // namespace

TEST(DialogueBox, TwentyCharactersTypeInLengthTimesTextSpeed) {
    struct Case {
        double text_speed;
        int frames;  // 1/60 s frames to the end of the typing
    };
    for (const Case c : {Case{0.05, 60}, Case{0.01, 12}}) {
        SCOPED_TRACE(c.text_speed);
        Harness h;
        h.globals().text_speed = c.text_speed;
        h.manager().start_dialogue(script(R"({"x": {"k": {"content": ["twenty characters!!!"]}}})"), "x",
                                   "k");
        ASSERT_EQ(DialogueBox::get_length(shown(h)), 20);
        EXPECT_EQ(h.box().content_label()->visible_characters(), 0);
        h.frames(c.frames / 2);
        EXPECT_TRUE(h.box().is_typing());
        EXPECT_EQ(h.box().content_label()->visible_characters(), 10);
        h.frames(c.frames / 2 - 1);
        EXPECT_TRUE(h.box().is_typing());
        h.frames(1);
        EXPECT_FALSE(h.box().is_typing());
        EXPECT_EQ(h.box().typed_characters(), 20);
    }
}

TEST(DialogueBox, TypingLengthLeavesOutOnlyTheFiveCodes) {
    const struct {
        const char* line;
        int length;
    } cases[] = {
        {"[center]tenletters", 10},
        {"[i]tenletters[/i]", 17},  // other markup counts: the text shows fully before the typing ends
        {"two\nlines", 8},
        {"[color=#fff125]gold[/color] and [color=#007142]green[/color]", 29},
        {"[animation][center][center]", 0},
        {"caf\xc3\xa9", 4},  // characters, not bytes
    };
    for (const auto& c : cases) EXPECT_EQ(DialogueBox::get_length(c.line), c.length) << c.line;
}

TEST(DialogueBox, StepForwardCompletesTypingThenMovesOn) {
    Harness h;
    h.manager().start_dialogue(script(TWO_NODES), "tuto", "a");
    h.frames(2);
    h.box().next_slide();
    EXPECT_FALSE(h.box().is_typing());
    EXPECT_EQ(h.box().content_label()->visible_characters(), -1);
    EXPECT_EQ(shown(h), "A one");
    h.box().next_slide();
    EXPECT_EQ(shown(h), "A two");
    EXPECT_TRUE(h.box().is_typing());
}

TEST(DialogueBox, StepsBackAcrossNodesAndAcrossDialogues) {
    Harness h;
    const eng::Value tuto = script(TWO_NODES);
    h.manager().start_dialogue(tuto, "tuto", "a");
    // The first dialogue of the run has nothing to go back to.
    h.finish_line();
    h.box().prev_slide();
    EXPECT_EQ(shown(h), "A one");
    EXPECT_EQ(h.box().prev_key(), "");

    h.box().next_slide();  // A two
    h.finish_line();
    h.box().next_slide();  // runs out: the manager goes on to B
    ASSERT_EQ(shown(h), "B one");
    EXPECT_EQ(h.box().prev_key(), "a");
    h.finish_line();
    h.box().prev_slide();
    EXPECT_EQ(shown(h), "A two");  // the last line of the node left
    EXPECT_EQ(h.box().active_key(), "a");
    EXPECT_EQ(h.box().prev_key(), "b");
    h.finish_line();
    h.box().prev_slide();
    EXPECT_EQ(shown(h), "A one");
    h.finish_line();
    h.box().prev_slide();
    EXPECT_EQ(shown(h), "B two");  // and back again to the node just left

    // A new dialogue remembers the key last shown: from the same arc a step back reaches it ...
    h.manager().start_dialogue(tuto, "tuto", "a");
    EXPECT_EQ(h.box().prev_key(), "b");
    h.finish_line();
    h.box().prev_slide();
    EXPECT_EQ(shown(h), "B two");
    // ... from another script, whose arc has no such node, it does nothing.
    h.manager().start_dialogue(script(R"({"wip": {"wip1": {"content": ["Not built yet."]}}})"), "wip",
                               "wip1");
    h.finish_line();
    h.box().prev_slide();
    EXPECT_EQ(shown(h), "Not built yet.");
    EXPECT_EQ(h.box().active_key(), "wip1");
}

TEST(DialogueBox, ChoiceWithResponseLinesPlaysThemBeforeItIsConcluded) {
    Harness h;
    Finished f;
    record(h, f);
    h.manager().start_dialogue(script(CHOOSING), "talk", "ask");
    h.advance(0.5);  // the box is in place and the line typed
    h.box().next_slide();
    ASSERT_TRUE(h.box().is_choices_active());
    // Slots 1 and 3 are offered, in slot order; the missing and the empty-captioned ones are not.
    EXPECT_TRUE(h.box().choice_button("choice1")->visible());
    EXPECT_EQ(h.box().choice_button("choice1")->text(), "The long way");
    EXPECT_FALSE(h.box().choice_button("choice2")->visible());
    EXPECT_TRUE(h.box().choice_button("choice3")->visible());
    EXPECT_FALSE(h.box().choice_button("choice4")->visible());
    EXPECT_LT(h.box().choice_button("choice1")->position().y, h.box().choice_button("choice3")->position().y);

    // A step back hides them; a step forward on the last line offers them again.
    h.box().prev_slide();
    EXPECT_FALSE(h.box().choice_button("choice1")->visible());
    h.box().next_slide();
    ASSERT_TRUE(h.box().choice_button("choice1")->visible());

    ASSERT_CLICK(h, Harness::part("UI/Choices/choice1"));
    EXPECT_FALSE(h.box().choice_button("choice3")->visible());
    EXPECT_TRUE(h.box().choice_response());
    EXPECT_EQ(shown(h), "First reply");
    h.finish_line();
    h.box().next_slide();
    EXPECT_EQ(shown(h), "Second reply");
    EXPECT_TRUE(f.outcomes.empty());
    h.finish_line();
    h.box().next_slide();
    // Concluded: the manager went on to the choice's outcome, and the pending choice is cleared.
    ASSERT_EQ(f.outcomes.size(), 1u);
    EXPECT_EQ(f.outcomes[0], "after");
    EXPECT_EQ(shown(h), "After the choice");
    EXPECT_FALSE(h.box().choice_response());
    EXPECT_FALSE(h.box().choice_outcome().has_value());
}

TEST(DialogueBox, ChoiceWithoutResponseIsConcludedAtOnceAndPressesWhileTypingAreIgnored) {
    Harness h;
    h.manager().start_dialogue(script(CHOOSING), "talk", "ask");
    h.advance(0.5);
    h.box().next_slide();
    ASSERT_CLICK(h, Harness::part("UI/Choices/choice3"));
    EXPECT_EQ(shown(h), "After the choice");

    // A choice button pressed while a response line types does nothing.
    h.manager().start_dialogue(script(CHOOSING), "talk", "ask");
    h.advance(0.5);
    h.box().next_slide();
    ASSERT_CLICK(h, Harness::part("UI/Choices/choice1"));
    ASSERT_TRUE(h.box().is_typing());
    auto* three = h.box().choice_button("choice3");
    three->show();  // as if it were still on screen
    ASSERT_CLICK(h, Harness::part("UI/Choices/choice3"));
    EXPECT_EQ(shown(h), "First reply");
    EXPECT_EQ(h.box().choice_outcome(), "after");
}

TEST(DialogueBox, StepBackFromAResponseKeepsTheChoicePending) {
    Harness h;
    Finished f;
    record(h, f);
    const eng::Value s = script(R"({"talk": {
        "intro": {"content": ["Hello"], "outcome": "ask"},
        "ask": {"content": ["Which one?"],
                "choice1": {"choice": "This", "response": ["Fine."], "outcome": "gone"}}}})");
    h.manager().start_dialogue(s, "talk", "intro");
    h.advance(0.5);
    h.box().next_slide();  // to "ask"
    h.finish_line();
    h.box().next_slide();  // choices
    ASSERT_CLICK(h, Harness::part("UI/Choices/choice1"));
    h.finish_line();
    h.box().prev_slide();  // from the first response line back to the node under prev_key
    EXPECT_EQ(shown(h), "Hello");
    EXPECT_TRUE(h.box().choice_response());
    // When that node's lines run out, the picked choice is concluded with its outcome: it names no
    // node, so the dialogue ends.
    h.finish_line();
    h.box().next_slide();
    ASSERT_EQ(f.outcomes.size(), 2u);
    EXPECT_EQ(f.outcomes[0], "ask");
    EXPECT_EQ(f.outcomes[1], "gone");
    EXPECT_FALSE(h.manager().is_showing());
}

TEST(DialogueBox, AmountPlaceholdersComeFromRequiredItems) {
    Harness h;
    const eng::Value s =
        script(R"({"energy": {"u0": {"content": ["{m4b}x plate, {m4b} in all, {b2a}x pulp"]}}})");
    h.manager().start_dialogue(s, "energy", "u0");
    EXPECT_EQ(shown(h), "{m4b}x plate, {m4b} in all, {b2a}x pulp");  // nothing owed: shown as written

    h.globals().required_items().map()->set("m4b", 3);
    h.manager().start_dialogue(s, "energy", "u0");
    EXPECT_EQ(shown(h), "3x plate, 3 in all, {b2a}x pulp");
    // Typing runs over the filled line.
    EXPECT_EQ(DialogueBox::get_length(shown(h)), int(shown(h).size()));
}

TEST(DialogueBox, KeysDriveItOnlyWhileItIsTheActiveSpeaker) {
    Harness h;
    h.manager().start_dialogue(script(TWO_NODES), "tuto", "a");
    h.advance(0.5);
    h.key("accept");
    EXPECT_EQ(shown(h), "A two");
    h.finish_line();
    h.key("left");
    EXPECT_EQ(shown(h), "A one");
    h.finish_line();
    h.key("right");
    EXPECT_EQ(shown(h), "A two");

    h.box().is_active_speaker = false;
    h.finish_line();
    h.key("left");
    h.key("accept");
    EXPECT_EQ(shown(h), "A two");
    // The next button steps forward whatever the flag.
    ASSERT_CLICK(h, Harness::part("UI/next"));
    EXPECT_EQ(shown(h), "B one");
}
