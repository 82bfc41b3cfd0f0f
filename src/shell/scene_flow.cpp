/*
 * Runs a change of screen as a chain of handlers, and routes notifications to a holder and to the
 * history list. changing_ covers the whole change and load_started_ only its loading part;
 * together they decide whether a request still waits for "outro" or goes straight to the loading
 * screen. Where the animation player or the loading screen is absent, the next handler is called
 * directly, so the change still reaches its end and the pause is lifted.
 */
#include "shell/scene_flow.h"

#include "engine/core/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/wiring.h"
#include "shell/loading_screen.h"
#include "shell/prompts/notification_history.h"
#include "state/globals.h"

namespace orvane {

namespace {

// Takes fn by value so the coroutine frame owns it during the wait; a reference would dangle once
// schedule returns.
eng::Task run_later(double seconds, std::function<void()> fn) {
    co_await eng::wait_unpaused(seconds);
    fn();
}

}  // namespace

SceneFlow::SceneFlow(Globals& globals) : globals_(globals) {}

SceneFlow::~SceneFlow() {
    // Clears the hook only while it still points here, so another changer registered since then
    // stays in place.
    if (globals_.scene_changer == this) globals_.scene_changer = nullptr;
}

void SceneFlow::on_ready() {
    globals_.scene_changer = this;
    anim_ = get<eng::AnimationPlayer>("Anim");
    notif_holder_ = get<eng::Node>("notif_holder");
    if (auto* node = get<eng::Node>("loading_screen"))
        loading_ = dynamic_cast<LoadingScreen*>(node->controller());
    if (anim_) connect_handler(anim_->finished, root(), this, &SceneFlow::_on_anim_finished);
    if (loading_) connect_handler(loading_->done, root(), this, &SceneFlow::_on_loading_screen_done);
}

bool SceneFlow::change_scene(std::string_view requested) {
    // A copy first: the caller may pass a view of previous_scene or queue_path, both rewritten below.
    const std::string path(requested);
    eng::SceneTree* t = tree();
    if (!t || !t->scene_exists(path)) {
        eng::log_warning("no screen is registered under '" + path + "'; the screen stays");
        return false;
    }
    show_history(false);  // the list belongs to the screen it was opened over
    t->set_paused(true);
    // Must come before queue_path is overwritten: with "main/hallway" queued and "main/game_map"
    // requested, previous_scene becomes "main/hallway".
    globals_.previous_scene = globals_.queue_path;
    globals_.queue_path = path;
    changing_ = true;
    if (load_started_) {
        // The overlay is already dark and a load runs: the loading screen answers this request.
        if (loading_) loading_->start_load(globals_.queue_path);
        return true;
    }
    // If "outro" cannot play, no finished signal will follow, so its handler is called by hand;
    // otherwise the tree would stay paused.
    if (!anim_ || !anim_->play("outro")) _on_anim_finished("outro");
    return true;
}

void SceneFlow::_on_anim_finished(const std::string& animation) {
    // The end of "intro" arrives here too and is ignored, as is an "outro" that ends while a load
    // is already running.
    if (animation != "outro" || !changing_ || load_started_) return;
    load_started_ = true;
    loading_path_ = globals_.queue_path;
    if (loading_) {
        loading_->start_load(globals_.queue_path);
    } else {
        if (tree()) tree()->change_scene(globals_.queue_path);
        _on_loading_screen_done();
    }
}

void SceneFlow::_on_loading_screen_done() {
    // Both flags are cleared before scene_revealed is emitted, so a listener that requests another
    // screen starts a fresh change.
    load_started_ = false;
    changing_ = false;
    if (tree()) tree()->set_paused(false);
    if (anim_) anim_->play("intro");
    scene_revealed.emit(loading_path_);
}

eng::Node* SceneFlow::notify_alt(const std::string& title, const std::string& text) {
    eng::SceneTree* t = tree();
    if (!t) return nullptr;
    // Recorded before the panel is built, so the history keeps the notification even when the
    // layout fails.
    history_.record(title, text, eng::seconds_from_ticks(t->game_time()));
    if (history_open()) show_history(true);
    std::unique_ptr<eng::Node> panel = t->layouts().instance(NOTIFICATION_LAYOUT);
    if (!panel) {
        eng::log_error("cannot build the notification panel; the notification '" + title + "' is dropped");
        return nullptr;
    }
    if (auto* n = panel->find("**/Title")) n->set_property("text", title);
    if (auto* n = panel->find("**/Text")) n->set_property("text", text);
    eng::Node* holder = nullptr;
    if (eng::Node* screen = t->current_scene()) holder = screen->child_named("notif_holder");
    if (!holder) holder = notif_holder_;
    if (!holder) holder = root();
    return holder->add_child_node(std::move(panel));
}

bool SceneFlow::history_open() const {
    // The lifetime token is tested before the raw pointer is followed, since the node may already
    // be destroyed. A panel waiting for deletion counts as closed, so opening again builds a new
    // one.
    return history_panel_ && !history_alive_.expired() && !history_panel_->is_queued_for_deletion();
}

void SceneFlow::show_history(bool open) {
    eng::SceneTree* t = tree();
    if (!open || !t) {
        if (history_open()) history_panel_->queue_free();
        history_panel_ = nullptr;
        history_alive_.reset();
        return;
    }
    if (!history_open()) {
        std::unique_ptr<eng::Node> built = t->layouts().instance(NotificationHistory::LAYOUT);
        auto* panel = built ? dynamic_cast<NotificationHistory*>(built->controller()) : nullptr;
        if (!panel) {
            eng::log_error("cannot build the notification history panel");
            return;
        }
        panel->closed.connect(root(), [this] { show_history(false); });
        // Below the notification holder, so a notification raised meanwhile shows over the list.
        const int at = notif_holder_ ? notif_holder_->index_in_parent() : -1;
        history_panel_ = root()->add_child_node(std::move(built), at);
        history_alive_ = history_panel_->lifetime();
    }
    if (auto* panel = dynamic_cast<NotificationHistory*>(history_panel_->controller()))
        panel->fill(history_, eng::seconds_from_ticks(t->game_time()));
}

void SceneFlow::schedule(double seconds, std::function<void()> fn) {
    start(run_later(seconds, std::move(fn)));
}

}  // namespace orvane
