#pragma once
// CutsceneManager: the service through which every screen shows a dialogue. It owns the one shared
// dialogue box, brings it on screen, walks the conversation from node to node until an outcome ends
// it, takes the box away and raises on_cutscene_finished. It lives above every screen, so a dialogue
// goes on across a change of screen. While the game is paused the box stands still and out of sight.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/layout.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/data/value.h"
#include "shell/dialogue/dialogue_box.h"

namespace eng {
class InputMap;
class SceneTree;
class Random;
}  // namespace eng

namespace orvane {

class Globals;

class CutsceneManager : public eng::Node {
public:
    // The animation that brings the box on screen (forwards) and takes it away (backwards).
    static constexpr std::string_view INTRO = "intro";
    // A node whose `box` names a placement ("top", "compact") comes in by INTRO + "_" + that name
    // instead, so a screen can keep in sight what the box would otherwise hide; the box's layout holds
    // each placement's animation.
    static constexpr std::string_view PLACED_INTRO_PREFIX = "intro_";

    // Builds the manager and its box (from the box's layout in `layouts`); the box reads its keys
    // from `input` when given. Add it to the tree as a service (SceneTree::add_service).
    CutsceneManager(Globals& globals, eng::Random& random, eng::Layouts& layouts,
                    const eng::InputMap* input = nullptr);

    // Shows a dialogue from `story_key` (plain; the reader picks the variant) in `arc` of `script`;
    // returns at once. A dialogue already showing is replaced without raising on_cutscene_finished.
    // The caller's script is never changed.
    void start_dialogue(const eng::Value& script, std::string_view arc, std::string_view story_key);
    // Clears active_script, active_arc and active_story_key.
    void reset_actives();

    // Raised once when a dialogue ends by its outcome.
    eng::Signal<> on_cutscene_finished;
    // Raised with the arc and the story key each time start_dialogue shows a dialogue, once the box
    // holds it (active_script() is the caller's script by then).
    eng::Signal<const std::string&, const std::string&> on_dialogue_started;

    // The shared box (screens may subscribe to its `finished`).
    DialogueBox& dialogue_box() { return *box_; }
    const DialogueBox& dialogue_box() const { return *box_; }
    // The caller's script of the dialogue showing; null while none is.
    const eng::Value& active_script() const { return active_script_; }
    // The arc of the dialogue showing; nothing while none is.
    const std::optional<std::string>& active_arc() const { return active_arc_; }
    // The story key the dialogue showing started from; nothing while none is.
    const std::optional<std::string>& active_story_key() const { return active_story_key_; }
    // True while a dialogue is showing.
    bool is_showing() const { return active_arc_.has_value(); }
    // Where the box reads its keys from.
    void set_input(const eng::InputMap* input);
    // The animation that brought the box in for the dialogue showing (or the last one).
    const std::string& intro_animation() const { return intro_; }

protected:
    void enter_tree() override;

private:
    void _on_tree_pause_changed(bool paused);
    void _on_dialogue_box_finished(const std::optional<std::string>& outcome);
    void _on_anim_finished(const std::string& animation);
    std::string intro_for(const std::string& box) const;

    DialogueBox* box_ = nullptr;
    eng::Value active_script_;
    std::optional<std::string> active_arc_;
    std::optional<std::string> active_story_key_;
    std::string intro_{INTRO};
};

// Builds the manager with its box and puts it on a layer above every screen, reading the dialogue
// keys from `input`; the shell's one call. Install it before the global overlay, so a change of
// screen fades over the box too.
CutsceneManager& install_cutscene_manager(eng::SceneTree& tree, Globals& globals, eng::Random& random,
                                          const eng::InputMap& input);

}  // namespace orvane
