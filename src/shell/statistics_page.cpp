/*
 * Fills the statistics page and slides it in and out. on_ready looks up the layout's parts and
 * hides the panel and backdrop; show_statistics rebuilds the rows from the current counts on
 * opening and runs one animation forwards or backwards. PageBuilder places the rows in two columns
 * of titled sections by moving a cursor down. Bars are scaled to the largest count of their own
 * chart, so their lengths compare within one section only; the discovered items are measured
 * against the catalogue's size instead.
 */
#include "shell/statistics_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/animation_player.h"
#include "engine/core/control.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "rules/item_data.h"
#include "state/globals.h"
#include "state/save.h"
#include "state/texts.h"

namespace orvane {

namespace {

// The tier colours of the facility's look; the tier's name is always written beside its bar.
constexpr std::array<eng::Color, 6> TIER_COLORS = {eng::Color{1.0, 1.0, 1.0},
                                                   eng::Color{0x67 / 255.0, 1.0, 0xb1 / 255.0},
                                                   eng::Color{0x61 / 255.0, 0xb7 / 255.0, 0xe7 / 255.0},
                                                   eng::Color{0xd5 / 255.0, 0x71 / 255.0, 0xeb / 255.0},
                                                   eng::Color{0xfc / 255.0, 0xf0 / 255.0, 0.0},
                                                   eng::Color{0xe5 / 255.0, 0x3b / 255.0, 0x37 / 255.0}};
constexpr eng::Color FACILITY_GREEN{0.0, 0x71 / 255.0, 0x42 / 255.0};
constexpr eng::Color ALARM_RED{0xb3 / 255.0, 0.0, 0x21 / 255.0};
constexpr eng::Color BRASS{0.80, 0.64, 0.32};
constexpr eng::Color TRACK{0.10, 0.13, 0.15, 0.85};
constexpr eng::Color CAPTION{0.86, 0.89, 0.91};
constexpr eng::Color HEADING{0.93, 0.80, 0.52};

constexpr double ROW_H = 26.0;
// A bar row divides these 320 units into 108 for the name, 128 for the bar's track, a space of 8
// and 76 for the number, so a change to one width alters the track.
constexpr double COLUMN_W = 320.0;
constexpr double NAME_W = 108.0;
constexpr double NUMBER_W = 76.0;

// Builds the page's parts under body, column by column; each row is named so tests and scripts
// can read it ("Runs/rough/Value").
class PageBuilder {
public:
    // The builder keeps only a reference. The nodes it makes belong to the body's tree and stay
    // when the builder, a local of fill, is gone.
    explicit PageBuilder(eng::Node& body) : body_(body) {}

    // Goes back to the top at a new x but leaves group_ alone, so a section has to be opened
    // before rows land in the new column.
    void column(double x) { x_ = x, y_ = 0; }

    // Rows are added to group_, which starts as null, so a section must come before the first row.
    // Two cursors run side by side: y_ is the place in the body where the next section goes,
    // row_y_ the place inside this section. The title takes 26 units and 2 of space, so the first
    // row sits at 28 and the second at 54.
    eng::Control* section(const std::string& name, const std::string& caption) {
        group_ = body_.emplace_child<eng::Control>(name);
        group_->set_mouse_filter(eng::MouseFilter::ignore);
        group_->set_position({x_, y_});
        group_->set_size({COLUMN_W, ROW_H});
        auto* title = label(*group_, "Title", caption, {0, 0}, {COLUMN_W, ROW_H}, 18, HEADING);
        title->set_property("font", std::string("bold"));
        row_y_ = ROW_H + 2;
        y_ += ROW_H + 2;
        return group_;
    }

