#include "shell/keyboard.h"

#include <string>

#include "engine/app/input_map.h"
#include "engine/core/control.h"
#include "engine/ui/focus.h"
#include "shell/prompts/notification.h"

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
