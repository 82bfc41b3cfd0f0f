#pragma once
// Scripted play: runs the verbs of a script file one line after another, a frame at a time, and
// stops at the first line that fails. The verbs live in a registry, so the game may add its own
// from its install hook:
//
//   app.script_verbs().add("skip_intro", 0, 0, [](ScriptCall& call) { ...; return VerbResult::done(1); });
//
// The verbs on the game's record (load_save, expect_state, expect_save, state) are the engine's, but
// read and write through a GameRecord the game installs; a script using one without it cannot run.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/data/value.h"
#include "engine/testing/player.h"
#include "engine/testing/script_text.h"

namespace eng {

class App;
class ScriptRunner;

// What one line of a verb asks of the runner.
struct VerbResult {
    enum class Kind { done, failed, wait };
    Kind kind = Kind::done;
    std::string expected, found, message;
    // For waits: polled once per frame until it reports done; a failure at the deadline is the answer.
    std::function<VerbResult()> poll;
    double max_seconds = 0;
    // Frames to let pass after the line before the next one runs (actions use 1).
    int frames_after = 0;

    static VerbResult done(int frames_after = 0) {
        VerbResult r;
        r.frames_after = frames_after;
        return r;
    }
    static VerbResult fail(std::string message, std::string expected, std::string found) {
        VerbResult r;
        r.kind = Kind::failed;
        r.message = std::move(message);
        r.expected = std::move(expected);
        r.found = std::move(found);
        return r;
    }
    static VerbResult from(const Check& c, int frames_after = 0) {
        return c ? done(frames_after) : fail(c.message, c.expected, c.found);
    }
    // Waits until `poll` reports done, failing with its last answer after max_seconds of game time.
    static VerbResult wait_for(std::function<VerbResult()> poll, double max_seconds) {
        VerbResult r;
        r.kind = Kind::wait;
        r.poll = std::move(poll);
        r.max_seconds = max_seconds;
        return r;
    }
};

// The line being run and what it may use.
struct ScriptCall {
    App& app;
    Player& player;
    ScriptRunner& runner;
    const ScriptLine& line;
    const std::vector<std::string>& args() const { return line.args; }
};

using VerbHandler = std::function<VerbResult(ScriptCall&)>;

// How scripts reach the game's record. Each part may be left empty; the verbs that need it are then
// refused when the script is vetted.
struct GameRecord {
    // load_save FILE: the JSON text of FILE, to be written as the save in the data directory.
    std::function<bool(const Value& save, std::string* error)> write_save;
    // expect_state, state: the game state in memory.
    std::function<Value()> state;
    // expect_save: the save file on disk; nullopt with the reason when there is none or it cannot be read.
    std::function<std::optional<Value>(std::string* error)> read_save;
};

// Whether `found` matches `expected` as the record verbs compare: numbers within 0.01, arrays and
// objects member by member (objects with the same keys, in any order), anything else equal.
bool json_values_match(const Value& expected, const Value& found);
// The value a JSON pointer ("/player/name", "/items/0"; "~0" is '~', "~1" is '/') names in doc, or
// nullptr when it names nothing there. The empty pointer names doc itself.
const Value* value_at_pointer(const Value& doc, std::string_view pointer);
// Whether text is a well-formed JSON pointer; a reason when it is not.
std::string check_json_pointer(std::string_view pointer);

class ScriptVerbs {
public:
    // Starts with the engine's verbs: click, hover, drag, key, wait, wait_until, expect, goto_scene,
    // expect_scene, screenshot, log, check_layouts FOLDER (every layout under it loads cleanly); and
    // load_save, expect_state, expect_save and state on the game's record.
    ScriptVerbs();

    // Adds (or replaces) a verb taking between min_args and max_args words (max_args -1: any number).
    // `check`, when given, vets the words before the script runs (return an error text or "").
    void add(std::string verb, int min_args, int max_args, VerbHandler handler,
             std::function<std::string(const std::vector<std::string>&)> check = nullptr);
    bool has(const std::string& verb) const { return verbs_.contains(verb); }
    // Checks a line's verb and words; an error text, or "" when the line can run.
    std::string vet(const ScriptLine& line) const;
    VerbResult run(ScriptCall& call) const;

    // Installs the game's record for load_save, expect_state, expect_save and state.
    void set_game_record(GameRecord record) { record_ = std::move(record); }
    const GameRecord& game_record() const { return record_; }

private:
    void add_record_verbs();

    struct Verb {
        int min_args, max_args;
        VerbHandler handler;
        std::function<std::string(const std::vector<std::string>&)> check;
    };
    std::map<std::string, Verb> verbs_;
    std::set<std::string> compares_json_;  // the engine's record verbs: POINTER VALUE, vetted whole
    GameRecord record_;
};

class ScriptRunner {
public:
    ScriptRunner(App& app, const ScriptVerbs& verbs, std::string file_name);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Reads and vets the script text; false (with the message printed) when it cannot run: exit code 2.
    bool load(const std::string& text);
    // Runs lines for this frame; returns false once the script has ended (passed or failed).
    bool tick();
    bool finished() const { return finished_; }
    // 0 when every line held, 1 after a failed line.
    int exit_code() const { return exit_code_; }
    // The failure report ("FILE:LINE: VERB failed: ..."), empty when none.
    const std::string& report() const { return report_; }

    // A file named in the script: relative paths are taken from the script's folder.
    std::filesystem::path resolve(const std::string& file) const;

    // Log lines seen since the script started (the `log` verb looks here).
    const std::vector<std::string>& log_lines() const { return log_lines_; }

private:
    void fail(const ScriptLine& line, const VerbResult& r);
    void finish_checks();

    App& app_;
    const ScriptVerbs& verbs_;
    Player player_;
    std::string file_;
    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    int frames_to_skip_ = 0;
    VerbResult waiting_;
    bool is_waiting_ = false;
    int64_t wait_deadline_ = 0;
    size_t waiting_line_ = 0;
    bool finished_ = false;
    int exit_code_ = 0;
    std::string report_;
    int sink_ = 0;
    std::vector<std::string> log_lines_;
    std::vector<std::string> error_lines_;
};

}  // namespace eng
