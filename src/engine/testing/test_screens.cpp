/*
 * Supplies the controllers behind the engine's test layouts and registers those layouts as scenes.
 * install_test_screens puts controller factories and any missing node types into the layout
 * registry, then names each layout file it finds as a scene. A controller does its setup in
 * on_ready, looking up nodes by the names the layout gives them and connecting their signals to
 * its own handlers. Only the stress screen also works every frame, on nodes it built itself in
 * on_ready.
 */
#include "engine/testing/test_screens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/input_service.h"
#include "engine/core/control.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/core/wiring.h"
#include "engine/render/picture_nodes.h"
#include "engine/text/plain_text.h"
#include "engine/ui/control_gallery.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"

namespace eng {
namespace {

// The demo screen: a pause toggle, a fading panel, a rotated masked cog, a slider, a locked button,
// an always-running timer next to a pausable one, and a title that tweens in.
class EngineDemo : public Controller {
public:
    // Each lookup is guarded, so a layout lacking one of these nodes loses that feature and the
    // rest still gets connected. The names here and in the handlers must agree with the layout
    // file, because a mismatch is skipped without a message.
    void on_ready() override {
        if (auto* title = get<Node2D>("Title")) {
            auto tw = title->create_tween();
            tw->tween_property(title, "position", Vec2{40, 28}, 0.8)
                .set_trans(Trans::sine)
                .set_ease(Ease::out);
        }
        if (auto* b = get<TextureButton>("FadeButton"))
            connect_handler(b->pressed, root(), this, &EngineDemo::_on_fade_button_pressed);
        if (auto* b = get<TextureButton>("PauseButton"))
            connect_handler(b->pressed, root(), this, &EngineDemo::_on_pause_button_pressed);
        if (auto* b = get<TextureButton>("MaskedCog"))
            connect_handler(b->pressed, root(), this, &EngineDemo::_on_masked_cog_pressed);
        // The accept key works the fade button, as a keyboard shortcut.
        if (auto* input = InputService::of(*root()))
            input->action_pressed.connect(root(), [this](const std::string& action) {
                // The signal carries the name of whichever action was pressed, hence the filter.
                // Calling the button's own handler keeps key and button on the same faded_ flag.
                if (action == "accept") _on_fade_button_pressed();
            });
        if (auto* v = get<ui::HSlider>("Volume"))
            connect_handler(v->value_changed, root(), this, &EngineDemo::_on_volume_value_changed);
        if (auto* t = get<Timer>("AlwaysTimer"))
            connect_handler(t->timeout, root(), this, &EngineDemo::_on_always_timer_timeout);
        if (auto* t = get<Timer>("PausableTimer"))
            connect_handler(t->timeout, root(), this, &EngineDemo::_on_pausable_timer_timeout);
    }

private:
    // The target comes from the flag rather than from the panel's current alpha: the first press
    // heads for 0.25, the second for 1.0, even if the first fade is still under way. Without a
    // panel the flag stays as it was.
    void _on_fade_button_pressed() {
        auto* panel = get<Node2D>("FadePanel");
        if (!panel) return;
        faded_ = !faded_;
        auto tw = panel->create_tween();
        tw->tween_property(panel, "alpha", faded_ ? 0.25 : 1.0, 0.5);
    }
    // The tree owns the paused state and no copy is kept here, so both texts are read back from it
    // after the toggle. The button names what the next press will do, PauseState what holds now:
    // after pausing they read Resume and paused.
    void _on_pause_button_pressed() {
        SceneTree* t = tree();
        if (!t) return;
        t->set_paused(!t->is_paused());
        if (auto* label = get<PlainText>("PauseButton/Label"))
            label->set_text(t->is_paused() ? "Resume" : "Pause");
        if (auto* state = get<PlainText>("PauseState"))
            state->set_text(t->is_paused() ? "paused" : "running");
    }
    // The count is logged as well as shown, so a press leaves a trace even when the layout has no
    // CogCount label.
    void _on_masked_cog_pressed() {
        ++cog_presses_;
        if (auto* count = get<PlainText>("CogCount")) count->set_text(std::to_string(cog_presses_));
        log_info("masked cog pressed " + std::to_string(cog_presses_) + " times");
    }
    // The cast drops the fraction instead of rounding, so 49.9 is shown as 49.
    void _on_volume_value_changed(double value) {
        if (auto* label = get<PlainText>("VolumeValue"))
            label->set_text(std::to_string(static_cast<int>(value)));
    }
    // Each timeout turns the cog by 15 degrees and fmod wraps the angle: 345 + 15 becomes 0, so a
    // full turn takes 24 timeouts.
    void _on_always_timer_timeout() {
        if (auto* s = get<Node2D>("AlwaysCog")) s->set_rotation(std::fmod(s->rotation() + 15, 360));
    }
    // Uses the same step as the always-running cog, so the two differ only in the timer that
    // drives them.
    void _on_pausable_timer_timeout() {
        if (auto* s = get<Node2D>("PausableCog")) s->set_rotation(std::fmod(s->rotation() + 15, 360));
    }

