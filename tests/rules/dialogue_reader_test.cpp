/*
 * Feeds the conversation reader small hand-built scripts, nested as arc, then node key, then node
 * fields. The script goes in whole through init_pre, init_read then selects one node, and the
 * questions about lines, choices and outcome are answered for the node selected last. Node keys
 * carry a variant suffix such as ||v1, and the cases fix how plain keys, several variants and
 * absent nodes are resolved. Broken input has to end a conversation quietly, with empty answers.
 */
#include "shell/dialogue/dialogue_reader.h"

#include "fixture.h"

using eng::Value;
using orvane::DialogueReader;

namespace {

// The node has content and nothing else, so a test that wants choices or an outcome must add those
// fields itself.
Value node(std::initializer_list<Value> lines) {
    return Value::map_of({{"content", Value::list_of(lines)}});
}

// A complete slot with all three fields. An empty caption is still a valid slot; it hides the
// choice without making the slot unreadable.
Value slot(const char* caption, const char* outcome) {
    return Value::map_of({{"choice", caption}, {"response", Value::list_of({"ok"})}, {"outcome", outcome}});
}

// The generator stands before the reader because members are built in declaration order and the
// reader is constructed from it. The fixed seed keeps the draws repeatable.
struct Reader {
    eng::Random random{5};
    DialogueReader reader{random};
};

}  // namespace

TEST(DialogueReader, PlainKeysBecomeTheirFirstVariant) {
    Reader r;
    Value both = node({"written plainly"});
    const Value script = Value::map_of(
        {{"arc", Value::map_of({{"x||v1", node({"written as v1"})}, {"x", both}, {"y", node({"why"})}})}});
    r.reader.init_pre(script);
    // Three keys become two: plain x overwrites the content of x||v1 but leaves it in first place,
    // while y just gains its suffix.
    EXPECT_EQ(r.reader.story().get("arc").map()->keys(), (std::vector<std::string>{"x||v1", "y||v1"}));
    r.reader.init_read("arc", "x");
    EXPECT_EQ(r.reader.init_key(), "x||v1");
    EXPECT_EQ(r.reader.get_story_content(), (std::vector<std::string>{"written plainly"}));
    // The caller's script is untouched, and a second reader gets its own copy.
    EXPECT_TRUE(script.get("arc").map()->has("x"));
    Reader other;
    other.reader.init_pre(script);
    // The write goes into a nested node, so a copy of the outer map alone would let "changed" show
    // up in the second reader or in the script.
    r.reader.story().get("arc").get("y||v1")["content"] = Value::list_of({"changed"});
    other.reader.init_read("arc", "y");
    EXPECT_EQ(other.reader.get_story_content(), (std::vector<std::string>{"why"}));
    EXPECT_EQ(script.get("arc").get("y").get("content"), Value::list_of({"why"}));
}

TEST(DialogueReader, VariantsAreDrawnAfreshOnEveryEntry) {
    Reader r;
    r.reader.init_pre(
        Value::map_of({{"arc", Value::map_of({{"x||v1", node({"one"})}, {"x||v2", node({"two"})}})}}));
    int first = 0;
    const int entries = 2000;
    for (int i = 0; i < entries; ++i) {
        r.reader.init_read("arc", "x");
        // The comparison adds 1 or 0, so first ends up as the number of times variant one was
        // drawn.
        first += r.reader.get_story_content().front() == "one";
    }
    // Expects 1000 give or take 200. The spread of a fair draw is about 22, so this fails on a
    // biased choice or one that is drawn once and kept, not on bad luck.
    EXPECT_NEAR(first, entries / 2, entries / 10);
    EXPECT_FALSE(r.reader.is_end("arc", "x"));
    // Without the random flag the first variant is always taken.
    r.reader.init_read("arc", "x", false);
    EXPECT_EQ(r.reader.init_key(), "x||v1");
}

TEST(DialogueReader, OnlyTheFirstVariantKeepsAConversationGoing) {
    Reader r;
    r.reader.init_pre(Value::map_of({{"arc", Value::map_of({{"x||v2", node({"second only"})}})}}));
    r.reader.init_read("arc", "x");
    EXPECT_EQ(r.reader.init_key(), "x||v2");
    EXPECT_EQ(r.reader.get_story_content(), (std::vector<std::string>{"second only"}));
    // The node was readable a moment ago, yet it counts as the end because x||v1 is absent. A
    // script that numbers its variants from v2 would stop here.
    EXPECT_TRUE(r.reader.is_end("arc", "x"));
    EXPECT_TRUE(r.reader.is_end("arc", std::nullopt));
    EXPECT_TRUE(r.reader.is_end("no such arc", "x"));
}