    // A row: name, a bar of share 0..1 in colour, the number.
    void bar_row(const std::string& name, const std::string& caption, double share, const eng::Color& color,
                 const std::string& number) {
        eng::Control* row = row_node(name);
        label(*row, "Name", caption, {0, 0}, {NAME_W, ROW_H}, 16, CAPTION);
        const double track_w = COLUMN_W - NAME_W - NUMBER_W - 8;
        auto* track = row->emplace_child<eng::ui::ColorRect>("Track");
        track->set_mouse_filter(eng::MouseFilter::ignore);
        track->set_position({NAME_W, 6});
        track->set_size({track_w, ROW_H - 12});
        track->set_color(TRACK);
        auto* bar = row->emplace_child<eng::ui::ColorRect>("Bar");
        bar->set_mouse_filter(eng::MouseFilter::ignore);
        bar->set_position({NAME_W, 6});
        // A count above zero always shows a sliver, so "some" never reads as "none".
        const double s = std::clamp(share, 0.0, 1.0);
        // On the 128-unit track a share of 0.5 gives a bar of 64, while 0.01 would give 1.28 and
        // is widened to 3. Zero keeps no width and the bar is hidden.
        bar->set_size({s > 0 ? std::max(3.0, track_w * s) : 0.0, ROW_H - 12});
        bar->set_color(color);
        bar->set_visible(s > 0);
        auto* value = label(*row, "Value", number, {COLUMN_W - NUMBER_W, 0}, {NUMBER_W, ROW_H}, 16, CAPTION);
        value->set_property("font", std::string("bold"));
    }

    // A row of a name and its value, without a bar.
    void text_row(const std::string& name, const std::string& caption, const std::string& number) {
        eng::Control* row = row_node(name);
        label(*row, "Name", caption, {0, 0}, {COLUMN_W - NUMBER_W, ROW_H}, 16, CAPTION);
        auto* value = label(*row, "Value", number, {COLUMN_W - NUMBER_W, 0}, {NUMBER_W, ROW_H}, 16, CAPTION);
        value->set_property("font", std::string("bold"));
    }

    // Moves only the body's cursor, so it spaces the next section from this one and has no effect
    // between rows of the same section.
    void gap() { y_ += 12; }

private:
    eng::Control* row_node(const std::string& name) {
        auto* row = group_->emplace_child<eng::Control>(name);
        row->set_mouse_filter(eng::MouseFilter::ignore);
        row->set_position({0, row_y_});
        row->set_size({COLUMN_W, ROW_H});
        // Both cursors move by the same height, and the section's control grows to enclose its
        // rows: after three rows it is 28 + 78 = 106 high.
        row_y_ += ROW_H;
        y_ += ROW_H;
        group_->set_size({COLUMN_W, row_y_});
        return row;
    }

    static eng::ui::Label* label(eng::Node& parent, const std::string& name, const std::string& text,
                                 eng::Vec2 at, eng::Vec2 size, int font_size, const eng::Color& color) {
        auto* l = parent.emplace_child<eng::ui::Label>(name);
        l->set_mouse_filter(eng::MouseFilter::ignore);
        l->set_position(at);
        l->set_size(size);
        l->set_font_size(font_size);
        l->set_font_color(color);
        l->set_valign(eng::ui::VAlign::center);
        l->set_text(text);
        return l;
    }

