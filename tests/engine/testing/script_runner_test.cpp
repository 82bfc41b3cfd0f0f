// Scripted play end to end: a script file run by the app on the engine's test screen, its exit code
// and report; and the record verbs through a record the test installs in place of the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "engine/testing/script_runner.h"
#include "engine/testing/test_screens.h"

namespace eng {
namespace {

// The value of JSON text the test writes itself.
Value parse(std::string_view text) {
    // A text that does not parse is recorded as a failure but does not stop the test: the caller
    // gets a default Value and goes on to its own checks.
    std::optional<Value> v = from_json(text);
    EXPECT_TRUE(v) << text;
    return v.value_or(Value());
}

// What one scripted run left behind. The exit code starts at -1, which no case expects, so a run
// that never set it cannot pass.
struct Outcome {
    int exit_code = -1;
    std::string err, out;
};

// A stand-in for the game's record: state in memory, a save file in the data directory.
struct FakeRecord {
    Value state = parse(R"({"player": {"name": "Ada", "coins": 12.5}, "items": ["m3f", "b3a"]})");
    std::filesystem::path save_file;
    // The hooks capture this, so the record must stay where it is for as long as an App holds
    // them. In ScriptRun it is a fixture member, while the App lives only inside play().
    GameRecord hooks() {
        GameRecord r;
        r.state = [this] { return state; };
        r.write_save = [this](const Value& save, std::string*) {
            std::ofstream(save_file) << to_json(save).value_or("");
            state = save;  // as if the game loaded what was written
            return true;
        };
        r.read_save = [this](std::string* error) -> std::optional<Value> {
            std::ifstream in(save_file);
            if (!in) {
                *error = "no save file";
                return std::nullopt;
            }
            std::stringstream text;
            text << in.rdbuf();
            return parse(text.str());
        };
        return r;
    }
};

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the directory's name over the six X in place, so the template has to be a
        // writable string. Each test gets its own directory, which TearDown removes.
        std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-script-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        record_.save_file = dir_ / "data" / "save.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    // Runs one script in an App of its own and returns its exit code and what it printed. The
    // script is written to play.txt, which is the name the reports give before the line number.
    // Without with_record the App is given no game record, and the state verb then ends with exit
    // code 2.
    Outcome play(const std::string& script, bool with_record = false) {
        write("play.txt", script);
        CommandLine cl;
        cl.headless = true;
        cl.script = dir_ / "play.txt";
        cl.data_dir = dir_ / "data";
        cl.scene = "test/engine_demo";
        cl.seed = 1;
        Outcome r;
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        {
            // The App lives only in this block, so it is destroyed before the captures are read
            // and whatever its shutdown prints is part of the result.
            App app(cl);
            std::string error;
            const bool started = app.start(
                [&](App& a) {
                    install_test_screens(a);
                    // The verb itself succeeds; a script using it fails because of the logged
                    // error, unless a later log line in the script expects that text.
                    a.script_verbs().add("fail_loudly", 0, 0, [](ScriptCall&) {
                        log_error("the boiler exploded");
                        return VerbResult::done();
                    });
                    if (with_record) a.script_verbs().set_game_record(record_.hooks());
                },
                &error);
            r.exit_code = started ? app.run() : app.exit_code();
        }
        r.out = ::testing::internal::GetCapturedStdout();
        r.err = ::testing::internal::GetCapturedStderr();
        return r;
    }

