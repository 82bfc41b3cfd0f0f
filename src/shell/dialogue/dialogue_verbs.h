#pragma once
// The scripted-play verb that shows a dialogue in the shared box, for play-throughs and pictures of it:
//
//   start_dialogue tutorial tuto t1     (a dialogue script of the content by name, an arc, a story key)
//   start_dialogue upgrades energy u0   (the research team's upgrade table)
//
// The box's parts are then checked with the engine's verbs, e.g.
//   expect /CutsceneManager/dialogue_box/UI/Content text "..."
namespace eng {
class ScriptVerbs;
}

namespace orvane {

class Content;
class CutsceneManager;

// Adds start_dialogue to the verbs; the manager and the content must outlive them.
void install_dialogue_verbs(eng::ScriptVerbs& verbs, CutsceneManager& manager, const Content& content);

}  // namespace orvane
