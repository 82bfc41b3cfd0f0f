#include "shell/keyboard.h"

#include <string>
#include <vector>

#include "engine/app/input_map.h"
#include "engine/core/control.h"
#include "engine/core/log.h"
#include "engine/data/value.h"
#include "engine/ui/focus.h"
#include "shell/prompts/notification.h"
#include "state/save.h"

namespace orvane {

void add_game_actions(eng::InputMap& input) {
    for (int i = 1; i <= 5; ++i) input.add_action("setting_" + std::to_string(i), {std::to_string(i)});
    input.add_action("inventory", {"I"});
    input.add_action("map", {"M"});
    input.add_action("history", {"H"});
}

namespace {

bool in_notification(const eng::Node* node) {
    for (; node; node = node->parent())
        if (dynamic_cast<const Notification*>(node->controller())) return true;
    return false;
}

}  // namespace

int apply_bindings(const eng::Value& record, eng::InputMap& input) {
    const eng::Value bindings = record.get(BINDINGS_KEY);
    if (!bindings.is_map()) {
        if (!bindings.is_null())
            eng::log_warning("preferences: \"bindings\" is not a table; the default keys stay");
        return 0;
    }
    int bound = 0;
    for (const auto& [action, keys] : *bindings.map()) {
        if (!input.has_action(action)) {
            eng::log_warning("preferences: no action \"" + action + "\" to bind; skipped");
            continue;
        }
        std::vector<std::string> names;
        bool ok = keys.is_list();
        if (ok)
            for (const eng::Value& k : *keys.list())
                ok = ok && k.is_text() && (names.push_back(k.as_text()), true);
        if (!ok || !input.set_keys(action, names)) {
            eng::log_warning("preferences: the keys of \"" + action +
                             "\" are not key names; its default keys stay");
            continue;
        }
        ++bound;
    }
    return bound;
}

void load_bindings(const Save& save, eng::InputMap& input) {
    const eng::Value record = save._game_load(PREFERENCES_TITLE);
    if (record.is_map()) apply_bindings(record, input);
}

bool press_topmost_close(eng::Node* root) {
    // The chain holds only what nothing covers, in tree order: the last Close is the topmost panel's.
    const auto chain = eng::ui::focus_chain(root);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        eng::Control* c = *it;
        if ((c->name() == "Close" || c->name() == "Decline") && !in_notification(c)) {
            c->activate();
            return true;
        }
    }
    return false;
}

}  // namespace orvane
