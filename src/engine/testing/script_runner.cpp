/*
 * Runs test scripts against the app, a step per tick(). ScriptVerbs maps each verb to its word
 * limits, an optional check and a handler; ScriptRunner::load() vets the lines with it before the
 * first one acts, then tick() runs them until one asks for frames or a wait. Handlers act through
 * Player, the app or the game's record, and answer with a VerbResult: done, failed or wait. While
 * the runner lives, a log sink collects logged lines for the `log` verb and for the final check
 * for unexpected errors. Exit code 2 means the script was refused at load, 1 that it failed.
 */
#include "engine/testing/script_runner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"
#include "engine/testing/layout_check.h"

namespace eng {
namespace {

// The whole word must be read: "1.5" passes, while "1.5s" stops before the end and fails.
// from_chars ignores the locale and takes no leading '+' or space, so "+2" fails too.
bool to_double(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

double num(const std::string& s) {
    double v = 0;
    to_double(s, v);
    return v;
}

// A check for words that must be numbers (indexes into the words).
std::function<std::string(const std::vector<std::string>&)> numbers_at(const std::vector<size_t>& at,
                                                                       bool non_negative) {
    // The index list is copied into the closure, which outlives this call. An index past the last
    // word is skipped, so the same check fits optional words, such as the X and Y of click.
    return [at, non_negative](const std::vector<std::string>& w) -> std::string {
        for (size_t i : at) {
            if (i >= w.size()) continue;
            double v = 0;
            if (!to_double(w[i], v)) return "'" + w[i] + "' is not a number";
            if (non_negative && v < 0) return "'" + w[i] + "' must not be negative";
        }
        return "";
    };
}

std::string log_text(const ScriptLine& line) {
    return line.args.size() == 1 ? line.args[0] : line.rest;
}

// A line's text after its first word, as written (so that JSON keeps its quotes).
std::string text_after_first_word(const std::string& rest) {
    size_t i = 0;
    if (!rest.empty() && rest[0] == '"') {
        for (i = 1; i < rest.size(); ++i) {
            if (rest[i] == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // word: after "a\"b" 5 what remains is 5.
                ++i;
            } else if (rest[i] == '"') {
                ++i;
                break;
            }
        }
    } else {
        while (i < rest.size() && rest[i] != ' ' && rest[i] != '\t') ++i;
    }
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    return rest.substr(i);
}

// What a record verb compares with: a JSON value, or a pattern for a text ("~REGEX").
struct ExpectedValue {
    bool is_pattern = false;
    std::string pattern;
    Value value;
    std::string error;
};

ExpectedValue parse_expected(const std::string& text) {
    ExpectedValue e;
    if (!text.empty() && text[0] == '~') {
        e.is_pattern = true;
        e.pattern = text.substr(1);
        try {
            // Compiled here to catch a bad pattern while the script is being vetted; compare_at()
            // builds it again for the match.
            std::regex check(e.pattern);
        } catch (const std::regex_error& err) {
            e.error = "'" + e.pattern + "' is not a regular expression: " + err.what();
        }
        return e;
    }
    std::optional<Value> parsed = from_json(text);
    if (parsed)
        e.value = std::move(*parsed);
    else
        e.error = "'" + text + "' is not a JSON value (texts are written in double quotes)";
    return e;
}

// The record verbs' words: POINTER VALUE..., vetted before the script runs.
std::string check_pointer_and_value(const ScriptLine& line) {
    if (std::string e = check_json_pointer(line.args[0]); !e.empty()) return e;
    return parse_expected(text_after_first_word(line.rest)).error;
}

// The compact text form of a value, for reports.
std::string dump(const Value& v) {
    return to_json(v).value_or("(no text form)");
}

VerbResult compare_at(const Value& doc, const ScriptLine& line, const std::string& where) {
    const std::string& pointer = line.args[0];
    const std::string expected_text = text_after_first_word(line.rest);
    const ExpectedValue expected = parse_expected(expected_text);
    const Value* at = value_at_pointer(doc, pointer);
    if (!at) return VerbResult::fail("nothing at " + pointer + " in " + where, expected_text, "nothing");
    const Value& found = *at;
    if (expected.is_pattern) {
        // A text is matched as it reads; any other value in its compact JSON, so that a check can accept
        // every outcome a draw may give ({"m1c":{"item_code":"m1c","amount":2}} for "some rough metal").
        const std::string subject = found.is_text() ? found.as_text() : dump(found);
        // regex_match wants the whole subject: ~ab does not fit "abc", ~ab.* does.
        if (!std::regex_match(subject, std::regex(expected.pattern)))
            return VerbResult::fail(pointer + " in " + where + " does not match", expected_text, dump(found));
        return VerbResult::done();
    }
    if (!json_values_match(expected.value, found))
        return VerbResult::fail(pointer + " in " + where + " differs", dump(expected.value), dump(found));
    return VerbResult::done();
}

// One step of a pointer with its escapes undone; false on a '~' not followed by 0 or 1.
bool unescape_step(std::string_view raw, std::string& out) {
    // One pass from left to right, so an undone escape is not read a second time: "~01" becomes
    // "~1", not "/".
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '~') {
            out += raw[i];
            continue;
        }
        if (i + 1 == raw.size() || (raw[i + 1] != '0' && raw[i + 1] != '1')) return false;
        out += raw[i + 1] == '0' ? '~' : '/';
        ++i;
    }
    return true;
}

}  // namespace

