#pragma once
// What the screen tests watch of the shell, through the real services: the changes of screen and the
// notifications Globals hands its SceneChanger, the dialogues the CutsceneManager shows and the
// tracks the MusicPlayer is asked for. Shared by the HUD, map, hallway and machine fixtures.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/scene_tree.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/music_player.h"
#include "shell/shell_calls.h"
#include "state/globals.h"
#include "state/scene_changer.h"

namespace orvane::testing {

class ShellRecorder : public SceneChanger {
public:
    struct Dialogue {
        std::string arc, key;
        std::string line;  // the first line of the node, as the script holds it ("" when none)
    };

    std::vector<std::string> scene_changes;  // every path asked for, in order
    std::vector<std::pair<std::string, std::string>> notifications;
    std::vector<Dialogue> dialogues;
    std::vector<std::string> music;

    // Whether a noted change of screen is also carried out, at once on the tree (no fade); all are
    // by default.
    std::function<bool(std::string_view path)> follow = [](std::string_view) { return true; };
    // When set, the notifications also go on to it (the overlay's real panels).
    SceneChanger* show_notifications = nullptr;

    explicit ShellRecorder(eng::SceneTree& tree) : tree_(tree) {}

    // Takes Globals' changes of screen and notifications; the one it had is handed back, so a test
    // can put it back or forward to it.
    SceneChanger* take_over(Globals& globals) {
        SceneChanger* before = globals.scene_changer;
        globals.scene_changer = this;
        return before;
    }
    // Notes every dialogue the manager shows and every track the player is asked for.
    void listen(CutsceneManager& manager, MusicPlayer& player) {
        CutsceneManager* m = &manager;
        manager.on_dialogue_started.connect(
            nullptr, [this, m](const std::string& arc, const std::string& key) {
                const eng::Value lines = m->active_script().get(arc).get(key).get("content");
                const bool has_line = lines.is_list() && !lines.list()->empty();
                dialogues.push_back({arc, key, has_line ? lines.list()->front().as_text() : ""});
            });
        player.on_song_requested.connect(nullptr,
                                         [this](const std::string& track) { music.push_back(track); });
    }

    bool change_scene(std::string_view path) override {
        scene_changes.emplace_back(path);
        return follow(path) ? tree_.change_scene(path) : tree_.scene_exists(path);
    }
    eng::Node* notify_alt(const std::string& title, const std::string& text) override {
        notifications.emplace_back(title, text);
        return show_notifications ? show_notifications->notify_alt(title, text) : nullptr;
    }

private:
    eng::SceneTree& tree_;
};

// The program's calls, noted instead of made.
class ShellCallsRecorder : public ShellCalls {
public:
    std::vector<std::string> links;
    int quits = 0;
    bool open_link(const std::string& address) override {
        links.push_back(address);
        return true;
    }
    void quit() override { ++quits; }
};

}  // namespace orvane::testing
