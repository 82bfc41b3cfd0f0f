/*
 * Runs a headless App for tests and drives it frame by frame through a Player. The constructor
 * hooks the log, makes a temporary data directory, starts the app and runs one frame; the
 * destructor takes all of this down again. Pointer acts inject their events first and then run a
 * frame, while key presses wait in two queues that a frame hook empties inside the next frame. The
 * reading methods run no frame, and the log methods search the lines the sink has gathered so far.
 */
#include "engine/testing/harness.h"

#include <cstdlib>

#include "engine/app/input_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/test_screens.h"

namespace eng {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) {
    // Added before the app exists, so that lines logged during startup are kept too. An error goes
    // into both lists. The lambda holds `this`, so the sink must be removed before the lists are
    // gone.
    sink_ = add_log_sink([this](LogLevel level, std::string_view text) {
        lines_.emplace_back(text);
        if (level == LogLevel::error) errors_.emplace_back(text);
    });
    // mkdtemp() replaces the X's in place, so it needs a writable string of our own.
    std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-harness-XXXXXX").string();
    if (char* made = ::mkdtemp(tmpl.data())) data_dir_ = made;

    CommandLine cl;
    cl.headless = true;
    cl.data_dir = data_dir_;
    cl.seed = options.seed;
    if (!options.scene.empty()) cl.scene = options.scene;
    app_ = std::make_unique<App>(cl);
    player_ = std::make_unique<Player>(*app_);
    const bool test_screens = options.test_screens;
    // Captured by value, so the hook does not depend on `options`. The game's hook runs after the
    // test screens are installed.
    App::Install install = [test_screens, game = options.install](App& app) {
        if (test_screens) install_test_screens(app);
        if (game) game(app);
    };
    started_ = app_->start(install, &start_error_);
    // Key presses go in with the frame's input: a frame forgets the fresh presses of the one before
    // as it starts, so a press given between two frames would be gone before any node polled for it.
    if (started_)
        app_->add_frame_hook([this] {
            // The results can be dropped: key() and press_key() check a name before they queue it.
            for (const std::string& action : pending_keys_) (void)player_->key_down(action);
            pending_keys_.clear();
            for (const std::string& name : pending_key_names_) (void)player_->key_name_down(name);
            pending_key_names_.clear();
        });
    // Logged as an error, so a failed start also shows up in unexpected_errors().
    if (!started_) log_error("the harness could not start the app: " + start_error_);
    // The first frame builds the start screen.
    if (started_) frames(1);
}

Harness::~Harness() {
    // The player goes first because it works on the app. The sink stays until the app is gone, so
    // lines logged during shutdown still have somewhere to go, and the directory is deleted once
    // nothing runs in it.
    player_.reset();
    app_.reset();
    remove_log_sink(sink_);
    std::error_code ec;
    if (!data_dir_.empty()) std::filesystem::remove_all(data_dir_, ec);
}

Node* Harness::scene() const {
    return app_->tree().current_scene();
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) app_->step_frame();
}

void Harness::advance(double seconds) {
    // Only whole frames run, so time may pass the end by part of one: 0.51 s is 30.6 frames of
    // 1/60 s and takes 31.
    const Ticks end = tree().time() + ticks_from_seconds(seconds);
    while (tree().time() < end) app_->step_frame();
}

Check Harness::advance_until(const std::function<bool()>& predicate, double max_seconds) {
    const Ticks end = tree().time() + ticks_from_seconds(max_seconds);
    // The condition is tested before the time limit, so one that comes true in the very last frame
    // still passes, and a limit of 0 tests it once without running a frame.
    while (!predicate()) {
        if (tree().time() >= end)
            return Check::fail("not so after " + std::to_string(max_seconds) + " s", "the condition",
                               "not met");
        app_->step_frame();
    }
    return Check::pass();
}

Check Harness::click(const std::string& path, std::optional<Vec2> local_point) {
    // The Check tells whether the input could be given, not what the frame made of it. The frame
    // runs even when the click was refused, as in the other pointer acts below.
    Check c = player_->click(path, local_point);
    frames(1);
    return c;
}

Check Harness::hover(const std::string& path) {
    Check c = player_->hover(path);
    frames(1);
    return c;
}

Check Harness::drag(const std::string& path, double dx, double dy) {
    Check c = player_->drag(path, dx, dy);
    frames(1);
    return c;
}

Check Harness::wheel(const std::string& path, int notches) {
    Check c = player_->wheel(path, notches);
    frames(1);
    return c;
}

Check Harness::key(const std::string& action) {
    if (!app_->input().has_action(action))
        return Check::fail("no input action '" + action + "'", "an action", action);
    pending_keys_.push_back(action);
    frames(1);
    // The release is injected after the frame, so the action is held for the whole of it.
    return player_->key_up(action);
}

Check Harness::press_key(const std::string& key_name) {
    if (!InputMap::chord_of(key_name))
        return Check::fail("'" + key_name + "' is not a key", "a key name", key_name);
    pending_key_names_.push_back(key_name);
    frames(1);
    return player_->key_name_up(key_name);
}

Check Harness::goto_scene(const std::string& path) {
    if (!tree().scene_exists(path)) return Check::fail("no screen '" + path + "'", path, "no such screen");
    tree().change_scene(path);
    frames(1);
    // Compared after the frame, so a change that did not happen, or that ended on another screen,
    // is reported.
    if (tree().current_scene_path() != path)
        return Check::fail("the screen did not change", path, tree().current_scene_path());
    return Check::pass();
}

PropertyValue Harness::property(const std::string& path, const std::string& name) const {
    // A failed read is not reported here: a missing part just leaves the default value. Use
    // expect() where the reason matters.
    PropertyValue v;
    (void)player_->read(path, name, v);
    return v;
}

std::string Harness::text_of(const std::string& path) const {
    const PropertyValue v = property(path, "text");
    // A missing part, a property that is not text and an empty text all give "".
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

bool Harness::is_visible(const std::string& path) const {
    const Node* n = find(path);
    return n && n->is_visible_in_tree();
}

bool Harness::is_enabled(const std::string& path) const {
    const Node* n = find(path);
    if (!n) return false;
    const PropertyValue v = n->get_property("disabled");
    const auto* b = std::get_if<bool>(&v);
    return !(b && *b);
}

Vec2 Harness::position_of(const std::string& path) const {
    const PropertyValue v = property(path, "position");
    const auto* p = std::get_if<Vec2>(&v);
    return p ? *p : Vec2{};
}

PropertyValue Harness::value_of(const std::string& path) const {
    return property(path, "value");
}

Check Harness::expect(const std::string& path, const std::string& prop, const std::string& value) const {
    return player_->expect(path, prop, value);
}

Check Harness::screenshot(const std::filesystem::path& file) {
    std::string error;
    if (!app_->screenshot(file, &error)) return Check::fail("screenshot failed: " + error, "a PNG", error);
    return Check::pass();
}

void Harness::expect_log_error(std::string fragment) {
    expected_errors_.push_back(std::move(fragment));
}

std::vector<std::string> Harness::unexpected_errors() const {
    std::vector<std::string> out;
    for (const auto& e : errors_) {
        bool expected = false;
        // A fragment matches anywhere in the line and covers any number of errors. Matching
        // happens on this call, so an error may be declared after it was logged.
        for (const auto& f : expected_errors_) expected = expected || e.find(f) != std::string::npos;
        if (!expected) out.push_back(e);
    }
    return out;
}

bool Harness::logged(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