    eng::Node& body_;
    eng::Control* group_ = nullptr;
    double x_ = 0, y_ = 0, row_y_ = 0;
};

// The share of n in the largest of a chart's counts.
double share_of(int64_t n, int64_t largest) {
    // When every count of a chart is zero this gives 0 instead of dividing by zero, and the chart
    // shows its tracks without bars.
    return largest > 0 ? double(n) / double(largest) : 0.0;
}

std::string number(int64_t n) {
    // Thousands apart, as the HUD's figures are read at a glance.
    std::string digits = std::to_string(n);
    std::string out;
    // lead is the length of the short first group, 0 when the digits divide evenly by three. For
    // 1234567 it is 1, so commas go in before indexes 1 and 4, giving 1,234,567; for 123456 it is
    // 0, and the i != 0 test below prevents a comma at the front.
    const size_t lead = digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        // The added 3 keeps the unsigned subtraction from wrapping when i is smaller than lead, as
        // with i = 1 and lead = 2.
        if (i != 0 && (i + 3 - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

StatisticsPage* StatisticsPage::of(eng::Node* part) {
    return part ? dynamic_cast<StatisticsPage*>(part->controller()) : nullptr;
}

std::string StatisticsPage::format_play_time(double seconds) {
    // NaN, infinities and negative times are shown as "0 s".
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Each unit is rounded down, never to the nearest: 59.9 gives "59 s" and 3599 gives "59 min".
    // For 11220 seconds there are 187 minutes, so 3 hours with 7 left over, written "3 h 07 min".
    const double whole = std::floor(seconds);
    if (whole < 60) return std::to_string(int64_t(whole)) + " s";
    const double minutes = std::floor(whole / 60);
    if (minutes < 60) return std::to_string(int64_t(minutes)) + " min";
    const double hours = std::floor(minutes / 60);
    const auto rest = int64_t(minutes - hours * 60);
    // Converting a double too large for int64_t is undefined, so from 1e15 hours on a fixed text
    // is written and the conversion is skipped.
    const std::string hours_text = hours < 1e15 ? std::to_string(int64_t(hours)) : "999999999999999";
    return hours_text + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) + " min";
}

void StatisticsPage::on_ready() {
    // The page keeps working while the game is paused (the pause menu opens it).
    root()->set_process_mode(eng::ProcessMode::always);
    backdrop_ = get<eng::Control>("Backdrop");
    panel_ = get<eng::Node>("Panel");
    body_ = get<eng::Node>("Panel/Body");
    anim_ = get<eng::AnimationPlayer>("Anim");
    // Matches open_, which starts false: the first show_statistics(true) is what brings the page
    // up.
    if (panel_) panel_->hide();
    if (backdrop_) backdrop_->hide();
    if (anim_)
        anim_->finished.connect(root(), [this](const std::string&) {
            // The signal comes after the slide in either direction, and open_ tells them apart. It
            // also leaves the page visible if it was opened again before the slide away had
            // finished.
            if (open_) return;
            if (panel_) panel_->hide();
            if (backdrop_) backdrop_->hide();
        });
    if (auto* close = get<eng::TextureButton>("Panel/Close"))
        close->pressed.connect(root(), [this] { _on_close_pressed(); });
}

void StatisticsPage::_on_close_pressed() {
    show_statistics(false);
}

void StatisticsPage::show_statistics(bool open) {
    // Asking for the state the page is already in does nothing, so a second true neither refills
    // the rows nor restarts the animation.
    if (open == open_) return;
    // Set before any animation is played, because the finished handler reads it to decide whether
    // to hide the page.
    open_ = open;
    if (open) {
        // Filled before the panel is shown, so the counts of the previous opening are not seen.
        fill();
        if (panel_) panel_->show();
        if (backdrop_) {
            backdrop_->show();
            backdrop_->set_mouse_filter(eng::MouseFilter::stop);
        }
        if (anim_) anim_->play("intro");
    } else {
        // Stops catching the mouse at once, although the backdrop stays visible until the slide
        // away has finished.
        if (backdrop_) backdrop_->set_mouse_filter(eng::MouseFilter::ignore);
        if (anim_)
            anim_->play_backwards("intro");
        else if (panel_)
            panel_->hide();
    }
}

void StatisticsPage::fill() {
    if (!body_) return;
    // The rows are built afresh each time; none of them is handling input while the page fills.
    while (!body_->children().empty()) body_->remove_child(body_->children().back().get());
    const Statistics& s = save_.statistics;
    // All the sections hang under this one control, whose origin is the zero point for the
    // builder's columns.
    eng::Node* body = body_->emplace_child<eng::Control>("Rows");
    static_cast<eng::Control*>(body)->set_mouse_filter(eng::MouseFilter::ignore);
    PageBuilder page(*body);

    page.column(0);
    page.section("Runs", texts_.get("statistics.runs"));
    // The result is dereferenced directly, so runs must have at least one entry. Counts of 4, 2
    // and 0 give shares of 1, 0.5 and 0.
    const int64_t most_runs = *std::max_element(s.runs.begin(), s.runs.end());
    for (size_t i = 0; i < s.runs.size(); ++i)
        page.bar_row(std::string(Statistics::SETTING_KEYS[i]),
                     texts_.get("statistics.tier." + std::to_string(i)), share_of(s.runs[i], most_runs),
                     BRASS, number(s.runs[i]));
    page.gap();
    page.section("Refined", texts_.get("statistics.refined"));
    const int64_t most_refined = *std::max_element(s.refined.begin(), s.refined.end());
    // The same index picks the count, the row's key, the tier's text and its colour. TIER_COLORS
    // holds six entries, so refined must not grow past six without a colour for each new tier.
    for (size_t i = 0; i < s.refined.size(); ++i)
        page.bar_row(std::string(Statistics::TIER_KEYS[i]),
                     texts_.get("statistics.tier." + std::to_string(i)), share_of(s.refined[i], most_refined),
                     TIER_COLORS[i], number(s.refined[i]));

    // Starts the second column at x = 360, which leaves 40 units between the two.
    page.column(COLUMN_W + 40);
    page.section("Progress", texts_.get("statistics.progress"));
    page.text_row("PlayTime", texts_.get("statistics.play_time"), format_play_time(s.play_seconds));
    // Discovered: the distinct catalogue items in the record's list, the placeholder left out.
    std::set<std::string> found;
    // A code listed twice counts once, and codes the item data does not know are passed over, so
    // entries left from items since removed do not raise the figure.
    if (const eng::ValueList* list = globals_.item_discovered().list())
        for (const eng::Value& code : *list)
            if (code.is_text() && !code.as_text().empty() && items_.has(code.as_text()))
                found.insert(code.as_text());
    // One entry is taken off for the placeholder; the empty test keeps the unsigned size from
    // wrapping below zero. With 41 entries the catalogue counts 40, and 10 items found fill a
    // quarter of the track.
    const auto catalogue = int64_t(items_.arr().empty() ? 0 : items_.arr().size() - 1);
    page.bar_row("Discovered", texts_.get("statistics.discovered"),
                 share_of(int64_t(found.size()), catalogue), FACILITY_GREEN,
                 number(int64_t(found.size())) + " / " + number(catalogue));
    page.gap();
    page.section("Power", texts_.get("statistics.power"));
    // The three power rows share one scale: 300 regenerated, 100 from items and 400 spent give
    // shares of 0.75, 0.25 and 1.
    const int64_t most_power = std::max({s.power_regenerated, s.power_from_items, s.power_spent});
    page.bar_row("Regenerated", texts_.get("statistics.power.regenerated"),
                 share_of(s.power_regenerated, most_power), FACILITY_GREEN, number(s.power_regenerated));
    page.bar_row("FromItems", texts_.get("statistics.power.from_items"),
                 share_of(s.power_from_items, most_power), FACILITY_GREEN, number(s.power_from_items));
    page.bar_row("Spent", texts_.get("statistics.power.spent"), share_of(s.power_spent, most_power), BRASS,
                 number(s.power_spent));
    page.gap();
    page.section("Answers", texts_.get("statistics.answers"));
    const int64_t most_answers = std::max(s.quests_right, s.quests_wrong);
    page.bar_row("QuestsRight", texts_.get("statistics.quests_right"), share_of(s.quests_right, most_answers),
                 FACILITY_GREEN, number(s.quests_right));
    page.bar_row("QuestsWrong", texts_.get("statistics.quests_wrong"), share_of(s.quests_wrong, most_answers),
                 ALARM_RED, number(s.quests_wrong));
    // Written without a bar, since filled requests are not part of the scale that right and wrong
    // answers share.
    page.text_row("RequestsFilled", texts_.get("statistics.requests_filled"), number(s.requests_filled));
}

}  // namespace orvane
