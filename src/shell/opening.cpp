/*
 * Leads the player from the start of the game to the main menu, either through a video and an
 * animated splash or through a page with a Continue button. The intro is a chain of finished
 * signals: the video's end places the splash, and the end of the splash animation changes the
 * scene. Where a link of that chain is missing, the code moves on to the next step by itself, so
 * the player is not left on a dead screen.
 */
#include "shell/opening.h"

#include <filesystem>

#include "engine/audio/asset_path.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/animation_player.h"
#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wiring.h"
#include "engine/ui/texture_button.h"
#include "engine/video/video_player.h"
#include "state/globals.h"
#include "state/texts.h"

namespace orvane {

void MainIntro::on_ready() {
    auto* video = root()->find_as<eng::video::VideoPlayer>("Video");
    // Looked up where the video player itself looks: under its audio server's assets folder, else
    // the built-in one.
    eng::audio::AudioServer* audio = eng::audio::AudioService::server_of(*root());
    const std::string file = audio ? eng::audio::resolve_asset_path(*audio, std::string(VIDEO))
                                   : eng::AssetPaths::built_in().media_file(std::string(VIDEO));
    std::error_code ec;
    // A finished signal would never come from an absent player or file, so the handler is called
    // directly instead.
    if (!video || !std::filesystem::is_regular_file(file, ec)) {
        eng::log_warning("the intro video " + file + " is missing; the studio splash follows at once");
        _on_video_finished();
        return;
    }
    // Connected before play, so an end raised straight away is still heard.
    connect_handler(video->finished, root(), this, &MainIntro::_on_video_finished);
    video->set_stream_path(file);
    video->play();
}

void MainIntro::_on_video_finished() {
    // The flag lets the splash be placed once only, however often the video reports its end.
    if (splash_shown_ || !tree()) return;
    splash_shown_ = true;
    std::unique_ptr<eng::Node> splash = tree()->layouts().instance(SPLASH_LAYOUT);
    if (!splash) {
        globals_.change_scene(Globals::path_menu);
        return;
    }
    texts_.apply(splash.get());
    eng::Node* placed = root()->add_child_node(std::move(splash));
    auto* anim = placed->find_as<eng::AnimationPlayer>("Anim");
    if (!anim) {
        globals_.change_scene(Globals::path_menu);
        return;
    }
    // The animation's name is ignored: whichever animation of this player ends first opens the
    // menu.
    anim->finished.connect(root(), [this](const std::string&) { globals_.change_scene(Globals::path_menu); });
    // A splash whose animation began on entering the tree is left running rather than asked to
    // play again.
    if (!anim->is_playing()) anim->play("splash");
}

void Disclaimer::on_ready() {
    anim_ = get<eng::AnimationPlayer>("Anim");
    if (auto* b = get<eng::TextureButton>("Content/Continue"))
        connect_handler(b->pressed, root(), this, &Disclaimer::_on_continue_pressed);
}

// Without an animation node there is nothing to wait for, and the button works at once.
void Disclaimer::_on_continue_pressed() {
    if (anim_ && anim_->is_playing()) return;
    globals_.change_scene(Globals::path_menu);
}

}  // namespace orvane