    std::filesystem::path dir_;
    FakeRecord record_;
};

// Three outcomes are told apart: 0 when the script holds, 1 when a step fails while playing, 2
// when the script itself is wrong, as with an unknown verb, a missing word or "soon" given as a
// number. The jump case gives 2 although the line before it holds.
TEST_F(ScriptRun, ExitCodeAndReportForEachOutcome) {
    struct Case {
        const char* script;
        int exit_code;
        const char* report;  // a fragment of what is printed, "" for nothing
    };
    const Case cases[] = {
        {"# a comment\nexpect CardA/Caption text CardA\nclick MaskedCog\nexpect CogCount text 1\n", 0, ""},
        {"wait 2.1\nexpect CardB position \"320, 290\"\n", 0, ""},
        {"click FadeButton\nwait_until FadePanel/Dot global_modulate \"1, 1, 1, 0.25\" 1\n", 0, ""},
        {"drag Volume -1000 0\nexpect VolumeValue text 0\nkey accept\n", 0, ""},
        {"wheel Volume -3\nexpect VolumeValue text 47\n", 0, ""},
        {"wheel Volume\n", 2, "wheel takes 2 words, got 1"},
        {"wheel Volume up\n", 2, "'up' is not a whole number"},
        {"wheel Volume 1.5\n", 2, "'1.5' is not a whole number"},
        {"expect CardA/Caption text CardA\nexpect CogCount text 3\n", 1,
         "play.txt:2: expect failed: CogCount text is '0', not '3'\n  expected: 3\n  found:    0"},
        {"click LockedButton\n", 1, "play.txt:1: click failed: 'LockedButton' is disabled"},
        {"click **/Label\n", 1, "several"},
        {"wait_until CogCount text 5 0.5\n", 1, "still not so after 0.5 s"},
        {"goto_scene test/nowhere\n", 1, "no screen is registered under 'test/nowhere'"},
        {"expect_scene test/stress\n", 1, "found:    test/engine_demo"},
        {"log cog pressed\n", 1, "no log line contains 'cog pressed'"},
        {"click MaskedCog\nlog masked cog pressed 1 times\n", 0, ""},
        {"fail_loudly\n", 1, "an error was logged that the script does not expect"},
        {"fail_loudly\nlog boiler exploded\n", 0, ""},
        {"expect CogCount text 0\njump high\n", 2, "play.txt:2: jump: unknown verb 'jump'"},
        {"wait soon\n", 2, "'soon' is not a number"},
        {"drag Volume 10\n", 2, "drag takes 3 words, got 2"},
        {"expect \"CardA\n", 2, "play.txt:1"},
        {"state\n", 2, "state needs the game's record"},
        {"check_layouts ../tests/engine/testing/screens\n", 0, ""},
        {"check_layouts ../tests/engine/core/layouts\n", 1, "tests/engine/core/layouts/broken.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome r = play(c.script);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        // With an empty report only the exit code is checked.
        if (*c.report) {
            EXPECT_NE(r.err.find(c.report), std::string::npos) << r.err;
        }
    }
}

TEST_F(ScriptRun, ScreenshotLandsInTheDataDirectory) {
    const Outcome r = play("wait 0.5\nscreenshot shots/demo.png\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // file_size throws for a missing file, so that fails the test too. The test makes no shots
    // directory itself; the run has to.
    EXPECT_GT(std::filesystem::file_size(dir_ / "data" / "shots" / "demo.png"), 10000u);
}

TEST_F(ScriptRun, RecordVerbsReadTheStateAndTheSave) {
    // This save lies beside play.txt, outside the data directory. The record's own save_file is
    // inside it and exists only once a script's load_save has written it.
    write("save.json", R"({"player": {"name": "Bea", "coins": 3}, "items": []})");
    struct Case {
        const char* script;
        int exit_code;
        const char* report;
    };
    // 12.505 passes for 12.5 because numbers may differ by a hundredth, and the members of an
    // object may come in any order. A value after ~ is a pattern for the whole text: ~A.a matches
    // Ada, ~d does not although Ada contains a d. The pattern with \1 needs both items equal, and
    // m3f is not b3a.
    const Case cases[] = {
        {"expect_state /player/name \"Ada\"\nexpect_state /player/coins 12.505\nexpect_state /items "
         "[\"m3f\", \"b3a\"]\n",
         0, ""},
        {"expect_state /player {\"coins\": 12.5, \"name\": \"Ada\"}\n", 0, ""},
        {"expect_state /player/name ~A.a\n", 0, ""},
        {"expect_state /player/name ~d\n", 1, "does not match"},
        // Any other value is matched in its compact JSON, so a check can accept every outcome of a draw.
        {"expect_state /player/coins ~12\\.[05]\nexpect_state /items ~\\[\"m3f\",\"b3a\"\\]\n", 0, ""},
        {"expect_state /player ~\\{\"name\":\"(Ada|Bea)\",\"coins\":12\\.5\\}\n", 0, ""},
        {"expect_state /items ~\\[\"([a-z0-9]+)\",\"\\1\"\\]\n", 1, "found:    [\"m3f\",\"b3a\"]"},
        {"expect_state /player/coins 13\n", 1, "expected: 13\n  found:    12.5"},
        {"expect_state /player/age 30\n", 1, "nothing at /player/age"},
        {"expect_state /items/1 \"m3f\"\n", 1, "found:    \"b3a\""},
        {"expect_state player/name \"Ada\"\n", 2, "is not a JSON pointer"},
        {"expect_state /player/name Ada\n", 2, "is not a JSON value"},
        {"expect_save /player/name \"Bea\"\n", 1, "cannot read the save: no save file"},
        {"load_save save.json\nexpect_save /player/name \"Bea\"\nexpect_state /player/coins 3\n", 0, ""},
        {"load_save missing.json\n", 1, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A load_save case changes both the file and the state, so both are reset here; otherwise
        // the result of a case would depend on those before it.
        std::filesystem::remove(record_.save_file);
        record_ = FakeRecord{.save_file = record_.save_file};
        const Outcome r = play(c.script, true);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        if (*c.report) {
            EXPECT_NE(r.err.find(c.report), std::string::npos) << r.err;
        }
    }
    const Outcome printed = play("state\n", true);
    EXPECT_EQ(printed.exit_code, 0);
    EXPECT_EQ(parse(printed.out), record_.state);
}

// Objects match by key in any order, but a member or element too many fails, and types are not
// converted: the string "1" is not 1, and true is not 1.
TEST(JsonValuesMatch, NumbersWithinAHundredthEverythingElseExactly) {
    const auto j = [](const char* text) { return parse(text); };
    EXPECT_TRUE(json_values_match(j("1"), j("1.009")));
    EXPECT_FALSE(json_values_match(j("1"), j("1.02")));
    EXPECT_TRUE(json_values_match(j(R"({"a": 1, "b": [2, 3]})"), j(R"({"b": [2, 3.001], "a": 1})")));
    EXPECT_FALSE(json_values_match(j(R"({"a": 1})"), j(R"({"a": 1, "b": 2})")));
    EXPECT_FALSE(json_values_match(j("[1, 2]"), j("[1, 2, 3]")));
    EXPECT_FALSE(json_values_match(j("\"1\""), j("1")));
    EXPECT_FALSE(json_values_match(j("true"), j("1")));
    EXPECT_TRUE(json_values_match(j("null"), j("null")));
}

}  // namespace
}  // namespace eng
