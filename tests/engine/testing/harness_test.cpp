// The headless harness driving the engine's test screen as a player would.
#include <SDL_image.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/control.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/log.h"
#include "engine/testing/harness_gtest.h"
#include "engine/app/input_service.h"

namespace eng {
namespace {

// Plays the demo screen without a window as a player would, by clicks, keys, drags and passing
// time, then checks the nodes' properties, the logged errors and the files written. The fixture
// boots a harness on that screen for each of its tests; the plain tests build their own Harness,
// because they need a fresh one per case or examine the harness itself. Actions return a result
// that is checked for success, or for a fragment of the reason they were refused. Animated values
// are compared only after advance() or advance_until() has moved the game on.
constexpr const char* DEMO = "test/engine_demo";

class DemoScreen : public HarnessTest {
protected:
    void SetUp() override { boot({.scene = DEMO}); }
    // Reads the modulate with the parents' share in it. If the property holds no Color the result
    // is -1, which is no alpha a test expects, so the comparison fails instead of passing by
    // accident.
    double alpha_of(const std::string& path) {
        const PropertyValue v = h().property(path, "global_modulate");
        const auto* c = std::get_if<Color>(&v);
        return c ? c->a : -1;
    }
    // A property that holds no double gives -1 at each reading, so two readings would compare
    // equal. A test that expects a cog to stand still must therefore also see it turn, as the
    // pause test does after resuming.
    double rotation_of(const std::string& path) {
        const PropertyValue v = h().property(path, "rotation");
        const auto* d = std::get_if<double>(&v);
        return d ? *d : -1;
    }
};

TEST_F(DemoScreen, OneSubLayoutServesTwoNamedInstances) {
    EXPECT_EQ(h().text_of("CardA/Caption"), "CardA");
    EXPECT_EQ(h().text_of("CardB/Caption"), "CardB");
    EXPECT_OK(h().expect("**/CardB/**/Caption", "text", "CardB"));
    // Three captions on the screen: a bare `**/Caption` is ambiguous and says so.
    EXPECT_EQ(h().find("**/Caption"), nullptr);
    EXPECT_FAILS(h().expect("**/Caption", "text", "CardA"), "Caption");
}

TEST_F(DemoScreen, TitleTweenAndCardAnimationReachTheirEnds) {
    // Read before any time is advanced by the test: the title must still be above its resting
    // place at y 28, or the tween's end proves nothing.
    EXPECT_LT(h().position_of("Title").y, 28);
    // The slack of 0.01 ends the wait even if the last step lands a rounding error short of 320.
    // Only CardB is waited for, so the title has to be at rest by then too.
    EXPECT_OK(h().advance_until([&] { return h().position_of("CardB").x >= 320 - 0.01; }, 2.5));
    EXPECT_OK(h().expect("Title", "position", "40, 28"));
    EXPECT_OK(h().expect("CardB", "position", "320, 290"));
    // A condition that never holds must come back as a failure once its time is up; otherwise the
    // successful wait above would mean nothing.
    EXPECT_FAILS(h().advance_until([] { return false; }, 0.2), "not so after");
}

TEST_F(DemoScreen, FadingPanelTakesItsChildrenAlong) {
    ASSERT_OK(h().click("FadeButton"));
    h().advance(0.6);
    EXPECT_NEAR(alpha_of("FadePanel"), 0.25, 0.01);
    EXPECT_NEAR(alpha_of("FadePanel/Dot"), 0.25, 0.01);
    EXPECT_NEAR(alpha_of("FadePanel/Caption"), 0.25, 0.01);
    // CardA is outside the panel, which shows that the fade reaches only the panel's own branch.
    EXPECT_NEAR(alpha_of("CardA"), 1.0, 0.01);
    // The accept key works the same button: the panel comes back.
    ASSERT_OK(h().key("accept"));
    h().advance(0.6);
    EXPECT_NEAR(alpha_of("FadePanel/Dot"), 1.0, 0.01);
    EXPECT_FAILS(h().key("jump"), "no input action");
}

// Counts the frames in which its action was freshly pressed, polling as the game's nodes do.
class PressCounter : public Node {
public:
    explicit PressCounter(std::string action) : Node("PressCounter"), action_(std::move(action)) {}
    int presses = 0;
    // The state at the last processed frame, overwritten each time, while presses adds up.
    bool held = false;

protected:
    // Looks the service up anew in each frame; without one nothing is counted and held becomes
    // false.
    void process(double) override {
        const InputService* input = InputService::of(*this);
        if (input && input->is_action_just_pressed(action_)) ++presses;
        held = input && input->is_action_pressed(action_);
    }

private:
    std::string action_;
};

TEST_F(DemoScreen, OneKeyIsOneFreshPressForNodesThatPoll) {
    auto* counter = h().scene()->emplace_child<PressCounter>("left");
    ASSERT_OK(h().key("left"));
    EXPECT_EQ(counter->presses, 1);
    EXPECT_TRUE(counter->held);  // held during its frame, released after it
    h().frames(3);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_FALSE(counter->held);
    // No frames are run between these two, so each call must itself finish the release for the
    // next press to count as fresh: 1 + 2 = 3.
    ASSERT_OK(h().key("left"));
    ASSERT_OK(h().key("left"));
    EXPECT_EQ(counter->presses, 3);
}

// A key by name goes through the bindings as the keyboard's does; while something captures keys, the
// press reaches it alone: no action goes down and no signal hears it.
TEST_F(DemoScreen, KeysByNameFollowTheBindingsAndACaptureTakesThemAlone) {
    auto* counter = h().scene()->emplace_child<PressCounter>("left");
    auto* input = InputService::of(*h().scene());
    ASSERT_TRUE(input);
    std::vector<std::string> heard;
    input->action_pressed.connect(h().scene(), [&heard](const std::string& a) { heard.push_back(a); });
    ASSERT_OK(h().press_key("A"));
    ASSERT_OK(h().press_key("Left"));
    EXPECT_EQ(counter->presses, 2);
    EXPECT_FAILS(h().press_key("NoSuchKey"), "not a key");

    std::vector<std::pair<int32_t, uint32_t>> captured;
    input->capture_keys = [&](const InputEvent& e) {
        captured.emplace_back(e.keycode, e.modifiers);
        if (captured.size() == 2) input->capture_keys = nullptr;  // ends itself, as a settings row does
    };
    ASSERT_OK(h().press_key("A"));
    ASSERT_OK(h().press_key("Shift+Tab"));
    EXPECT_EQ(counter->presses, 2);
    // Stops here on a wrong count, since the next lines index both entries. Two entries for two
    // presses also show that Shift+Tab arrives as one event carrying its modifier, not as a
    // separate Shift first.
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_EQ(captured[0].first, InputMap::chord_of("A")->key);
    EXPECT_EQ(captured[1].second, uint32_t(MOD_SHIFT));
    // Must come before the last press, which would add a third "left". The two entries are from A
    // and Left before the capture began.
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "left"}));
    // Once it has let go, keys work again.
    ASSERT_OK(h().press_key("A"));
    EXPECT_EQ(counter->presses, 3);
}

