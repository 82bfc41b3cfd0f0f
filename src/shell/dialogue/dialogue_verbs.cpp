/*
 * Adds a scripted command that starts a dialogue by script name, arc and story key. Each of the
 * three is checked against the content first, so a wrong name fails the command with a message and
 * the manager is not called.
 */
#include "shell/dialogue/dialogue_verbs.h"

#include "engine/testing/script_runner.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/dialogue/dialogue_reader.h"
#include "state/content.h"

namespace orvane {

void install_dialogue_verbs(eng::ScriptVerbs& verbs, CutsceneManager& manager, const Content& content) {
    verbs.add("start_dialogue", 3, 3, [&manager, &content](eng::ScriptCall& call) {
        const std::string& name = call.args()[0];
        // The name "upgrades" is taken by the upgrade table and is not looked up among the named
        // scripts.
        const eng::Value& script = name == "upgrades" ? content.upgrades_script() : content.script(name);
        if (!script.is_map())
            return eng::VerbResult::fail("no dialogue script named '" + name + "'", "a script name", name);
        const eng::Value arc = script.get(call.args()[1]);
        if (!arc.is_map())
            return eng::VerbResult::fail("the script '" + name + "' has no arc '" + call.args()[1] + "'",
                                         "an arc", call.args()[1]);
        const std::string& key = call.args()[2];
        bool found = false;
        // These keys come straight from the content, with or without a variant: "t1" and "t1||v2"
        // both match "t1", since substr keeps the whole key when find returns npos.
        for (const std::string& k : arc.map()->keys())
            found = found || k.substr(0, k.find(DialogueReader::DELIMITER)) == key;
        if (!found)
            return eng::VerbResult::fail(
                "the arc '" + call.args()[1] + "' has no node '" + call.args()[2] + "'", "a story key",
                call.args()[2]);
        manager.start_dialogue(script, call.args()[1], call.args()[2]);
        return eng::VerbResult::done(1);
    });
}

}  // namespace orvane
