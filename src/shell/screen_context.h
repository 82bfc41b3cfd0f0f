#pragma once
// What a screen reaches of the running game: the game object's services, handed by the screen
// registry (src/screens.cpp) to every controller's factory. Built once by the game object when its
// services and its overlay stand; every member lives as long as the game, so none is ever null.
// A controller or part that needs only some of it takes only those.
namespace eng {
class Random;
class SceneTree;
}  // namespace eng

namespace orvane {

struct BootSettings;
class Content;
class CutsceneManager;
class GameData;
class Globals;
class ItemData;
class MusicPlayer;
class Save;
class SceneFlow;
class ShellCalls;
class Texts;

struct ScreenContext {
    // The record, the settings, the change of screen and the notifications (Globals.change_scene,
    // Globals.notify_alt).
    Globals& globals;
    Save& save;
    ItemData& item_data;
    GameData& game_data;
    // Every table under assets/data, checked at start.
    const Content& content;
    // The build settings of assets/data/boot.json.
    const BootSettings& boot;
    // The shared dialogue box.
    CutsceneManager& cutscene_manager;
    // The background music (MusicPlayer::play_song).
    MusicPlayer& music_player;
    // The overlay: the change of screen under way, waits that outlive a screen, the overlay's
    // notifications.
    SceneFlow& scene_flow;
    const Texts& texts;
    // The game's one random source (seeded by --seed).
    eng::Random& random;
    // The scene tree, for whether a screen is registered (scene_exists).
    eng::SceneTree& tree;
    // Opening an outside page and ending the run.
    ShellCalls& shell;
};

}  // namespace orvane