TEST_F(DemoScreen, RotatedMaskedCogReactsOnlyOnItsTeeth) {
    ASSERT_OK(h().click("MaskedCog"));
    EXPECT_EQ(h().text_of("CogCount"), "1");
    EXPECT_TRUE(h().logged("masked cog pressed 1 times"));
    // The picture's transparent corner is inside the rectangle but outside the mask.
    EXPECT_FAILS(h().click("MaskedCog", Vec2{2, 2}), "outside the click area");
    EXPECT_EQ(h().text_of("CogCount"), "1");
}

TEST_F(DemoScreen, PauseStopsPausableNodesAndBlocksTheirInput) {
    ASSERT_OK(h().click("PauseButton"));
    EXPECT_EQ(h().text_of("PauseState"), "paused");
    // Both angles are read once the pause holds, so the paused cog can be compared exactly,
    // without a tolerance.
    const double pausable = rotation_of("PausableCog"), always = rotation_of("AlwaysCog");
    h().advance(0.5);
    EXPECT_EQ(rotation_of("PausableCog"), pausable);
    EXPECT_NE(rotation_of("AlwaysCog"), always);
    EXPECT_FAILS(h().click("FadeButton"), "blocked by a pause");
    // The always button still takes the click and resumes the game.
    ASSERT_OK(h().click("PauseButton"));
    h().advance(0.5);
    EXPECT_NE(rotation_of("PausableCog"), pausable);
}

