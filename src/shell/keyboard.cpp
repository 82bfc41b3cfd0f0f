/*
 * Registers the game's own keys and carries the player's changes to them between the input map and
 * the preferences record. Stored bindings are laid over the defaults, so add_game_actions has to
 * run before load_bindings: an action not yet in the map is skipped as unknown. A change of key
 * takes two steps, plan_rebind to decide and apply_rebind to act, and bindings_record then yields
 * the table to store.
 */
#include "shell/keyboard.h"

#include <algorithm>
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

// Walks from the node itself up through its parents, so a button at any depth inside a
// notification counts.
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
        // An empty list passes this check: bindings_record stores an action left without keys that
        // way, and it has to read back the same.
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

eng::Value bindings_record(const eng::InputMap& input, const eng::Value& stored) {
    eng::Value out = eng::Value::new_map();
    for (const std::string_view name : REBINDABLE_ACTIONS) {
        const std::string action(name);
        const auto keys = input.keys_of(action);
        // Defaults are left out, so an action absent from the table reads back with its default
        // keys.
        if (keys == input.default_keys_of(action)) continue;
        eng::Value list = eng::Value::new_list();
        for (const std::string& k : keys) list.list()->push_back(eng::Value(k));
        out[action] = list;
    }
    if (stored.is_map())
        for (const auto& [action, keys] : *stored.map())
            if (!input.has_action(action)) out[action] = keys.deep_copy();
    return out;
}

void load_bindings(const Save& save, eng::InputMap& input) {
    const eng::Value record = save._game_load(PREFERENCES_TITLE);
    if (record.is_map()) apply_bindings(record, input);
}

bool needs_a_key(std::string_view action) {
    return action == "accept" || action == "cancel" || action == "focus_next" || action == "focus_prev";
}

Rebind plan_rebind(const eng::InputMap& input, const std::string& action, const eng::InputMap::Chord& chord) {
    Rebind plan;
    plan.key = eng::InputMap::name_of(chord);
    // With no other holder the loop does not run and the plan stays a bind.
    for (const std::string& other : input.others_bound_to(chord, action)) {
        const bool rebindable = std::find(REBINDABLE_ACTIONS.begin(), REBINDABLE_ACTIONS.end(), other) !=
                                REBINDABLE_ACTIONS.end();
        // If accept has two keys, one can be taken; if it has a single key the whole plan is
        // refused, even when a holder before it could have given the key up.
        if (!rebindable || (needs_a_key(other) && input.keys_of(other).size() <= 1)) {
            plan.kind = Rebind::Kind::refused;
            plan.holder = other;
            plan.reserved = !rebindable;
            // Holders met earlier in the loop may already be listed; a refused plan must name none
            // to take the key from.
            plan.from.clear();
            return plan;
        }
        plan.kind = Rebind::Kind::move;
        plan.from.push_back(other);
    }
    return plan;
}

// Works from the holders listed in the plan without looking them up again, so the bindings must
// not change between planning and applying.
bool apply_rebind(eng::InputMap& input, const std::string& action, const Rebind& plan) {
    if (plan.kind == Rebind::Kind::refused) return false;
    const auto chord = eng::InputMap::chord_of(plan.key);
    if (!chord) return false;
    for (const std::string& other : plan.from) {
        std::vector<std::string> rest;
        for (const std::string& k : input.keys_of(other))
            if (eng::InputMap::chord_of(k) != chord) rest.push_back(k);
        input.set_keys(other, rest);
    }
    // Replaces the whole list: an action that had two keys ends with just this one.
    return input.set_keys(action, {plan.key});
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
