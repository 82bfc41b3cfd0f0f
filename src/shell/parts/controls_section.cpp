/*
 * Lets the player change key bindings by way of a small state machine. A non-empty waiting_ means
 * that a row waits for a key and the input service's capture hook is set; a non-empty asking_for_
 * means that a question about pending_ is open. A captured key ends the wait first and is then
 * turned into a plan, which is refused, applied at once, or held until the question is answered.
 * Whatever changes the bindings goes on to refresh the rows, since the labels do not follow the
 * map by themselves.
 */
#include "shell/parts/controls_section.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/app/input_map.h"
#include "engine/app/input_service.h"
#include "engine/core/control.h"
#include "engine/core/input_event.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "shell/parts/hints.h"
#include "state/texts.h"

namespace orvane {

namespace {

constexpr std::string_view ROW_LAYOUT = "layouts/controls_row.json";
// Rows per column: the first half of the actions on the left, the rest on the right.
constexpr size_t ROWS_PER_COLUMN = (REBINDABLE_ACTIONS.size() + 1) / 2;
// Each refresh tries the larger size first and falls back to the smaller one only when the text is
// too wide.
constexpr int KEY_FONT = 15;
constexpr int KEY_FONT_SMALL = 12;

// Shift, Ctrl, Alt and the system keys only change another key: the wait goes on for that one.
bool is_modifier(int32_t keycode) {
    switch (keycode) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE:
        case SDLK_CAPSLOCK:
            return true;
        default:
            return false;
    }
}

// The search goes on behind the inserted value, so a value that contains the field is not expanded
// again. The field must not be empty: an empty one matches at every position and the loop would
// not end.
void replace_all(std::string& text, std::string_view field, std::string_view value) {
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

}  // namespace

ControlsSection::ControlsSection(eng::Node& root, const Texts& texts, eng::InputService& input)
    : root_(root), texts_(texts), input_(input), input_alive_(input.lifetime()) {
    panel_ = root_.find("Panel");
    catcher_ = root_.find_as<eng::Control>("Catcher");
    question_ = root_.find("Ask");
    hint_ = root_.find_as<eng::ui::Label>("Panel/Hint");
    message_ = root_.find_as<eng::ui::Label>("Ask/Panel/Message");
    // A missing button is logged and skipped, so the rest of the section still works.
    auto connect = [this](const char* path, void (ControlsSection::*handler)()) {
        if (auto* b = root_.find_as<eng::TextureButton>(path))
            b->pressed.connect(&root_, [this, handler] { (this->*handler)(); });
        else
            eng::log_error(std::string("the controls section has no ") + path);
    };
    connect("Panel/Close", &ControlsSection::_on_close_pressed);
    connect("Panel/Back", &ControlsSection::_on_close_pressed);
    connect("Panel/Reset", &ControlsSection::_on_reset_pressed);
    connect("Ask/Panel/Confirm", &ControlsSection::_on_confirm_pressed);
    connect("Ask/Panel/Decline", &ControlsSection::_on_decline_pressed);
    // Any press while a row waits ends the wait: the catcher over everything takes it from the
    // controls, and this hears it.
    input_.input_event.connect(&root_, [this](const eng::InputEvent& e) {
        if (!waiting_.empty() && e.is_left_press()) {
            stop_waiting();
            say(texts_.get("controls.hint"));
        }
    });

    eng::SceneTree* tree = root_.tree();
    eng::Node* columns[] = {root_.find("Panel/Left"), root_.find("Panel/Right")};
    // With 7 actions ROWS_PER_COLUMN is (7 + 1) / 2 = 4, so indexes 0 to 3 go left and 4 to 6 go
    // right. Without a tree there are no layouts to build from, and the list stays empty.
    for (size_t i = 0; tree && i < REBINDABLE_ACTIONS.size(); ++i) {
        eng::Node* column = columns[i < ROWS_PER_COLUMN ? 0 : 1];
        std::unique_ptr<eng::Node> built = tree->layouts().instance(ROW_LAYOUT);
        if (!column || !built) {
            eng::log_error("the controls section cannot build its rows");
            break;
        }
        const std::string action(REBINDABLE_ACTIONS[i]);
        built->set_name(action);
        eng::Node* row = column->add_child_node(std::move(built));
        if (auto* name = row->find_as<eng::ui::Label>("Action")) name->set_text(action_word(action));
        // The row only borrows its controls, which belong to the node tree. Either pointer may be
        // null when the layout lacks the node, hence the checks wherever rows are used.
        Row r{action, row->find_as<eng::TextureButton>("Key"), row->find_as<eng::ui::Label>("Key/Label")};
        // The action is captured by value, because the local string ends with this turn of the
        // loop.
        if (r.key) r.key->pressed.connect(&root_, [this, action] { _on_key_pressed(action); });
        rows_.push_back(r);
    }
    if (catcher_) catcher_->hide();
    if (question_) question_->hide();
    refresh_rows();
}

ControlsSection::~ControlsSection() {
    stop_waiting();
}

bool ControlsSection::is_open() const {
    return root_.visible();
}

// The wait and the question are ended in both directions, so a section opened again starts with
// neither.
void ControlsSection::show(bool open) {
    stop_waiting();
    close_question();
    if (open) {
        refresh_rows();
        say(texts_.get("controls.hint"));
        root_.show();
    } else {
        root_.hide();
    }
}

// The action's own name completes the text key: "jump" would be looked up as
// "controls.action.jump".
std::string ControlsSection::action_word(std::string_view action) const {
    return texts_.get("controls.action." + std::string(action));
}

// The fields are filled one after the other, so a later pass also sees what an earlier one
// inserted. A field without an argument is replaced by nothing.
std::string ControlsSection::words(std::string_view key, std::string_view action, std::string_view key_name,
                                   std::string_view other) const {
    std::string text = texts_.get(key);
    replace_all(text, "{action}", action);
    replace_all(text, "{key}", key_name);
    replace_all(text, "{other}", other);
    return text;
}

void ControlsSection::say(const std::string& text) {
    if (hint_) hint_->set_text(text);
}

void ControlsSection::refresh_rows() {
    for (const Row& r : rows_) {
        if (!r.label) continue;
        if (r.action == waiting_) {
            r.label->set_text("...");
            continue;
        }
        const std::string keys = keys_word(input_.map(), r.action);
        r.label->set_text(keys.empty() ? texts_.get("controls.none") : keys);
        // Three keys in a row take a smaller face rather than run out of the button.
        r.label->set_font_size(KEY_FONT);
        // Measured after the text and the normal size are set, so a label shrunk by an earlier
        // refresh grows back once its keys fit.
        if (r.label->content_size().x > r.label->size().x) r.label->set_font_size(KEY_FONT_SMALL);
    }
}

// Does nothing when the wait was not begun from a focused key, so a mouse player's focus is not
// moved.
void ControlsSection::focus_row(const std::string& action) {
    if (!refocus_) return;
    for (const Row& r : rows_)
        if (r.action == action && r.key) r.key->grab_focus();
}

void ControlsSection::_on_key_pressed(const std::string& action) {
    start_waiting(action);
}

// Choosing another row during a wait just replaces the action, and the refresh gives the former
// row its keys back.
void ControlsSection::start_waiting(const std::string& action) {
    waiting_ = action;
    // Decided once per wait and not cleared when it ends, because the question that may follow
    // still needs it for its own focus and for the row's.
    refocus_ = false;
    for (const Row& r : rows_)
        if (r.action == action && r.key) refocus_ = r.key->has_focus();
    input_.capture_keys = [this](const eng::InputEvent& e) { _on_key_captured(e); };
    if (catcher_) catcher_->show();
    refresh_rows();
    say(words("controls.waiting", action_word(action)));
}

void ControlsSection::stop_waiting() {
    // Callers need not check for a wait first, and a capture hook is not cleared when this section
    // has none under way.
    if (waiting_.empty()) return;
    // Cleared before the refresh below, which would otherwise draw the row as still waiting.
    waiting_.clear();
    // The input service may be gone first when the whole game shuts down.
    if (!input_alive_.expired()) input_.capture_keys = nullptr;
    if (catcher_) catcher_->hide();
    refresh_rows();
}

void ControlsSection::_on_key_captured(const eng::InputEvent& event) {
    // A modifier leaves the wait untouched, so Shift followed by K arrives here again as K with
    // the Shift flag.
    if (waiting_.empty() || is_modifier(event.keycode)) return;
    // Copied because stop_waiting empties waiting_.
    const std::string action = waiting_;
    stop_waiting();
    // The focus stays on the row, where a keyboard player left it.
    focus_row(action);
    // Only Shift becomes part of the binding; with Ctrl held, K is still taken as plain K.
    const bool shift = (event.modifiers & eng::MOD_SHIFT) != 0;
    // Plain Escape calls the wait off and changes no binding, while Shift with Escape goes on as
    // an ordinary chord.
    if (event.keycode == SDLK_ESCAPE && !shift) {
        say(texts_.get("controls.hint"));
        return;
    }
    const eng::InputMap::Chord chord{event.keycode, shift};
    const std::string name = eng::InputMap::name_of(chord);
    // A key SDL cannot name back could not be read from the file again.
    if (eng::InputMap::chord_of(name) != chord) {
        say(texts_.get("controls.unnamed"));
        return;
    }
    const Rebind plan = plan_rebind(input_.map(), action, chord);
    const std::string key = key_word(plan.key);
    switch (plan.kind) {
        case Rebind::Kind::refused:
            say(plan.reserved ? words("controls.reserved", {}, key, action_word(plan.holder))
                              : words("controls.last_key", {}, key, action_word(plan.holder)));
            return;
        case Rebind::Kind::move:
            // The plan is not applied yet: ask stores it, and only _on_confirm_pressed carries it
            // out.
            ask(action, plan);
            return;
        case Rebind::Kind::bind:
            apply_rebind(input_.map(), action, plan);
            refresh_rows();
            say(words("controls.bound", action_word(action), key));
            return;
    }
}

// Keeps the action and the plan until an answer comes. The holders' words are joined for the
// question, so two of them read as "Jump / Duck".
void ControlsSection::ask(const std::string& action, const Rebind& plan) {
    asking_for_ = action;
    pending_ = plan;
    std::string others;
    for (const std::string& a : plan.from) others += (others.empty() ? "" : " / ") + action_word(a);
    const std::string question = words("controls.ask", {}, key_word(plan.key), others);
    if (message_) message_->set_text(question);
    say(words("controls.ask_hint", action_word(action), key_word(plan.key)));
    if (question_) question_->show();
    // A keyboard player answers from the question at once.
    if (auto* yes = root_.find_as<eng::TextureButton>("Ask/Panel/Confirm"); yes && refocus_)
        yes->grab_focus();
}

// An empty asking_for_ is what marks that no question is open, and both answer handlers rely on
// it.
void ControlsSection::close_question() {
    if (question_) question_->hide();
    asking_for_.clear();
    pending_ = {};
}

void ControlsSection::_on_confirm_pressed() {
    // Both are copied before close_question resets the members they come from.
    const std::string action = asking_for_;
    const Rebind plan = pending_;
    close_question();
    // An answer without an open question, such as a second press, ends here and leaves the
    // bindings alone.
    if (action.empty()) return;
    apply_rebind(input_.map(), action, plan);
    refresh_rows();
    focus_row(action);
    say(words("controls.moved", action_word(action), key_word(plan.key)));
}

// The bindings stay as they are, since the plan was never applied; the focus goes back to the row
// and the hint names who keeps the key.
void ControlsSection::_on_decline_pressed() {
    const std::string action = asking_for_;
    const Rebind plan = pending_;
    close_question();
    if (action.empty()) return;
    focus_row(action);
    std::string others;
    for (const std::string& a : plan.from) others += (others.empty() ? "" : " / ") + action_word(a);
    say(words("controls.kept", {}, key_word(plan.key), others));
}

void ControlsSection::_on_reset_pressed() {
    // The wait and the question go first, so a plan made against the old bindings cannot be
    // confirmed after the reset.
    stop_waiting();
    close_question();
    input_.map().reset_to_defaults();
    refresh_rows();
    say(texts_.get("controls.reset_done"));
}

void ControlsSection::_on_close_pressed() {
    // The section is hidden and its wait ended before the owner hears of it, and the owner may
    // have set no callback.
    show(false);
    if (closed) closed();
}

}  // namespace orvane
