/*
 * Builds the list of past notifications and reports when the player wants it closed. on_ready
 * finds the list and connects the two ways to close, which both end in the closed signal; the
 * panel does not remove itself. fill then rebuilds every entry from the log, so it has to run
 * after on_ready and does nothing while the list is missing. The ages are worked out once per fill
 * and stay as they are until the next one.
 */
#include "shell/prompts/notification_history.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/input_service.h"
#include "engine/core/control.h"
#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "state/texts.h"

namespace orvane {

namespace {

constexpr double PAD = 10;
constexpr double TITLE_HEIGHT = 20;
constexpr double WHEN_WIDTH = 140;
constexpr eng::Color ENTRY_BACK{0.10, 0.125, 0.145, 0.9};
constexpr eng::Color WHEN_COLOR{0.62, 0.67, 0.71, 1.0};
constexpr eng::Color TEXT_COLOR{0.81, 0.84, 0.86, 1.0};

eng::ui::Label* add_label(eng::Node& parent, std::string name, const std::string& text, int size,
                          eng::Rect2 box) {
    // The parent owns the label; the returned pointer is for further styling. Size, font and text
    // are all set by then, so callers can measure content_size at once.
    auto* label = parent.emplace_child<eng::ui::Label>(std::move(name));
    label->set_mouse_filter(eng::MouseFilter::ignore);
    label->set_position(box.position);
    label->set_size(box.size);
    label->set_font_size(size);
    label->set_text(text);
    return label;
}

}  // namespace

void NotificationHistory::on_ready() {
    texts_.apply(root());
    list_ = get<eng::ui::VBox>("Panel/Scroll/List");
    if (auto* close = get<eng::TextureButton>("Panel/Close"))
        close->pressed.connect(root(), [this] { _on_close_pressed(); });
    // The backdrop keeps clicks from the screen below, but a press on it closes the panel: the
    // HUD's History button sits under it, and its second press closes the list as the key does.
    backdrop_ = get<eng::Control>("Backdrop");
    if (auto* input = eng::InputService::of(*root()))
        input->input_event.connect(root(), [this](const eng::InputEvent& e) { _on_backdrop_input(e); });
}

void NotificationHistory::_on_backdrop_input(const eng::InputEvent& event) {
    // This hears input events from the whole tree, not just those over the panel, so everything
    // but a left press is dropped first.
    if (!event.is_left_press() || !backdrop_ || !tree()) return;
    // Only a press the backdrop itself took: a notification over it keeps its own clicks.
    const auto hits = eng::controls_at(tree()->root(), event.position);
    // Being somewhere among the hits is not enough: the backdrop must be the first, or a press on
    // the panel above it would close the list too.
    if (!hits.empty() && hits.front() == backdrop_) _on_close_pressed();
}

void NotificationHistory::fill(const NotificationLog& log, double now) {
    if (!list_) return;
    while (list_->child_count() > 0) list_->remove_child(list_->children().back().get());
    if (auto* empty = root()->find("Panel/Empty")) empty->set_visible(log.size() == 0);
    const std::string& just_now = texts_.get("history.just_now");
    const std::string& minutes = texts_.get("history.minutes_ago");
    const std::string& hours = texts_.get("history.hours_ago");
    int index = 0;
    for (const NotificationLog::Entry& e : log.entries()) {
        auto* entry = list_->emplace_child<eng::ui::Panel>("Entry" + std::to_string(index++));
        entry->set_color(ENTRY_BACK);
        entry->set_border_width(0);
        entry->set_mouse_filter(eng::MouseFilter::pass);
        // The title gets what the age column leaves: 536 - 30 - 140 = 366 wide, with a gap of PAD
        // between the two.
        auto* title = add_label(*entry, "Title", e.title, 15,
                                {{PAD, 8}, {ENTRY_WIDTH - 3 * PAD - WHEN_WIDTH, TITLE_HEIGHT}});
        title->set_property("font", std::string("bold"));
        auto* when = add_label(*entry, "When", NotificationLog::ago(e.at, now, just_now, minutes, hours), 12,
                               {{ENTRY_WIDTH - PAD - WHEN_WIDTH, 10}, {WHEN_WIDTH, TITLE_HEIGHT}});
        when->set_font_color(WHEN_COLOR);
        // Against the entry's right edge, where the eye finds it down the column.
        const double when_width = std::min(WHEN_WIDTH, when->content_size().x);
        // An age 60 wide moves from x 386 to 536 - 10 - 60 = 466, so its right edge stays at 526.
        // A wider one than WHEN_WIDTH is held to 140 and keeps clear of the title.
        when->set_position({ENTRY_WIDTH - PAD - when_width, when->position().y});
        when->set_size({when_width, TITLE_HEIGHT});
        auto* text =
            add_label(*entry, "Text", e.text, 13, {{PAD, 8 + TITLE_HEIGHT + 4}, {ENTRY_WIDTH - 2 * PAD, 0}});
        // Wrapping has to be on before the height is read below, since the height depends on the
        // lines the text breaks into at this width.
        text->set_autowrap(true);
        text->set_font_color(TEXT_COLOR);
        // An entry without text gets no text height, leaving 8 + 20 + 4 + 10 = 42 in all; a text
        // 30 tall makes it 72.
        const double text_height = e.text.empty() ? 0.0 : text->content_size().y;
        text->set_size({ENTRY_WIDTH - 2 * PAD, text_height});
        entry->set_size({ENTRY_WIDTH, 8 + TITLE_HEIGHT + 4 + text_height + PAD});
    }
    // The entries got their heights only after they were added, so the column is laid out once all
    // of them are final.
    list_->arrange();
}

void NotificationHistory::_on_close_pressed() {
    closed.emit();
}

}  // namespace orvane