    // The end the latest fade was sent towards; false stands for full alpha.
    bool faded_ = false;
    int cog_presses_ = 0;
};

// A card instanced twice under different names: it writes the name its holder gave it.
class DemoCard : public Controller {
public:
    void on_ready() override {
        if (auto* caption = get<PlainText>("Caption")) caption->set_text(root()->name());
    }
};

// The stress screen: 500 moving sprites and 50 changing labels, built in code.
class StressScreen : public Controller {
public:
    // Fills sprites_ and labels_, which on_process relies on. The vectors hold plain pointers to
    // children of root(), so those children must stay in place while the screen is being
    // processed.
    void on_ready() override {
        // Every sprite shares the picture of the layout's hidden template.
        auto* tmpl = get<Sprite>("Template");
        // Without a template the sprites are still created, with a null texture and an empty path,
        // so the node count stays the same.
        const std::shared_ptr<Texture> dot = tmpl ? tmpl->texture() : nullptr;
        for (int i = 0; i < 500; ++i) {
            auto* s = root()->emplace_child<Sprite>("Sprite" + std::to_string(i));
            s->set_texture(dot, tmpl ? tmpl->texture_path() : std::string());
            // Lays out 25 columns by 20 rows; i / 25 is integer division and gives the row. Sprite
            // 499 is in column 24, row 19, at (1220, 666).
            s->set_position({20.0 + (i % 25) * 50, 20.0 + (i / 25) * 34});
            // Cycles through 0, 1 and 2, so consecutive sprites never share a z index.
            s->set_z_index(i % 3);
            sprites_.push_back(s);
        }
        for (int i = 0; i < 50; ++i) {
            auto* t = root()->emplace_child<PlainText>("Label" + std::to_string(i));
            // Lays out 5 columns by 10 rows; label 49 lands at (1020, 652).
            t->set_position({20.0 + (i % 5) * 250, 40.0 + (i / 5) * 68});
            t->set_font_size(18);
            t->set_text("label " + std::to_string(i));
            labels_.push_back(t);
        }
    }
    // Needs on_ready to have run first, because the label index is taken modulo labels_.size(),
    // which must not be zero.
    void on_process(double dt) override {
        time_ += dt;
        // Counted before use, so the first frame changes label 1, and label 0 gets its turn on
        // frame 50.
        ++frame_;
        for (size_t i = 0; i < sprites_.size(); ++i) {
            Sprite* s = sprites_[i];
            // Scaling by dt keeps the speed independent of the frame rate: a dt of 0.1 turns a
            // sprite by 9 degrees.
            s->set_rotation(std::fmod(s->rotation() + 90 * dt, 360));
            // The scale swings between 0.6 and 1.0. Adding i to the phase keeps the sprites from
            // pulsing in step.
            s->set_scale(Vec2{1, 1} * (0.8 + 0.2 * std::sin(time_ * 2 + double(i))));
        }
        // One label changes its text each frame, as a counter would.
        labels_[frame_ % labels_.size()]->set_text("frame " + std::to_string(frame_));
    }

private:
    std::vector<Sprite*> sprites_;
    std::vector<PlainText*> labels_;
    double time_ = 0;
    size_t frame_ = 0;
};

}  // namespace

int install_test_screens(App& app) {
    LayoutRegistry& reg = app.tree().layouts().registry();
    // The type and the gallery controller further down may already be in the registry, so each is
    // added only when absent.
    if (!reg.has_type("PlainText")) register_plain_text(reg);
    // Factories are registered rather than objects, so each call yields a fresh controller with
    // its own state.
    reg.register_controller("EngineDemo", [] { return std::make_unique<EngineDemo>(); });
    reg.register_controller("DemoCard", [] { return std::make_unique<DemoCard>(); });
    reg.register_controller("StressScreen", [] { return std::make_unique<StressScreen>(); });
    if (!reg.find_controller("ControlGallery")) ui::register_control_gallery(reg);

    const std::filesystem::path dir = app.test_dir() / "engine" / "testing" / "screens";
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Passing ec makes a folder that cannot be opened yield an empty range instead of an
    // exception; the function then registers nothing and returns 0.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the registration order repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // Layout files are named relative to the asset folder, so the test screens' sub-layouts
        // ("../tests/engine/testing/screens/parts/...") resolve the same way as the game's.
        std::filesystem::path rel = std::filesystem::relative(f, app.assets_dir(), ec);
        // relative can fail or come back empty, for example across Windows drives; the path as
        // found is used then. Either way a file demo.json becomes test/demo.
        if (ec || rel.empty()) rel = f;
        app.tree().register_scene("test/" + f.stem().string(), rel.string());
    }
    return static_cast<int>(files.size());
}

}  // namespace eng
