// The scripted-play verbs that reach the game's record: load_save, expect_state, expect_save, state.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/platform/app.h"
#include "engine/platform/script_runner.h"
#include "engine/serialize.h"
#include "game/game_app.h"

namespace orvane {

namespace {

std::string text_of(const eng::Value& v) {
    auto s = eng::to_json(v);
    return s ? *s : std::string("(not representable)");
}

// The value at a path of map keys and list indexes ("item_list/0/item_code"); null when absent.
eng::Value at_path(const eng::Value& root, const std::string& path) {
    eng::Value cur = root;
    std::stringstream steps(path);
    std::string step;
    while (std::getline(steps, step, '/')) {
        if (cur.is_map()) {
            cur = cur.get(step);
        } else if (const eng::ValueList* list = cur.list()) {
            char* end = nullptr;
            const long index = std::strtol(step.c_str(), &end, 10);
            if (step.empty() || *end || index < 0 || size_t(index) >= list->size()) return {};
            cur = (*list)[size_t(index)];
        } else {
            return {};
        }
    }
    return cur;
}

// Compares the value at key with what the script wrote: JSON (3, 1.5, true, "m1a", [..]) or, when
// that does not parse, a bare text.
eng::VerbResult compare(const eng::Value& record, const std::string& key, const std::string& expected,
                        const std::string& what) {
    const eng::Value found = at_path(record, key);
    auto want = eng::from_json(expected);
    const eng::Value wanted = want ? *want : eng::Value(expected);
    // Reals written as whole numbers in a script still match a stored real.
    bool same = found == wanted;
    if (!same && found.is_number() && wanted.is_number())
        same = std::abs(found.as_real() - wanted.as_real()) < 1e-9 && (found.is_real() || wanted.is_real());
    if (same) return eng::VerbResult::done();
    return eng::VerbResult::fail(what + " '" + key + "' differs", text_of(wanted), text_of(found));
}

}  // namespace

void Game::install_script_verbs() {
    eng::ScriptVerbs& verbs = app.script_verbs();

    verbs.add("state", 0, 0, [this](eng::ScriptCall&) {
        std::printf("%s\n", text_of(globals.game_data).c_str());
        std::fflush(stdout);
        return eng::VerbResult::done();
    });

    // load_save FILE: FILE (JSON text, relative to tests/) becomes the save file and is continued.
    verbs.add("load_save", 1, 1, [this](eng::ScriptCall& call) {
        std::filesystem::path file = call.args()[0];
        if (file.is_relative()) file = app.test_dir() / file;
        std::ifstream in(file, std::ios::binary);
        if (!in) return eng::VerbResult::fail("cannot read " + file.string(), "a readable file", "none");
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        auto value = eng::from_json(text.str(), &why);
        if (!value || !value->is_map())
            return eng::VerbResult::fail(file.string() + " is no save", "a JSON map", why);
        eng::Value record = *value;
        if (!record.get("game_data").is_map()) record = eng::Value::map_of({{"game_data", record}});
        if (!save._game_save(save.save_name, record))
            return eng::VerbResult::fail("the save file could not be written", "written", "not written");
        if (!save.continue_save()) return eng::VerbResult::fail("the save did not load", "loaded", "refused");
        return eng::VerbResult::done(1);
    });

    // expect_state KEY VALUE: the record's value at KEY (steps joined by "/").
    verbs.add("expect_state", 2, 2, [this](eng::ScriptCall& call) {
        return compare(globals.game_data, call.args()[0], call.args()[1], "state");
    });

    // expect_save exists true|false, or expect_save KEY VALUE on the record held by the save file.
    verbs.add("expect_save", 2, 2, [this](eng::ScriptCall& call) {
        const std::string& key = call.args()[0];
        if (key == "exists") {
            const bool want = call.args()[1] == "true";
            const bool has = save.exists();
            if (has == want) return eng::VerbResult::done();
            return eng::VerbResult::fail("the save file's presence differs", want ? "true" : "false",
                                         has ? "true" : "false");
        }
        const eng::Value held = save._game_load(save.save_name);
        if (!held.get("game_data").is_map())
            return eng::VerbResult::fail("no readable save file", "a save",
                                         held.is_null() ? "none" : "unreadable");
        return compare(held.get("game_data"), key, call.args()[1], "save");
    });
}

}  // namespace orvane