TEST_F(DemoScreen, HoverAndDragActOnTheParts) {
    ASSERT_OK(h().hover("FadeButton"));
    EXPECT_OK(h().expect("FadeButton", "hovered", "true"));
    ASSERT_OK(h().hover("MaskedCog"));
    EXPECT_OK(h().expect("FadeButton", "hovered", "false"));
    EXPECT_OK(h().expect("MaskedCog", "hovered", "true"));

    EXPECT_OK(h().expect("Volume", "value", "50"));
    ASSERT_OK(h().drag("Volume", 90, 0));
    // The exact value depends on the slider's width, so the test asks only for a clear rise from
    // 50 and then that the label shows the same value.
    const PropertyValue after = h().value_of("Volume");
    ASSERT_TRUE(std::holds_alternative<double>(after));
    EXPECT_GT(std::get<double>(after), 75);
    EXPECT_EQ(h().text_of("VolumeValue"), format_property(after));
    // Far more than the slider's length: the value must stop at 0 and not go negative.
    ASSERT_OK(h().drag("Volume", -1000, 0));
    EXPECT_OK(h().expect("Volume", "value", "0"));
}

// Every reason a click is refused, each on a fresh screen.
TEST(HarnessClick, RefusesEveryClickAPlayerCouldNotMake) {
    // A null setup leaves the screen as booted; reason is a fragment of the expected refusal.
    struct Case {
        const char* name;
        std::function<void(Harness&)> setup;
        const char* path;
        const char* reason;
    };
    // Makes a setup that lays a control over FadeButton, 10 pixels beyond it on each side: moved
    // back by 10 and grown by 20. The global position serves as a local one here, which holds
    // while the scene's root is at the origin.
    const auto cover = [](MouseFilter filter) {
        return [filter](Harness& h) {
            auto* button = dynamic_cast<Control*>(h.find("FadeButton"));
            auto* c = h.scene()->emplace_child<Control>("Cover");
            c->set_position(button->global_position() - Vec2{10, 10});
            c->set_size(button->size() + Vec2{20, 20});
            c->set_mouse_filter(filter);
        };
    };
    const Case cases[] = {
        {"missing", nullptr, "NoSuchButton", "no part"},
        {"ambiguous", nullptr, "**/Label", "no part"},
        {"hidden", [](Harness& h) { h.find("FadeButton")->hide(); }, "FadeButton", "hidden"},
        {"hidden parent", [](Harness& h) { h.find("FadePanel")->hide(); }, "FadePanel/Frame", "hidden"},
        {"disabled", nullptr, "LockedButton", "disabled"},
        {"covered", cover(MouseFilter::stop), "FadeButton", "covered"},
        {"paused", [](Harness& h) { h.tree().set_paused(true); }, "FadeButton", "blocked by a pause"},
        {"ignores the mouse", nullptr, "Backdrop", "ignores the mouse"},
        {"not a control", nullptr, "Title", "not a control"},
        {"off the canvas",
         [](Harness& h) {
             // The canvas is 1280 wide, so x 1400 puts the whole button past its right edge.
             dynamic_cast<Node2D*>(h.find("FadeButton"))->set_position({1400, 300});
         },
         "FadeButton", "off the canvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, because the setups hide, cover, move or pause things for
        // good.
        Harness h({.scene = DEMO});
        ASSERT_TRUE(h.started()) << h.start_error();
        if (c.setup) c.setup(h);
        EXPECT_FAILS(h.click(c.path), c.reason);
        EXPECT_TRUE(h.unexpected_errors().empty());
    }
    // A cover that lets the mouse through does not stop the click.
    Harness h({.scene = DEMO});
    cover(MouseFilter::ignore)(h);
    EXPECT_OK(h.click("FadeButton"));
}

TEST_F(DemoScreen, ScreenshotUnderTheDummyDriverIsNotBlank) {
    h().advance(1.0);
    ASSERT_OK(h().screenshot("demo.png"));
    SDL_Surface* raw = IMG_Load((h().data_dir() / "demo.png").c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // With four bytes per pixel guaranteed, the loop can step by x * 4 and read a uint32_t
    // whatever depth the PNG was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    std::set<uint32_t> colours;
    // Every seventh pixel both ways gives 183 x 103 = 18849 samples, plenty to find 200 colours.
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            colours.insert(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                              y * s->pitch + x * 4));
    SDL_FreeSurface(s);
    // Backdrop, cards, buttons, cogs and text: hundreds of colours, never a flat fill.
    EXPECT_GT(colours.size(), 200u);
    EXPECT_FAILS(h().screenshot("/proc/no/such/folder/shot.png"), "screenshot failed");
}

TEST_F(DemoScreen, UnknownScreenIsRefusedAndTheGameRunsOn) {
    EXPECT_FAILS(h().goto_scene("test/nowhere"), "no screen");
    // Asked for by the game's own code: an error in the log, the same screen, not paused.
    EXPECT_FALSE(h().tree().change_scene("test/nowhere"));
    // Exactly one entry after both calls: the harness's own refusal is returned to the test, and
    // only the game's request is logged as an error.
    ASSERT_EQ(h().unexpected_errors().size(), 1u);
    EXPECT_NE(h().unexpected_errors()[0].find("test/nowhere"), std::string::npos);
    // Declaring an error after it was logged also takes it off the unexpected list.
    h().expect_log_error("no screen registered under 'test/nowhere'");
    EXPECT_TRUE(h().unexpected_errors().empty());
    EXPECT_EQ(h().tree().current_scene_path(), DEMO);
    EXPECT_FALSE(h().tree().is_paused());
    const double before = rotation_of("PausableCog");
    h().advance(0.5);
    EXPECT_NE(rotation_of("PausableCog"), before);
    EXPECT_OK(h().click("FadeButton"));
}

TEST(HarnessLog, AnUndeclaredErrorFailsTheTestAndADeclaredOneDoesNot) {
    Harness h({.scene = DEMO});
    log_info("a screenshot was written");
    log_warning("repaired a file");
    EXPECT_TRUE(h.unexpected_errors().empty());
    log_error("the boiler exploded");
    EXPECT_EQ(h.unexpected_errors(), std::vector<std::string>{"the boiler exploded"});
    // Catches the failure the helper reports, so that this test passes because of it.
    EXPECT_NONFATAL_FAILURE(HarnessTest::fail_on_unexpected_errors(h),
                            "unexpected error logged: the boiler exploded");
    h.expect_log_error("boiler");
    EXPECT_TRUE(h.unexpected_errors().empty());
}

TEST(HarnessBoot, EachHarnessHasItsOwnDataDirectory) {
    std::filesystem::path first, second;
    {
        // The inner scope ends the harness at its brace; the path is copied out to check
        // afterwards that the folder went with it.
        Harness a({.scene = DEMO});
        first = a.data_dir();
        EXPECT_EQ(a.app().data_dir(), a.data_dir());
        EXPECT_TRUE(std::filesystem::is_directory(first));
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    {
        // Started after the first folder is gone, so a name used again would show in the
        // comparison.
        Harness b({.scene = DEMO});
        second = b.data_dir();
    }
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace eng
