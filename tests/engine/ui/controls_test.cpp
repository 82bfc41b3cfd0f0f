/*
 * Tests controls, containers, the camera and media nodes by what a game sees of them: values,
 * signals, positions and draw calls. Small cases send events straight to a control's gui_input;
 * those that depend on frames, fonts, hit-testing or time put the nodes in a SceneTree and step or
 * advance it. Drawing is checked without a screen, through DrawContext classes that write down the
 * calls they get. Log sinks catch what is logged and must be removed before the vector they fill
 * goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "engine/text/font_service.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "engine/ui/range.h"
#include "engine/ui/register_media.h"
#include "engine/ui/text_edit.h"
#include "engine/video/video_player.h"

#include <SDL.h>

using namespace eng;
using namespace eng::ui;

namespace {

// The fonts an app gives its tree: text in a bare tree draws with these.
void add_fonts(SceneTree& tree) {
    // Needed where a test looks at drawn text, such as the coloured runs or the last entry of an
    // open list; the other tests here leave it out.
    tree.add_service(std::make_unique<text::FontService>(text::FontLibrary::default_font_dir()));
}

const std::string FIXTURES = std::string(ORVANE_TEST_DIR) + "/fixtures/media/";

// position and local_position get the same point. That suits events handed straight to a control,
// where no router works out the local coordinates.
InputEvent mouse(bool pressed, Vec2 local) {
    InputEvent e;
    e.type = InputType::mouse_button;
    e.button = MouseButton::left;
    e.pressed = pressed;
    e.position = e.local_position = local;
    return e;
}

// Press and release at one point, with no hit test: the control gets both events even if the point
// lies outside it or something else covers it.
void click(Control& c, Vec2 local) {
    c.gui_input(mouse(true, local));
    c.gui_input(mouse(false, local));
}

TEST(HSlider, StepSnapsAndSignalsOnlyOnChange) {
    HSlider s;
    s.set_range(0.0, 1.0);
    s.set_step(0.05);
    std::vector<double> seen;
    s.value_changed.connect(nullptr, [&](double v) { seen.push_back(v); });
    // A value is clamped to the range and rounded to the nearest step: 0.12 is 2.4 steps of 0.05
    // and becomes 2 steps, 0.1; 0.974 is 19.48 steps and becomes 19, 0.95; -3 stops at 0.
    const std::pair<double, double> cases[] = {{0.12, 0.1}, {0.13, 0.15}, {0.974, 0.95}, {0.99, 1.0},
                                               {-3.0, 0.0}, {7.0, 1.0},   {0.5, 0.5},    {0.51, 0.5}};
    for (auto [in, out] : cases) {
        s.set_value(in);
        EXPECT_DOUBLE_EQ(s.value(), out) << in;
    }
    // 0.51 snapped to the 0.5 it already had: no signal for it.
    EXPECT_EQ(seen, (std::vector<double>{0.1, 0.15, 0.95, 1.0, 0.0, 1.0, 0.5}));

    // A press on the track jumps to the snapped value under the pointer.
    s.set_size(Vec2(214, 20));  // 200 px of travel between the grabber's half widths
    seen.clear();
    // The grabber is 14 wide, so its travel starts at x = 7. 0.33 of the range is 6.6 steps, which
    // rounds to 7 steps, 0.35.
    s.gui_input(mouse(true, Vec2(7 + 200 * 0.33, 10)));
    EXPECT_DOUBLE_EQ(s.value(), 0.35);
    EXPECT_TRUE(s.dragging());
    InputEvent move;
    move.type = InputType::mouse_motion;
    move.local_position = Vec2(7 + 200 * 0.8, 10);
    s.gui_input(move);
    // The release comes at the place the motion already reached, so it adds no third signal.
    s.gui_input(mouse(false, move.local_position));
    EXPECT_DOUBLE_EQ(s.value(), 0.8);
    EXPECT_EQ(seen, (std::vector<double>{0.35, 0.8}));
    EXPECT_EQ(std::get<double>(s.get_property("value")), 0.8);
}

TEST(ProgressBar, FractionFollowsValueWithoutSnapping) {
    ProgressBar bar;
    bar.set_range(0, 30);
    // Unlike the slider above, the bar keeps 28 and 12.345 as given, so a smoothly growing value
    // is not shown in jumps.
    EXPECT_TRUE(bar.set_property("value", 28.0));
    EXPECT_NEAR(bar.fraction(), 28.0 / 30.0, 1e-12);
    bar.set_value(12.345);
    EXPECT_DOUBLE_EQ(bar.value(), 12.345);
    bar.set_max(0);  // an empty range shows nothing instead of dividing by zero
    EXPECT_EQ(bar.fraction(), 0.0);
}

TEST(OptionButton, SelectShowsWithoutSignalWhileAChoiceSignalsOnce) {
    OptionButton o;
    o.set_size(Vec2(200, 30));
    for (const char* t : {"Windowed", "Borderless", "Fullscreen"}) o.add_item(t);
    std::vector<int> chosen;
    o.item_selected.connect(nullptr, [&](int i) { chosen.push_back(i); });

    // select() changes the shown entry without a signal, so code that sets the choice does not set
    // off its own handler.
    o.select(2);
    EXPECT_EQ(o.selected(), 2);
    EXPECT_EQ(o.text(), "Fullscreen");
    o.select(7);  // out of range: nothing changes
    EXPECT_EQ(o.selected(), 2);
    EXPECT_TRUE(chosen.empty());

    // The player opens the list and picks the second entry.
    click(o, Vec2(50, 15));
    ASSERT_TRUE(o.is_open());
    // The popup is found by its node name, so renaming it breaks this lookup and the ones further
    // down.
    auto* popup = o.find_as<OptionPopup>("_OptionPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->visible());
    // Entries are item_height tall from the popup's top, so 1.5 heights down is the middle of the
    // second entry, index 1.
    click(*popup, Vec2(50, o.item_height() * 1.5));
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(o.selected(), 1);
    EXPECT_FALSE(o.is_open());

    // Disabled: no list, no choice.
    o.set_disabled(true);
    click(o, Vec2(50, 15));
    EXPECT_FALSE(o.is_open());
    // choose() respects disabled as well, not just the click: the count of signals stays at the
    // one from before.
    o.choose(0);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST(Button, PressedOnReleaseOverItAndNeverWhenDisabled) {
    Button b;
    b.set_size(Vec2(100, 40));
    int presses = 0;
    b.pressed.connect(nullptr, [&] { ++presses; });
    click(b, Vec2(10, 10));
    EXPECT_EQ(presses, 1);
    b.gui_input(mouse(true, Vec2(10, 10)));
    // x = 300 is beyond the button's width of 100, so this release ends the press without a
    // signal. The next one, back over the button, gives none either, as the press is over.
    b.gui_input(mouse(false, Vec2(300, 10)));  // released elsewhere
    EXPECT_EQ(presses, 1);
    b.gui_input(mouse(false, Vec2(10, 10)));  // a release without a press
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(b.set_property("disabled", true));
    click(b, Vec2(10, 10));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(std::get<bool>(b.get_property("disabled")), true);
}

TEST(RichTextLabel, CountsAndPropertiesThroughTheGenericReader) {
    RichTextLabel l;
    l.set_text("[center]abcdefghij");
    EXPECT_EQ(std::get<double>(l.get_property("char_count")), 10.0);
    l.set_text("[color=#fff125]Hi[/color] [b]you[/b]\nthere");
    // "Hi you" is 6 characters and "there" 5; the break between them is in the parsed text but not
    // in the count.
    EXPECT_EQ(l.get_total_character_count(), 11);
    EXPECT_EQ(l.get_parsed_text(), "Hi you\nthere");
    EXPECT_TRUE(l.set_property("visible_characters", 4.7));  // a tween passes reals
    // 4.7 shows four characters: the fraction is cut off, so a letter appears when its number is
    // reached in full.
    EXPECT_EQ(l.visible_characters(), 4);
    EXPECT_EQ(std::get<std::string>(l.get_property("text")), "[color=#fff125]Hi[/color] [b]you[/b]\nthere");
    Label plain;
    plain.set_text("[b]as written[/b]");
    EXPECT_EQ(std::get<std::string>(plain.get_property("text")), "[b]as written[/b]");
}

TEST(LineEdit, TypingRaisesTextChangedButSetTextDoesNot) {
    LineEdit e;
    std::vector<std::string> seen;
    e.text_changed.connect(nullptr, [&](const std::string& t) { seen.push_back(t); });
    // The letter typed below lands after "Abr", so set_text must leave the caret at the end.
    e.set_text("Abr");
    InputEvent typed;
    typed.type = InputType::text;
    typed.text = "a";
    e.gui_input(typed);
    InputEvent back;
    back.type = InputType::key;
    back.pressed = true;
    back.keycode = SDLK_BACKSPACE;
    e.gui_input(back);
    e.gui_input(back);
    EXPECT_EQ(seen, (std::vector<std::string>{"Abra", "Abr", "Ab"}));
    // The limit counts letters, not bytes: "Ab" leaves room for one more, and the insert is cut to
    // fit instead of refused.
    e.set_max_length(3);
    e.insert_text_at_caret("\xc3\xa9\xc3\xa9");  // two letters, four bytes: one fits
    EXPECT_EQ(e.text(), "Ab\xc3\xa9");
}

TEST(TextEdit, ScrollsByWheelCaretAndBarWithinItsLines) {
    TextEdit e;
    e.set_size(Vec2(300, 200));
    std::string text;
    // 100 lines against a box of 200 pixels leave plenty to scroll, which the assertion on
    // max_scroll makes sure of before the steps below rely on it.
    for (int i = 0; i < 100; ++i)
        text += "\"line " + std::to_string(i) + "\": " + std::to_string(i * 7) + ",\n";
    e.set_text(text);
    const double lh = e.line_height();
    ASSERT_GT(lh, 0);
    ASSERT_GT(e.max_scroll(), 50 * lh);

    InputEvent wheel;
    wheel.type = InputType::mouse_wheel;
    wheel.wheel = Vec2(0, -1);
    e.gui_input(wheel);
    // One notch of the wheel is three lines.
    EXPECT_DOUBLE_EQ(e.scroll(), 3 * lh);
    wheel.wheel = Vec2(0, 5);
    e.gui_input(wheel);
    EXPECT_EQ(e.scroll(), 0);  // never above the first line

    // The caret walking down past the view pulls the view with it, and back up again.
    InputEvent down;
    down.type = InputType::key;
    down.pressed = true;
    down.keycode = SDLK_DOWN;
    for (int i = 0; i < 40; ++i) e.gui_input(down);
    EXPECT_EQ(std::get<double>(e.get_property("caret_line")), 40.0);
    const double view = e.size().y - 2 * theme::PADDING;
    EXPECT_NEAR(e.scroll(), 41 * lh - view, 1e-9);
    InputEvent up = down;
    up.keycode = SDLK_UP;
    for (int i = 0; i < 40; ++i) e.gui_input(up);
    EXPECT_EQ(e.scroll(), 0);

    // Dragging the bar moves the view by the content's share of the drag, clamped at the end.
    e.gui_input(mouse(true, Vec2(295, 10)));
    InputEvent move;
    move.type = InputType::mouse_motion;
    // The pointer moves 20 pixels, and the view has to move by more, since the content is longer
    // than the box.
    move.local_position = Vec2(295, 30);
    e.gui_input(move);
    EXPECT_GT(e.scroll(), 20);
    move.local_position = Vec2(295, 5000);
    e.gui_input(move);
    e.gui_input(mouse(false, move.local_position));
    EXPECT_DOUBLE_EQ(e.scroll(), e.max_scroll());
    EXPECT_EQ(std::get<double>(e.get_property("caret_line")), 0.0);  // the bar moves the view, not the caret

    // The view stands at the end of the long text here. New text that fits must pull the scroll
    // back, or nothing of it would show.
    e.set_text("short");
    EXPECT_EQ(e.scroll(), 0);
    EXPECT_EQ(e.max_scroll(), 0);
}

TEST(Containers, BoxesAndGridPlaceTheirVisibleChildren) {
    VBox v;
    v.set_separation(5);
    // Heights are 10, 20 and 30, and the middle child gets hidden: the last one stands at 10 + 5 =
    // 15 and the box is 10 + 5 + 30 = 45 high, so a hidden child takes neither space nor a gap.
    for (double h : {10.0, 20.0, 30.0}) v.emplace_child<Control>("c")->set_size(Vec2(40, h));
    v.child(1)->hide();
    v.arrange();
    EXPECT_EQ(static_cast<Control*>(v.child(0))->position().y, 0);
    EXPECT_EQ(static_cast<Control*>(v.child(2))->position().y, 15);
    EXPECT_EQ(v.size(), Vec2(40, 45));

    Grid g;
    g.set_columns(3);
    g.set_h_separation(2);
    g.set_v_separation(4);
    // Widths run from 10 to 16. The first column holds children 0, 3 and 6 and is 16 wide, the
    // next 14, the last 15; three rows of 20 with two gaps of 4 make 68.
    for (int i = 0; i < 7; ++i) g.emplace_child<Control>("t" + std::to_string(i))->set_size(Vec2(10 + i, 20));
    g.arrange();
    auto at = [&](int i) { return static_cast<Control*>(g.child(size_t(i)))->position(); };
    EXPECT_EQ(at(1), Vec2(18, 0));  // column 0 is as wide as its widest cell (16)
    EXPECT_EQ(at(4), Vec2(18, 24));
    EXPECT_EQ(at(6), Vec2(0, 48));
    EXPECT_EQ(g.size(), Vec2(16 + 2 + 14 + 2 + 15, 68));
}

// A VBox that counts its arrangements.
class CountedVBox : public VBox {
public:
    using VBox::VBox;
    // Counts and then does the real work, so the positions stay true while the test watches how
    // often the box is arranged.
    void arrange() override {
        ++arranged;
        VBox::arrange();
    }
    int arranged = 0;
};

// Boxes place their children again in the frame after something changes, and not in frames where
// nothing did.
TEST(Containers, ABoxArrangesAgainOnlyAfterAChange) {
    SceneTree tree;
    auto* v = tree.root()->emplace_child<CountedVBox>("Box");
    v->set_separation(5);
    for (double h : {10.0, 20.0}) v->emplace_child<Control>("c")->set_size(Vec2(40, h));
    auto y_of = [&](size_t i) { return static_cast<Control*>(v->child(i))->position().y; };
    tree.step_frames(2);
    ASSERT_EQ(y_of(1), 15);
    struct Step {
        const char* what;
        std::function<void()> change;
        double second_y;  // where the second child stands after a frame
    };
    // The steps build on one another, so their order matters. Heights start at 10 and 20: the
    // first grows to 30, giving 30 + 5 = 35; the new child has no height, so the next stands at 5;
    // after the swap the 20 comes first, giving 25, and the wider gap makes it 30.
    const Step steps[] = {
        {"a child grows", [&] { static_cast<Control*>(v->child(0))->set_size(Vec2(40, 30)); }, 35},
        {"a child is hidden", [&] { v->child(0)->hide(); }, 0},
        {"it is shown", [&] { v->child(0)->show(); }, 35},
        {"a child comes first", [&] { v->add_child(std::make_unique<Control>("new"), 0); }, 5},
        {"the first child goes", [&] { (void)v->remove_child(v->child(0)); }, 35},
        {"the children swap", [&] { v->move_child(v->child(1), 0); }, 25},
        {"the gap widens", [&] { v->set_separation(10); }, 30},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        tree.step_frames(1);
        EXPECT_EQ(y_of(1), step.second_y);
        // Taken after the frame that answered the change, so the next three frames show whether
        // the box settles.
        const int arranged = v->arranged;
        tree.step_frames(3);
        EXPECT_LE(v->arranged - arranged, 1);  // its own fit may bring one more look, no more
        EXPECT_EQ(y_of(1), step.second_y);
    }
    // In ten frames without a change not one more arrangement is allowed; a box that kept marking
    // itself changed by arranging would fail here.
    const int settled = v->arranged;
    tree.step_frames(10);
    EXPECT_EQ(v->arranged, settled);
}

TEST(ScrollContainer, WheelAndBarDragStayWithinTheContent) {
    ScrollContainer s;
    s.set_size(Vec2(200, 100));
    auto* content = s.emplace_child<Control>("Content");
    content->set_size(Vec2(190, 400));
    InputEvent wheel;
    wheel.type = InputType::mouse_wheel;
    wheel.wheel = Vec2(0, -2);  // towards the user: down
    s.gui_input(wheel);
    // Two notches of 40 pixels each. The content moves up by the same amount, so its position is
    // the scroll with the sign turned.
    EXPECT_EQ(s.scroll().y, 80);
    EXPECT_EQ(content->position().y, -80);
    for (int i = 0; i < 10; ++i) s.gui_input(wheel);
    // 400 of content in a box of 100 leaves 300 to scroll; the further turns stop there.
    EXPECT_EQ(s.scroll().y, 300);
    s.gui_input(mouse(true, Vec2(195, 5)));  // the track's top: jumps up, then drags
    EXPECT_LT(s.scroll().y, 30);
    // The thumb is a quarter of the track (100 of 400): dragging it the 75 px of free track moves
    // the whole 300 px of content, and no further.
    const double from = s.scroll().y;
    InputEvent move;
    move.type = InputType::mouse_motion;
    move.local_position = Vec2(195, 5 + 30);
    s.gui_input(move);
    // 30 pixels of the 75 free are two fifths, so the content moves 120 beyond where the drag
    // began.
    EXPECT_NEAR(s.scroll().y, from + 30.0 / 75.0 * 300.0, 1e-9);
    EXPECT_EQ(content->position().y, -s.scroll().y);
    move.local_position = Vec2(195, 900);
    s.gui_input(move);
    EXPECT_EQ(s.scroll().y, 300);
    s.gui_input(mouse(false, move.local_position));
    move.local_position = Vec2(195, 5);
    s.gui_input(move);  // released: the pointer no longer drags
    EXPECT_EQ(s.scroll().y, 300);
    EXPECT_EQ(std::get<bool>(s.get_property("clip_contents")), true);
}

// Records what is drawn: "clip x y w h", "rect w", "pop".
class DrawLog : public DrawContext {
public:
    void draw_texture(const Texture&, const Rect2&, const Rect2&, const Transform2D&, const Color&,
                      bool) override {
        calls.push_back("texture");
    }
    // Outlines are left out, and the width is cut to a whole number; the width is how a test tells
    // one rectangle from another.
    void draw_rect(const Rect2& r, const Transform2D&, const Color&, bool filled, double) override {
        if (filled) calls.push_back("rect " + std::to_string(int(r.size.x)));
    }
    void draw_geometry(const Texture*, std::span<const Vertex>, std::span<const int>, const Transform2D&,
                       const Color&) override {
        calls.push_back("geometry");
    }
    void push_clip_rect(const Rect2& r) override {
        calls.push_back("clip " + std::to_string(int(r.position.x)) + " " +
                        std::to_string(int(r.position.y)) + " " + std::to_string(int(r.size.x)) + " " +
                        std::to_string(int(r.size.y)));
    }
    void pop_clip_rect() override { calls.push_back("pop"); }
    std::vector<std::string> calls;
};

// Where each rect and text run lands, with its colour, in drawing order.
class PlaceLog : public DrawLog {
public:
    // A drawn texture is taken for text and a filled rectangle for a backing, which holds as long
    // as the label under test draws nothing else. The overrides below fill placed and leave calls
    // untouched.
    struct Call {
        bool text;
        Rect2 at;
        Color color;
    };
    void draw_texture(const Texture&, const Rect2&, const Rect2& dest, const Transform2D&, const Color& tint,
                      bool) override {
        placed.push_back({true, dest, tint});
    }
    void draw_rect(const Rect2& r, const Transform2D&, const Color& c, bool filled, double) override {
        if (filled) placed.push_back({false, r, c});
    }
    std::vector<Call> placed;
};

TEST(RichTextLabel, ColouredRunsSitOnChipsThatCoverNoNeighbour) {
    const Color chip(0.93, 0.95, 0.94);
    const Color plain(0.8, 0.8, 0.8);
    const Color green(0, 0x71 / 255.0, 0x42 / 255.0);
    SceneTree tree;
    add_fonts(tree);
    auto owned = std::make_unique<RichTextLabel>();
    // The reference is taken before ownership moves to the tree; the label itself stays where it
    // is and lives as long as the scene does.
    RichTextLabel& l = *owned;
    tree.change_scene_to_node(std::move(owned));
    tree.step_frames(1);
    l.set_size(Vec2(600, 100));
    l.set_font_color(plain);
    l.set_text("Ask [color=#007142]Dr. X[/color], then [color=#b30021]Keltra[/color] now");
    PlaceLog bare;
    l.draw(bare);
    // Without a backing colour there are no rectangles at all, so backing is something a label has
    // to ask for.
    EXPECT_TRUE(std::all_of(bare.placed.begin(), bare.placed.end(), [](auto& c) { return c.text; }));

    // The property is set first to show that it takes a hex colour as a string; the setter then
    // puts chip in its place, the exact colour checked below.
    ASSERT_TRUE(l.set_property("color_backing", std::string("#eef2ef")));
    l.set_color_backing(chip);
    PlaceLog log;
    l.draw(log);
    std::vector<PlaceLog::Call> chips, runs;
    for (const auto& c : log.placed) (c.text ? runs : chips).push_back(c);
    ASSERT_EQ(chips.size(), 2u);  // one per coloured run, none for the plain ones
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(log.placed.front().text) << "chips are laid before any letters";
    EXPECT_EQ(chips[0].color, chip);
    // Runs: "Ask ", "Dr. X", ", then ", "Keltra", " now".
    EXPECT_EQ(runs[1].color, green);
    // The coloured runs are 1 and 3 of the five, which is what 1 + 2 * k picks for the two chips.
    for (int k : {0, 1}) {
        const Rect2& c = chips[k].at;
        const Rect2& run = runs[1 + 2 * k].at;
        EXPECT_LE(c.position.x, run.position.x);
        EXPECT_GE(c.end().x, run.end().x);
        EXPECT_EQ(c.position.y, run.position.y);
        EXPECT_EQ(c.size.y, run.size.y);
    }
    // The comma right after "Dr. X" is not covered; the space before it leaves room for a margin.
    EXPECT_LE(chips[0].at.end().x, runs[2].at.position.x + 1e-9);
    EXPECT_LT(chips[0].at.position.x, runs[1].at.position.x);
}

TEST(Theme, ContrastRatiosMatchTheKnownFigures) {
    const Color white(1, 1, 1), black(0, 0, 0), green(0, 0x71 / 255.0, 0x42 / 255.0);
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so white on black is
    // 1.05 / 0.05 = 21, the order of the two does not matter, and a colour against itself gives 1.
    EXPECT_NEAR(theme::contrast_ratio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(theme::contrast_ratio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(theme::contrast_ratio(green, green), 1.0, 1e-12);
    EXPECT_NEAR(theme::contrast_ratio(green, white), 6.10, 0.01);
    EXPECT_NEAR(theme::contrast_ratio(Color(0xb3 / 255.0, 0, 0x21 / 255.0), white), 7.15, 0.01);
}

TEST(ScrollContainer, WhatItHoldsIsDrawnInsideItsBox) {
    SceneTree tree;
    auto scene = std::make_unique<Control>("Screen");
    auto* scroll = scene->emplace_child<ScrollContainer>("Scroll");
    scroll->set_position(Vec2(100, 50));
    scroll->set_size(Vec2(200, 100));
    auto* inner = scroll->emplace_child<ScrollContainer>("Inner");  // nested: both boxes apply
    inner->set_size(Vec2(150, 80));
    auto* tile = inner->emplace_child<ColorRect>("Tile");
    // Much taller than the boxes around it, so without the clips it would be drawn far below them.
    tile->set_size(Vec2(33, 400));
    scene->emplace_child<ColorRect>("Outside")->set_size(Vec2(44, 10));
    tree.change_scene_to_node(std::move(scene));
    tree.step_frames(1);
    DrawLog log;
    draw_tree(tree.root(), log);
    // The inner container's bars are drawn under the outer clip alone, its tile under both. The
    // clips are popped before the sibling is drawn, so "rect 44" comes out unclipped.
    const std::vector<std::string> want = {"clip 100 50 200 100",
                                           "pop",  // the inner container's bars
                                           "clip 100 50 200 100",
                                           "clip 100 50 150 80",
                                           "rect 33",
                                           "pop",
                                           "pop",
                                           "rect 44"};
    std::vector<std::string> got;  // the tiles and the clips, without the bars' own rectangles
    // Rectangles are picked by width, so this works as long as no bar is 33 or 44 wide.
    for (const auto& c : log.calls)
        if (c.rfind("rect", 0) != 0 || c == "rect 33" || c == "rect 44") got.push_back(c);
    EXPECT_EQ(got, want);
}

TEST(ScrollContainer, AWheelTurnNobodyUsesClimbsToTheListAndOneThatIsUsedStaysPut) {
    // A list with, inside its content, a button, a slider, a list whose content fits, a list with room
    // to scroll, and an option button (its list open in its own case: the open list covers everything).
    struct Screen {
        // The tree owns the nodes, and the pointers beside it are valid only while this Screen
        // lives. A case builds its own, so no scroll carries over to the next.
        SceneTree tree;
        ScrollContainer* outer = nullptr;
        HSlider* slider = nullptr;
        ScrollContainer* fits = nullptr;
        ScrollContainer* long_list = nullptr;
        OptionButton* mode = nullptr;
        std::map<std::string, Control*> under;  // where the wheel is turned
    };
    auto build = [](Screen& s, bool open_list) {
        auto scene = std::make_unique<Control>("Screen");
        s.outer = scene->emplace_child<ScrollContainer>("Outer");
        s.outer->set_size(Vec2(400, 300));
        auto* content = s.outer->emplace_child<Control>("Content");
        content->set_size(Vec2(390, 2000));
        content->set_mouse_filter(MouseFilter::ignore);
        // Gives back the base type, so callers that need the real one cast it; the cast holds
        // because the node was just created as that type.
        auto place = [](Control* c, Vec2 at, Vec2 size) {
            c->set_position(at);
            c->set_size(size);
            return c;
        };
        s.under["button"] = place(content->emplace_child<Button>("Tile"), {10, 10}, {100, 50});
        s.slider =
            static_cast<HSlider*>(place(content->emplace_child<HSlider>("Slider"), {10, 70}, {200, 20}));
        s.slider->set_range(0, 10);
        s.slider->set_step(1);
        s.slider->set_value(5);
        s.under["slider"] = s.slider;
        s.fits = static_cast<ScrollContainer*>(
            place(content->emplace_child<ScrollContainer>("Fits"), {10, 100}, {180, 80}));
        // 50 high in a box of 80: nothing to scroll, so the wheel must go on to the outer list.
        // The long list's content is 500 high, and that list takes the turn itself.
        auto* short_content = place(s.fits->emplace_child<Control>("Content"), {0, 0}, {170, 50});
        s.under["button in a list that fits"] =
            place(short_content->emplace_child<Button>("Inner"), {0, 0}, {100, 40});
        s.long_list = static_cast<ScrollContainer*>(
            place(content->emplace_child<ScrollContainer>("Long"), {200, 100}, {180, 80}));
        auto* long_content = place(s.long_list->emplace_child<Control>("Content"), {0, 0}, {170, 500});
        s.under["button in a list with room"] =
            place(long_content->emplace_child<Button>("Inner"), {0, 0}, {100, 40});
        s.mode = static_cast<OptionButton*>(
            place(content->emplace_child<OptionButton>("Mode"), {10, 200}, {150, 30}));
        for (const char* t : {"One", "Two"}) s.mode->add_item(t);
        s.tree.change_scene_to_node(std::move(scene));
        s.tree.step_frames(1);
        s.mode->set_open(open_list);
        s.under["open option list"] = s.mode->find_as<OptionPopup>("_OptionPopup");
    };
    struct Case {
        const char* under;
        double outer, slider, fits, long_list;  // what each shows after one turn down
    };
    // A turn moves a list by 40 or the slider by one step, from 5 to 4, and never two of them: two
    // changed figures would mean that the turn was used twice. Over the open option list nothing
    // moves and the list stays open.
    const Case cases[] = {
        {"button", 40, 5, 0, 0},
        {"slider", 0, 4, 0, 0},
        {"button in a list that fits", 40, 5, 0, 0},
        {"button in a list with room", 0, 5, 0, 40},
        {"open option list", 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        Screen s;
        const bool open_list = std::string(c.under) == "open option list";
        build(s, open_list);
        Control* target = s.under.at(c.under);
        InputEvent wheel;
        wheel.type = InputType::mouse_wheel;
        // Of the two positions the global one is filled in, at the middle of the target; the
        // router finds the control there and passes the turn on from it. reached starts with the
        // target even when, like a button, it has no use for the wheel.
        wheel.position = target->to_global(target->size() * 0.5);
        wheel.wheel = Vec2(0, -1);
        MouseRouter router;
        const std::vector<Control*> reached = router.route(s.tree.root(), wheel);
        EXPECT_EQ(reached.front(), target) << c.under;
        EXPECT_EQ(s.outer->scroll().y, c.outer) << c.under;
        EXPECT_EQ(s.slider->value(), c.slider) << c.under;
        EXPECT_EQ(s.fits->scroll().y, c.fits) << c.under;
        EXPECT_EQ(s.long_list->scroll().y, c.long_list) << c.under;
        EXPECT_EQ(s.mode->is_open(), open_list) << c.under;
    }
}

TEST(ScrollContainer, AnOpenListInsideIsNeitherCutNorBlocked) {
    SceneTree tree;
    add_fonts(tree);
    auto scene = std::make_unique<Control>("Screen");
    auto* scroll = scene->emplace_child<ScrollContainer>("Scroll");
    scroll->set_position(Vec2(100, 50));
    scroll->set_size(Vec2(200, 60));
    auto* mode = scroll->emplace_child<OptionButton>("Mode");
    mode->set_size(Vec2(180, 30));
    for (const char* t : {"One", "Two", "Three", "Four"}) mode->add_item(t);
    tree.change_scene_to_node(std::move(scene));
    tree.step_frames(1);
    click(*mode, Vec2(20, 10));
    ASSERT_TRUE(mode->is_open());
    auto* popup = mode->find_as<OptionPopup>("_OptionPopup");
    // The last entry lies below the container's box: it still takes the pointer and still draws.
    const Vec2 last = popup->global_position() + Vec2(20, mode->item_height() * 3.5);
    ASSERT_GT(last.y, 110);
    const auto hit = controls_at(tree.root(), last);
    ASSERT_FALSE(hit.empty());
    EXPECT_EQ(hit.front(), popup);
    // Outside everything, the catcher takes the click (and closes the list), not the screen below.
    const auto outside = controls_at(tree.root(), Vec2(1000, 600));
    ASSERT_FALSE(outside.empty());
    EXPECT_EQ(outside.front()->name(), "_OptionCatcher");
    // Scripts read the same through the property, from the table every control shares.
    for (const Node* n : {static_cast<const Node*>(popup), static_cast<const Node*>(outside.front())})
        EXPECT_TRUE(n->get_property("top_level") == PropertyValue(true)) << n->name();
    EXPECT_TRUE(mode->get_property("top_level") == PropertyValue(false));

    DrawLog log;
    draw_tree(tree.root(), log);
    // Only the button itself is drawn inside the box: one clip, before the list's drawing starts.
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "clip 100 50 200 60"), 1);
    EXPECT_EQ(log.calls.back(), "texture");  // the list's last entry's text, drawn unclipped
}

TEST(Camera, ZoomsAboutItsCentreAndTweens) {
    SceneTree tree;
    auto scene = std::make_unique<Node>("Map");
    auto* cam = scene->emplace_child<Camera>("Camera");
    auto* spot = cam->emplace_child<Control>("Spot");
    spot->set_position(Vec2(900, 200));
    tree.change_scene_to_node(std::move(scene));
    tree.step_frames(1);
    cam->set_center(Vec2(900, 200));
    auto tw = cam->create_tween();
    tw->tween_property(cam, "zoom", 1.5, 1.5);
    tree.advance(1.5);
    EXPECT_NEAR(cam->zoom().x, 1.5, 1e-9);
    // The centre stays put at the middle of the view; other points spread out around it.
    EXPECT_NEAR(spot->global_position().x, 640, 1e-9);
    EXPECT_NEAR(spot->global_position().y, 360, 1e-9);
    // 100 to the right of the centre becomes 150 at this zoom, counted from the middle of a 1280
    // by 720 view; view_to_world undoes the same step.
    EXPECT_NEAR(cam->world_to_view(Vec2(1000, 200)).x, 640 + 150, 1e-9);
    EXPECT_NEAR(cam->view_to_world(Vec2(790, 360)).x, 1000, 1e-9);
}

TEST(Camera, LimitsHoldTheViewInsideTheWorldAtEveryZoom) {
    Camera cam;
    cam.set_limits(Rect2(0, 0, 1280, 720));
    struct Case {
        Vec2 center;
        double zoom;
        Vec2 shown;
    };
    // At zoom 1.5 the view shows 853.33 by 480 of the world, so its centre must stay 426.67 from
    // the sides and 240 from top and bottom: y = 570 is held at 720 - 240 = 480, x = 1115 at 1280
    // - 426.67 = 853.33.
    const Case cases[] = {
        {{640, 570}, 1.5, {640, 480}},      // by the bottom edge: held up by what the zoom shows below
        {{1115, 310}, 1.5, {853.33, 310}},  // by the right edge
        {{190, 210}, 1.5, {426.67, 240}},   // a corner
        {{640, 360}, 1.5, {640, 360}},      // well inside: as asked
        {{640, 570}, 1.0, {640, 360}},      // the whole world in view: only one place to stand
        {{900, 100}, 0.5, {640, 360}},      // a view larger than the world is centred on it
    };
    for (const auto& c : cases) {
        // The centre is set while the zoom of the case before still applies. This works because
        // the asked centre is kept as it is and the limits are applied to what is shown.
        cam.set_center(c.center);
        cam.set_zoom(c.zoom);
        SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y << " x" << c.zoom);
        EXPECT_EQ(cam.center(), c.center);  // what was asked is kept; only what is shown is held
        EXPECT_NEAR(cam.shown_center().x, c.shown.x, 0.01);
        EXPECT_NEAR(cam.shown_center().y, c.shown.y, 0.01);
        EXPECT_NEAR(cam.world_to_view(cam.shown_center()).x, 640, 1e-9);
        const Rect2 r = cam.visible_rect();
        // At 0.5 the view is 2560 by 1440, larger than the world, so it must reach past the edges
        // and these bounds cannot hold.
        if (c.zoom >= 1) {
            EXPECT_GE(r.position.x, -1e-9);
            EXPECT_GE(r.position.y, -1e-9);
            EXPECT_LE(r.end().x, 1280 + 1e-9);
            EXPECT_LE(r.end().y, 720 + 1e-9);
        }
    }
    // Without limits the camera shows what it is asked for: the last case's centre, held at the
    // middle until now, takes effect.
    cam.set_limits(std::nullopt);
    EXPECT_EQ(cam.shown_center(), cam.center());
}

// One axis of a vector property, as tweens and tracks write it: the other axis stays, and what is no
// finite number changes nothing.
TEST(VectorParts, WriteOneAxisAndRefuseWhatIsNoNumber) {
    Node2D sprite("Sprite");
    sprite.set_position(Vec2(10, 20));
    sprite.set_scale(Vec2(2, 3));
    Camera cam;
    cam.set_zoom(Vec2(1.5, 1.5));
    cam.set_center(Vec2(300, 200));
    struct Case {
        Node* node;
        const char* part;
        std::function<Vec2()> whole;
        Vec2 after;
    };
    // A bare x means the position; otherwise the property comes first, then a colon and the axis.
    // The nodes are shared, so the expected values carry over from one case to the next.
    const Case cases[] = {
        {&sprite, "x", [&] { return sprite.position(); }, {7, 20}},
        {&sprite, "position:y", [&] { return sprite.position(); }, {7, 7}},  // x was set above
        {&sprite, "scale:x", [&] { return sprite.scale(); }, {7, 3}},
        {&cam, "zoom:y", [&] { return cam.zoom(); }, {1.5, 7}},
        {&cam, "center:x", [&] { return cam.center(); }, {7, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const Vec2 before = c.whole();
        // Not a number, infinity, a string and a whole vector are each refused, and the check
        // after the loop shows that a refused write left both axes as they were.
        for (const PropertyValue& bad : {PropertyValue(std::nan("")), PropertyValue(HUGE_VAL),
                                         PropertyValue(std::string("7")), PropertyValue(Vec2(7, 7))})
            EXPECT_FALSE(c.node->set_property(c.part, bad));
        EXPECT_EQ(c.whole(), before);
        EXPECT_TRUE(c.node->set_property(c.part, 7.0));
        EXPECT_EQ(c.whole(), c.after);
        EXPECT_EQ(std::get<double>(c.node->get_property(c.part)), 7.0);
    }
}

TEST(MediaNodes, SoundAndVideoFinishOnTheFrameClock) {
    // The service in the tree is built on this server; being declared before the tree, the server
    // is destroyed after it.
    audio::AudioServer server;
    SceneTree tree;
    tree.add_service(std::make_unique<audio::AudioService>(server));
    auto scene = std::make_unique<Node>("Intro");
    auto* video = scene->emplace_child<video::VideoPlayer>("Video");
    video->set_stream_path(FIXTURES + "video_2s.mp4");
    auto* missing = scene->emplace_child<video::VideoPlayer>("Missing");
    missing->set_stream_path(FIXTURES + "nope.mp4");
    auto* sfx = scene->emplace_child<audio::AudioStreamPlayer>("Sfx");
    sfx->set_stream_path(FIXTURES + "tone_2s.wav");
    int video_ends = 0, missing_ends = 0, sfx_ends = 0;
    video->finished.connect(nullptr, [&] { ++video_ends; });
    missing->finished.connect(nullptr, [&] { ++missing_ends; });
    sfx->finished.connect(nullptr, [&] { ++sfx_ends; });
    tree.change_scene_to_node(std::move(scene));
    tree.step_frames(1);
    video->play();
    missing->play();
    sfx->play();
    tree.step_frames(1);
    EXPECT_EQ(missing_ends, 1);  // at once, and only once
    tree.set_paused(true);       // a paused screen's media stand still
    tree.advance(1.0);
    tree.set_paused(false);
    tree.advance(1.9);
    EXPECT_EQ(video_ends, 0);
    EXPECT_EQ(sfx_ends, 0);
    // The paused second does not count: one frame of 1/60 s and then 1.9 s have been played, just
    // short of two seconds, and the next 0.1 s passes the end.
    EXPECT_NEAR(sfx->get_playback_position(), 1.9 + 1.0 / 60, 1e-6);
    tree.advance(0.1);
    EXPECT_EQ(video_ends, 1);
    EXPECT_EQ(sfx_ends, 1);
    EXPECT_FALSE(video->is_playing());
    tree.advance(1.0);
    // Three ends in total, one per player: a finished player must not signal again in later
    // frames.
    EXPECT_EQ(video_ends + missing_ends + sfx_ends, 3);
}

TEST(MediaNodes, UnplayableVideoFinishesAtOnceWithOneLogLine) {
    for (const char* name : {"nope.mp4", "not_video.mp4"}) {
        SCOPED_TRACE(name);
        SceneTree tree;
        auto scene = std::make_unique<Node>("Intro");
        auto* video = scene->emplace_child<video::VideoPlayer>("Video");
        video->set_stream_path(FIXTURES + name);
        int ends = 0;
        video->finished.connect(nullptr, [&] { ++ends; });
        tree.change_scene_to_node(std::move(scene));
        tree.step_frames(1);
        std::vector<std::string> lines;
        // Debug lines are not counted. The sink is added after the first frame, so what counts is
        // what play() and the second after it log.
        const int sink = add_log_sink([&](LogLevel level, std::string_view t) {
            if (level != LogLevel::debug) lines.emplace_back(t);
        });
        video->play();
        tree.advance(1.0);
        remove_log_sink(sink);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(video->is_playing());
        ASSERT_EQ(lines.size(), 1u);
        // The one line has to name the file, so whoever reads the log can tell which video failed.
        EXPECT_NE(lines[0].find(name), std::string::npos);
    }
}

TEST(MediaLayouts, EveryTypeAndPropertyLoads) {
    SceneTree tree;
    // The types have to be in the tree's own registry before the layout below names them.
    register_media_types(tree.layouts().registry());
    std::vector<std::string> errors;
    // Errors are looked for in two places: in the loader's result, and in the log, which would
    // show trouble that did not reach the result.
    const int sink = add_log_sink([&](LogLevel level, std::string_view t) {
        if (level == LogLevel::error) errors.emplace_back(t);
    });
    const char* layout = R"({"type": "Control", "name": "Root", "size": [1280, 720], "children": [
        {"type": "Label", "name": "Title", "text": "Hello", "font_size": 24, "font": "bold", "align": "center",
         "font_color": "#ffffff", "size": [300, 40]},
        {"type": "RichTextLabel", "name": "Rich", "text": "[center]12", "visible_characters": 1},
        {"type": "Button", "name": "Ok", "text": "OK", "disabled": true},
        {"type": "OptionButton", "name": "Mode", "items": ["A", "B"], "selected": 1},
        {"type": "ProgressBar", "name": "Bar", "max_value": 30, "value": 3, "show_percentage": true},
        {"type": "HSlider", "name": "Volume", "max_value": 1, "step": 0.05, "value": 0.5},
        {"type": "LineEdit", "name": "Find", "placeholder": "Search", "max_length": 20},
        {"type": "TextEdit", "name": "Json", "text": "{}", "font_size": 14},
        {"type": "ScrollContainer", "name": "Scroll", "size": [200, 100], "children": [
            {"type": "Grid", "name": "Tiles", "columns": 4, "separation": 6}]},
        {"type": "HBox", "name": "Row", "separation": 8}, {"type": "VBox", "name": "Col"},
        {"type": "Panel", "name": "Back", "color": "#101418", "border_width": 2},
        {"type": "ColorRect", "name": "Dim", "color": [0, 0, 0, 0.5]},
        {"type": "Camera", "name": "Cam", "zoom": 1.5, "center": [640, 360]},
        {"type": "AudioStreamPlayer", "name": "Click", "bus": "SFX", "volume_db": -6},
        {"type": "VideoPlayer", "name": "Intro", "bus": "BGM", "keep_aspect": true}]})";
    LayoutResult r = tree.layouts().load_text("media_test.json", layout);
    remove_log_sink(sink);
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_TRUE(errors.empty());
    // Reading "B" back shows that entry 1 was selected from the list given in the same layout.
    EXPECT_EQ(r.root->find_as<OptionButton>("Mode")->text(), "B");
    EXPECT_EQ(r.root->find_as<HSlider>("Volume")->value(), 0.5);
    EXPECT_EQ(r.root->find_as<Button>("Ok")->disabled(), true);

    // A bad value is an error naming the part.
    LayoutResult bad =
        tree.layouts().load_text("bad.json", R"({"type": "Label", "name": "L", "align": "sideways"})");
    EXPECT_FALSE(bad.ok());
}

}  // namespace
