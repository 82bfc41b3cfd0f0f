#include "shell/intro_scene.h"

#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "shell/screen_paths.h"
#include "state/boot_settings.h"

namespace orvane {

void IntroScene::on_ready() {
    context_.boot.apply(context_.globals, context_.save);
    start(begin());
}

eng::Task IntroScene::begin() {
    // The opening replaces the boot scene once it is in place. This is not a change through the
    // overlay: the run's first change_scene (the opening's) still leaves previous_scene empty.
    co_await eng::next_frame();
    const std::string_view next =
        context_.boot.opening == Opening::disclaimer ? paths::DISCLAIMER : paths::MAIN_INTRO;
    if (tree()) tree()->change_scene(next);
}

}  // namespace orvane