std::string check_json_pointer(std::string_view pointer) {
    if (pointer.empty()) return "";
    std::string why =
        "'" + std::string(pointer) + "' is not a JSON pointer (it starts with '/', and '~' is written ~0)";
    if (pointer[0] != '/') return why;
    std::string step;
    // The bound is <= so that a trailing slash yields one last empty step. For "/a/" (size 3), at
    // = 1 gives "a", at = 3 gives "", and at = 4 ends the loop.
    for (size_t at = 1; at <= pointer.size();) {
        const size_t end = std::min(pointer.find('/', at), pointer.size());
        if (!unescape_step(pointer.substr(at, end - at), step)) return why;
        at = end + 1;
    }
    return "";
}

// Follows the pointer one step at a time, a key in a map or an index in a list, and returns
// nullptr as soon as a step leads nowhere. An empty pointer takes no step and gives `doc` itself.
// The result points into `doc`, so the document must outlive it.
const Value* value_at_pointer(const Value& doc, std::string_view pointer) {
    if (!check_json_pointer(pointer).empty()) return nullptr;
    const Value* cur = &doc;
    std::string step;
    for (size_t at = 1; at <= pointer.size();) {
        const size_t end = std::min(pointer.find('/', at), pointer.size());
        unescape_step(pointer.substr(at, end - at), step);
        at = end + 1;
        if (const ValueMap* m = cur->map()) {
            cur = m->find(step);
        } else if (const ValueList* l = cur->list()) {
            // An index is digits without a leading zero; "-" (past the end) names nothing.
            size_t index = 0;
            const bool digits = !step.empty() && step.find_first_not_of("0123456789") == std::string::npos &&
                                (step.size() == 1 || step[0] != '0');
            // from_chars reports digits too large for size_t as an error, so a huge index names
            // nothing instead of wrapping round.
            if (!digits || std::from_chars(step.data(), step.data() + step.size(), index).ec != std::errc() ||
                index >= l->size())
                return nullptr;
            cur = &(*l)[index];
        } else {
            return nullptr;
        }
        if (!cur) return nullptr;
    }
    return cur;
}