TEST(DialogueReader, ChoicesHonourGapsEmptyCaptionsAndTheFiveSlots) {
    struct Case {
        const char* name;
        Value node;
        std::vector<std::string> titles;
        std::optional<std::string> outcome;
    };
    // Each call starts from a newly built node, so fields set for one case cannot leak into
    // another.
    auto with = [](std::initializer_list<std::pair<std::string, Value>> fields) {
        Value n = node({"line"});
        for (const auto& [k, v] : fields) n[k] = v;
        return n;
    };
    const Case cases[] = {
        {"slots 1 and 3",
         with({{"choice1", slot("a", "p")}, {"choice3", slot("c", "q")}}),
         {"choice1", "choice3"},
         "$choices"},
        {"visible choice beats outcome",
         with({{"choice2", slot("b", "p")}, {"outcome", "next"}}),
         {"choice2"},
         "$choices"},
        {"empty caption is invisible", with({{"choice1", slot("", "end")}}), {}, std::nullopt},
        {"empty caption falls to outcome",
         with({{"choice1", slot("", "end")}, {"outcome", "next"}}),
         {},
         "next"},
        {"slot 6 is never looked at", with({{"choice6", slot("f", "p")}}), {}, std::nullopt},
        {"no choices, no outcome", with({}), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        Reader r;
        r.reader.init_pre(Value::map_of({{"arc", Value::map_of({{"n", c.node}})}}));
        r.reader.init_read("arc", "n");
        std::vector<std::string> titles;
        for (const auto& choice : r.reader.get_choices()) titles.push_back(choice.title);
        // Titles are the slot names, not the captions, and skipped numbers are not closed up:
        // slots 1 and 3 stay choice1 and choice3.
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(r.reader.get_outcome(), c.outcome) << c.name;
    }

    Reader r;
    r.reader.init_pre(Value::map_of(
        {{"arc",
          Value::map_of({{"n", with({{"choice1", slot("", "end")}, {"choice3", slot("go", "t2")}})}})}}));
    r.reader.init_read("arc", "n");
    // Slot 1 is left out of the offered choices by its empty caption, but asking for it by number
    // still gives its outcome.
    const auto hidden = r.reader.get_choice_content(1);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->text, "");
    EXPECT_EQ(hidden->outcome, "end");
    const auto shown = r.reader.get_choice_content(3);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->resp, (std::vector<std::string>{"ok"}));
    // Slot 2 is a gap in the script and slot 6 lies past the last slot; both give an empty
    // optional, so callers must test before reading.
    EXPECT_FALSE(r.reader.get_choice_content(2));
    EXPECT_FALSE(r.reader.get_choice_content(6));
}

TEST(DialogueReader, MissingArcsNodesAndBrokenSlotsEndTheConversationWithALogLine) {
    Reader r;
    Value broken = node({"line"});
    // It has a caption and would be visible, but without an outcome the slot is dropped instead of
    // offered.
    broken["choice1"] = Value::map_of({{"choice", "no outcome"}, {"response", Value::new_list()}});
    r.reader.init_pre(Value::map_of({{"arc", Value::map_of({{"n", broken}})}}));

    // Created after init_pre, so the lines counted below come from reading and not from preparing
    // the script.
    rules_test::LogCatcher log;
    r.reader.init_read("arc", "n");
    EXPECT_TRUE(r.reader.get_choices().empty());
    EXPECT_EQ(r.reader.get_outcome(), std::nullopt);
    // The first pair misses the node and the second misses the arc. The first follows a successful
    // read of n, so text left over from that read would show up here.
    for (auto [arc, key] : {std::pair{"arc", "missing"}, std::pair{"missing", "n"}}) {
        r.reader.init_read(arc, key);
        EXPECT_TRUE(r.reader.get_story_content().empty());
        EXPECT_TRUE(r.reader.get_choices().empty());
        EXPECT_EQ(r.reader.get_outcome(), std::nullopt);
    }
    EXPECT_GE(log.lines.size(), 3u);

    // The earlier script had a line at arc/n, so an empty answer shows that the unusable value
    // replaced it.
    r.reader.init_pre(Value("not a script"));
    r.reader.init_read("arc", "n");
    EXPECT_TRUE(r.reader.get_story_content().empty());
}