// Compares recursively, by kind. Numbers are compared as reals and may differ by 0.01; the extra
// 1e-9 admits a difference such as 0.31 - 0.3, which floating point makes slightly larger than
// 0.01. Pairs that fit none of the branches fall to plain equality.
bool json_values_match(const Value& expected, const Value& found) {
    if (expected.is_number() && found.is_number())
        return std::abs(expected.as_real() - found.as_real()) <= 0.01 + 1e-9;
    if (expected.is_list() && found.is_list()) {
        const ValueList& e = *expected.list();
        const ValueList& f = *found.list();
        if (e.size() != f.size()) return false;
        for (size_t i = 0; i < e.size(); ++i)
            if (!json_values_match(e[i], f[i])) return false;
        return true;
    }
    if (expected.is_map() && found.is_map()) {
        const ValueMap& e = *expected.map();
        const ValueMap& f = *found.map();
        // With equal sizes, one look-up per expected key is enough, since an extra key in `found`
        // would leave an expected one missing.
        if (e.size() != f.size()) return false;
        for (const auto& [key, value] : e) {
            const Value* other = f.find(key);
            if (!other || !json_values_match(value, *other)) return false;
        }
        return true;
    }
    return expected == found;
}

// Registers the verbs that work on record_, the game's hooks for its state and save. Their
// closures hold `this`, so this object has to stay in place while they are in use.
void ScriptVerbs::add_record_verbs() {
    // The record verbs vet their words and that the game installed what they need.
    auto needs = [this](const char* verb, auto part, auto words) {
        // record_ is looked at when a line is vetted, not here, so the hooks can be installed
        // after construction as long as that happens before the script is loaded.
        return [this, verb, part, words](const std::vector<std::string>& w) -> std::string {
            if (!(record_.*part))
                return std::string(verb) + " needs the game's record, which this program does not install";
            return words(w);
        };
    };
    const auto no_words = [](const std::vector<std::string>&) { return std::string(); };
    add(
        "load_save", 1, 1,
        [this](ScriptCall& c) {
            const std::filesystem::path file = c.runner.resolve(c.args()[0]);
            std::string error;
            const auto bytes = read_file_capped(file, 64u << 20, &error);
            if (!bytes)
                return VerbResult::fail("cannot read " + file.string() + ": " + error, "a JSON file", error);
            const std::optional<Value> save =
                from_json(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
            if (!save)
                return VerbResult::fail(file.string() + " is not JSON", "a save as JSON text",
                                        "malformed JSON");
            if (!record_.write_save(*save, &error))
                return VerbResult::fail("the save was not written: " + error, "a written save", error);
            return VerbResult::done(1);
        },
        needs("load_save", &GameRecord::write_save, no_words));
    // The pointer and value are checked with the whole line, in vet() below.
    add(
        "expect_state", 2, -1,
        [this](ScriptCall& c) { return compare_at(record_.state(), c.line, "the game state"); },
        needs("expect_state", &GameRecord::state, no_words));
    add(
        "expect_save", 2, -1,
        [this](ScriptCall& c) {
            std::string error;
            const auto save = record_.read_save(&error);
            if (!save) return VerbResult::fail("cannot read the save: " + error, "a save on disk", error);
            return compare_at(*save, c.line, "the save");
        },
        needs("expect_save", &GameRecord::read_save, no_words));
    // Has to follow the add() calls above, because add() takes the verb out of this set.
    compares_json_ = {"expect_state", "expect_save"};
    add(
        "state", 0, 0,
        [this](ScriptCall&) {
            std::printf("%s\n", to_json(record_.state(), 2).value_or("null").c_str());
            std::fflush(stdout);
            return VerbResult::done();
        },
        needs("state", &GameRecord::state, no_words));
}

ScriptVerbs::ScriptVerbs() {
    add(
        "click", 1, 3,
        [](ScriptCall& c) {
            std::optional<Vec2> at;
            if (c.args().size() == 3) at = Vec2{num(c.args()[1]), num(c.args()[2])};
            return VerbResult::from(c.player.click(c.args()[0], at), 1);
        },
        [](const std::vector<std::string>& w) -> std::string {
            if (w.size() == 2) return "click takes PATH or PATH X Y";
            return numbers_at({1, 2}, false)(w);
        });
    add("hover", 1, 1, [](ScriptCall& c) { return VerbResult::from(c.player.hover(c.args()[0]), 1); });
    add(
        "drag", 3, 3,
        [](ScriptCall& c) {
            return VerbResult::from(c.player.drag(c.args()[0], num(c.args()[1]), num(c.args()[2])), 1);
        },
        numbers_at({1, 2}, false));
    add(
        "wheel", 2, 2,
        [](ScriptCall& c) { return VerbResult::from(c.player.wheel(c.args()[0], int(num(c.args()[1]))), 1); },
        [](const std::vector<std::string>& w) -> std::string {
            double v = 0;
            // Bounds what the handler casts to int: "3" and "-2.0" pass, "1.5" does not. "nan"
            // fails because it is unequal to itself, "inf" because of the limit.
            if (!to_double(w[1], v) || v != std::trunc(v) || std::abs(v) > 1000)
                return "'" + w[1] + "' is not a whole number of notches (at most 1000 either way)";
            return "";
        });
    // A key is held for one frame and released before the next line, named by action or by key.
    auto held_key = [](Check (Player::*down)(const std::string&), Check (Player::*up)(const std::string&)) {
        // Presses now and hands over the release as the poll of a wait. The runner calls it on its
        // next tick, and as it answers done at once, the limit of 1 second does not come into
        // play. A failed press ends the line without a release.
        return [down, up](ScriptCall& c) {
            const std::string name = c.args()[0];
            if (Check k = (c.player.*down)(name); !k) return VerbResult::from(k);
            // The closure runs after `c` is gone, so it keeps a copy of the name and a pointer to
            // the runner's player instead of a reference to `c`.
            Player* player = &c.player;
            return VerbResult::wait_for(
                [player, up, name] {
                    (void)(player->*up)(name);
                    return VerbResult::done();
                },
                1.0);
        };
    };
    add("key", 1, 1, held_key(&Player::key_down, &Player::key_up));
    add("press_key", 1, 1, held_key(&Player::key_name_down, &Player::key_name_up));
    // Without a poll the wait simply lasts until its deadline, and reaching that counts as
    // success.
    add(
        "wait", 1, 1, [](ScriptCall& c) { return VerbResult::wait_for(nullptr, num(c.args()[0])); },
        numbers_at({0}, true));
    add(
        "wait_until", 4, 4,
        [](ScriptCall& c) {
            Player* player = &c.player;
            const std::string path = c.args()[0], prop = c.args()[1], value = c.args()[2];
            auto poll = [player, path, prop, value] {
                return VerbResult::from(player->expect(path, prop, value));
            };
            // Tried once right away, so a condition that already holds costs no frame. A failed
            // expect, also one for a part that does not exist yet, means asking again on later
            // ticks until the time is up.
            VerbResult now = poll();
            if (now.kind == VerbResult::Kind::done) return now;
            return VerbResult::wait_for(poll, num(c.args()[3]));
        },
        numbers_at({3}, true));
    add("expect", 3, 3, [](ScriptCall& c) {
        return VerbResult::from(c.player.expect(c.args()[0], c.args()[1], c.args()[2]));
    });
    add("goto_scene", 1, 1, [](ScriptCall& c) {
        const std::string path = c.args()[0];
        if (!c.app.tree().scene_exists(path))
            return VerbResult::fail("no screen is registered under '" + path + "'", path, "no such screen");
        c.app.tree().change_scene(path);
        return VerbResult::done(1);
    });
    add("expect_scene", 1, 1, [](ScriptCall& c) {
        const std::string& now = c.app.tree().current_scene_path();
        if (now == c.args()[0]) return VerbResult::done();
        return VerbResult::fail("the current screen is '" + now + "'", c.args()[0], now);
    });
    add("screenshot", 1, 1, [](ScriptCall& c) {
        std::string error;
        if (!c.app.screenshot(c.args()[0], &error))
            return VerbResult::fail("cannot write the screenshot: " + error, "a PNG at " + c.args()[0],
                                    error);
        return VerbResult::done();
    });
    add_record_verbs();
    add("check_layouts", 1, 1, [](ScriptCall& c) {
        const std::string& folder = c.args()[0];
        const LayoutCheck r = check_layouts(c.app.tree().layouts(), folder);
        if (r.errors.empty()) {
            log_info("checked " + std::to_string(r.files) + " layouts under " + folder);
            return VerbResult::done();
        }
        std::string found;
        for (const auto& e : r.errors) found += "\n    " + e;
        return VerbResult::fail(std::to_string(r.errors.size()) + " layout errors in " +
                                    std::to_string(r.files) + " layouts under " + folder,
                                "no layout errors", found);
    });
    add("log", 1, -1, [](ScriptCall& c) {
        // Searches what the sink has collected since the runner was made, for a part of a line.
        // The same script line also tells finish_checks() that an error containing this text is
        // expected.
        const std::string text = log_text(c.line);
        for (const auto& l : c.runner.log_lines())
            if (l.find(text) != std::string::npos) return VerbResult::done();
        return VerbResult::fail("no log line contains '" + text + "'", text, "no such line");
    });
}

// Adding a verb that exists replaces it. A negative max_args means no upper limit, and with an
// empty check the word count alone is vetted.
void ScriptVerbs::add(std::string verb, int min_args, int max_args, VerbHandler handler,
                      std::function<std::string(const std::vector<std::string>&)> check) {
    compares_json_.erase(verb);  // a verb the game replaces vets its own words
    verbs_[std::move(verb)] = Verb{min_args, max_args, std::move(handler), std::move(check)};
}

// Returns the reason a line cannot run, or an empty text. The count comes first because later
// checks index the words without looking, as wheel's does with w[1].
std::string ScriptVerbs::vet(const ScriptLine& line) const {
    auto it = verbs_.find(line.verb);
    if (it == verbs_.end()) return "unknown verb '" + line.verb + "'";
    const Verb& v = it->second;
    const int n = static_cast<int>(line.args.size());
    if (n < v.min_args || (v.max_args >= 0 && n > v.max_args)) {
        std::string want = std::to_string(v.min_args);
        if (v.max_args != v.min_args)
            want += v.max_args < 0 ? " or more" : " to " + std::to_string(v.max_args);
        return line.verb + " takes " + want + " words, got " + std::to_string(n);
    }
    if (v.check) {
        if (std::string e = v.check(line.args); !e.empty()) return e;
    }
    if (compares_json_.contains(line.verb)) return check_pointer_and_value(line);
    return "";
}

VerbResult ScriptVerbs::run(ScriptCall& call) const {
    auto it = verbs_.find(call.line.verb);
    if (it == verbs_.end()) return VerbResult::fail("unknown verb", "a verb", call.line.verb);
    return it->second.handler(call);
}

ScriptRunner::ScriptRunner(App& app, const ScriptVerbs& verbs, std::string file_name)
    : app_(app), verbs_(verbs), player_(app), file_(std::move(file_name)) {
    // Collects from construction on, so an error logged before the first tick also counts in
    // finish_checks().
    sink_ = add_log_sink([this](LogLevel level, std::string_view text) {
        log_lines_.emplace_back(text);
        if (level == LogLevel::error) error_lines_.emplace_back(text);
    });
}

ScriptRunner::~ScriptRunner() {
    // The sink holds `this`, so it must not outlive the runner.
    remove_log_sink(sink_);
}

// Relative paths start at the script's folder, not the working directory: "saves/a.json" in
// "tests/run.txt" becomes "tests/saves/a.json".
std::filesystem::path ScriptRunner::resolve(const std::string& file) const {
    std::filesystem::path p(file);
    if (p.is_absolute()) return p;
    return std::filesystem::path(file_).parent_path() / p;
}

bool ScriptRunner::load(const std::string& text) {
    ScriptParse p = parse_script(text);
    if (!p.error.empty()) {
        // Drops the first five characters of the parser's message; substr throws if the message is
        // shorter than that.
        report_ = file_ + ":" + p.error.substr(5) + "\n";
        std::fprintf(stderr, "%s", report_.c_str());
        exit_code_ = 2;
        finished_ = true;
        return false;
    }
    // The lines are vetted before lines_ is filled, so a mistake in the last one stops the script
    // before the first has acted.
    for (const auto& line : p.lines) {
        if (std::string e = verbs_.vet(line); !e.empty()) {
            report_ = file_ + ":" + std::to_string(line.number) + ": " + line.verb + ": " + e + "\n";
            std::fprintf(stderr, "%s", report_.c_str());
            exit_code_ = 2;
            finished_ = true;
            return false;
        }
    }
    lines_ = std::move(p.lines);
    return true;
}

void ScriptRunner::fail(const ScriptLine& line, const VerbResult& r) {
    report_ = file_ + ":" + std::to_string(line.number) + ": " + line.verb + " failed: " + r.message +
              "\n  expected: " + r.expected + "\n  found:    " + r.found + "\n";
    std::fprintf(stderr, "%s", report_.c_str());
    exit_code_ = 1;
    finished_ = true;
}

// Reached when all lines have run; a line that fails ends the script through fail() instead. An
// error counts as named if it contains the text of a `log` line anywhere in the script, and the
// first one that is not named is reported.
void ScriptRunner::finish_checks() {
    // An error the script did not name with a `log` line fails it, as in the harness.
    for (const auto& e : error_lines_) {
        bool named = false;
        for (const auto& l : lines_)
            if (l.verb == "log" && e.find(log_text(l)) != std::string::npos) named = true;
        if (!named) {
            report_ = file_ +
                      ": an error was logged that the script does not expect (name it with `log TEXT`)" +
                      "\n  expected: no error\n  found:    " + e + "\n";
            std::fprintf(stderr, "%s", report_.c_str());
            exit_code_ = 1;
            break;
        }
    }
    finished_ = true;
}

// Advances the script and returns whether it needs another tick. Idle frames come first, then a
// pending wait, then new lines; these run one after another in the same tick until one needs time.
bool ScriptRunner::tick() {
    if (finished_) return false;
    if (frames_to_skip_ > 0) {
        --frames_to_skip_;
        return true;
    }
    if (is_waiting_) {
        const ScriptLine& line = lines_[waiting_line_];
        VerbResult r = waiting_.poll ? waiting_.poll() : VerbResult::fail("", "", "");
        const bool plain_wait = !waiting_.poll;
        // The poll is asked before the deadline is looked at, so a condition that comes true on
        // the last tick still passes.
        if (!plain_wait && r.kind == VerbResult::Kind::done) {
            is_waiting_ = false;
            frames_to_skip_ = r.frames_after;
            if (frames_to_skip_ > 0) return true;
        } else if (app_.tree().time() >= wait_deadline_) {
            is_waiting_ = false;
            // An expired plain wait falls through to the next lines in this same tick; a poll that
            // is still failing ends the script.
            if (!plain_wait) {
                r.message = "still not so after " + line.args.back() + " s: " + r.message;
                fail(line, r);
                return false;
            }
        } else {
            return true;
        }
    }
    while (next_ < lines_.size()) {
        // Moved on before the line runs, so that after a wait the script resumes with the
        // following line.
        const size_t index = next_++;
        const ScriptLine& line = lines_[index];
        ScriptCall call{app_, player_, *this, line};
        VerbResult r = verbs_.run(call);
        if (r.kind == VerbResult::Kind::failed) {
            fail(line, r);
            return false;
        }
        if (r.kind == VerbResult::Kind::wait) {
            waiting_ = std::move(r);
            is_waiting_ = true;
            waiting_line_ = index;
            // The limit is counted in the tree's time. `wait 0` still ends this tick, since the
            // deadline is first tested on the next one.
            wait_deadline_ = app_.tree().time() + ticks_from_seconds(waiting_.max_seconds);
            return true;
        }
        if (r.frames_after > 0) {
            // This return already uses up one frame: with frames_after = 1 nothing is skipped and
            // the next line runs on the next tick, with 3 two ticks are skipped.
            frames_to_skip_ = r.frames_after - 1;
            return true;
        }
    }
    finish_checks();
    return false;
}

}  // namespace eng
