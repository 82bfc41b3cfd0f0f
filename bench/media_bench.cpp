// CPU time per frame of a text-heavy screen: 20 rich-text labels of 400 characters each while one
// of them types a character per frame (the dialogue effect), our own update and draw calls.
//   TypingLabels/calls     draws into a context that only takes the calls: our CPU alone
//   TypingLabels/renderer  draws through the platform renderer onto a 1x1 software target: our
//                          renderer's work and SDL's calls, with almost no pixels filled
//   TypingLabels/software  the same onto a full 1280x720 software canvas (SDL's pixel work
//                          included, which a GPU does instead), for comparison
//   ZoomingMap/calls       a camera zooming every frame over a world of 12 short labels (the
//                          facility map's zoom): the labels are rasterised anew at each scale
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/text/font_service.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"

namespace {

// A DrawContext that keeps no pixels: what is left is the cost of deciding what to draw.
class CallSink : public eng::DrawContext {
public:
    void draw_texture(const eng::Texture&, const eng::Rect2&, const eng::Rect2& dest, const eng::Transform2D&,
                      const eng::Color&, bool) override {
        sum += dest.size.x;
    }
    void draw_rect(const eng::Rect2& r, const eng::Transform2D&, const eng::Color&, bool, double) override {
        sum += r.size.x;
    }
    void draw_geometry(const eng::Texture*, std::span<const eng::Vertex> v, std::span<const int>,
                       const eng::Transform2D&, const eng::Color&) override {
        sum += double(v.size());
    }
    void push_clip_rect(const eng::Rect2&) override {}
    void pop_clip_rect() override {}
    double sum = 0;
};

// About 400 countable characters of the game's kind of markup.
std::string report(int n) {
    std::string s = "[b]Report " + std::to_string(n) +
                    "[/b]: sample [color=#61b7e7]m3f[/color] passed the [i]second[/i] "
                    "refinement with a [color=green]clean[/color] reading. ";
    const std::string filler =
        "The brass train turned twice, the escapement held and the dial settled on nine. ";
    while (eng::text::parse_markup(s).char_count < 400) s += filler;
    // Trim to exactly 400 countable characters (the filler is plain ASCII).
    while (eng::text::parse_markup(s).char_count > 400) s.pop_back();
    return s;
}

// The fonts an app gives its tree, so that a bare tree's labels draw as the game's do.
eng::text::FontLibrary& add_fonts(eng::SceneTree& tree) {
    auto* service = static_cast<eng::text::FontService*>(tree.add_service(
        std::make_unique<eng::text::FontService>(eng::text::FontLibrary::default_font_dir())));
    return service->library();
}

struct Screen {
    eng::SceneTree tree;
    eng::text::FontLibrary& fonts = add_fonts(tree);
    std::vector<eng::ui::RichTextLabel*> labels;
    eng::ui::RichTextLabel* typing = nullptr;
    int shown = 0;

    Screen() {
        auto root = std::make_unique<eng::Control>("Texts");
        root->set_size({1280, 720});
        for (int i = 0; i < 20; ++i) {
            auto* l = root->emplace_child<eng::ui::RichTextLabel>("Label" + std::to_string(i));
            l->set_position({16.0 + (i % 4) * 316, 12.0 + (i / 4) * 142});
            l->set_size({300, 138});
            l->set_font_size(12);
            l->set_text(report(i));
            labels.push_back(l);
        }
        typing = labels[0];
        tree.change_scene_to_node(std::move(root));
        tree.step_frames(1);
    }

    // One frame: the typing label shows one more character (from the start again at the end), the
    // tree steps, everything is drawn.
    void frame(eng::DrawContext& context) {
        shown = shown >= typing->get_total_character_count() ? 0 : shown + 1;
        typing->set_visible_characters(shown);
        tree.step(eng::FRAME_TICKS_60);
        eng::draw_tree(tree.root(), context);
    }
};

void warm(Screen& s, eng::DrawContext& c) {
    // Every run rendered and every prefix width of the typing label measured once.
    for (int i = 0; i <= s.typing->get_total_character_count() + 1; ++i) s.frame(c);
}

void TypingLabels_calls(benchmark::State& state) {
    Screen s;
    CallSink sink;
    warm(s, sink);
    const long before = s.fonts.render_count();
    for (auto _ : state) s.frame(sink);
    benchmark::DoNotOptimize(sink.sum);
    // Runs rendered while measuring: typing clips cached runs, so this stays 0.
    state.counters["renders"] = double(s.fonts.render_count() - before);
}

void ZoomingMap_calls(benchmark::State& state) {
    eng::SceneTree tree;
    eng::text::FontLibrary& fonts = add_fonts(tree);
    auto root = std::make_unique<eng::Control>("Map");
    auto* camera = root->emplace_child<eng::ui::Camera>("Camera");
    for (int i = 0; i < 12; ++i) {
        auto* l = camera->emplace_child<eng::ui::Label>("Room" + std::to_string(i));
        l->set_position({80.0 + (i % 4) * 300, 100.0 + (i / 4) * 220});
        l->set_size({200, 30});
        l->set_font_size(18);
        l->set_text("Room " + std::to_string(i) + " intake");
    }
    tree.change_scene_to_node(std::move(root));
    tree.step_frames(1);
    CallSink sink;
    long frame = 0;
    const long before = fonts.render_count();
    for (auto _ : state) {
        // Half a second from 1.0 to 1.5 and back, as the map does.
        const double k = double(frame++ % 60) / 30.0;
        camera->set_zoom(1.0 + 0.5 * (k < 1 ? k : 2 - k));
        tree.step(eng::FRAME_TICKS_60);
        eng::draw_tree(tree.root(), sink);
    }
    benchmark::DoNotOptimize(sink.sum);
    // Labels rasterised per frame, on average (12 would be every label every frame).
    state.counters["renders_per_frame"] =
        double(fonts.render_count() - before) / double(std::max<long>(1, frame));
}

void through_renderer(benchmark::State& state, int width, int height) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
    {
        eng::Renderer renderer(sdl);
        Screen s;
        auto one = [&] {
            renderer.begin(1.0, 0, 0);
            s.frame(renderer);
            renderer.end();
        };
        for (int i = 0; i <= s.typing->get_total_character_count() + 1; ++i) one();
        for (auto _ : state) one();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(canvas);
}

void TypingLabels_renderer(benchmark::State& state) {
    through_renderer(state, 1, 1);
}
void TypingLabels_software(benchmark::State& state) {
    through_renderer(state, 1280, 720);
}

}  // namespace

BENCHMARK(TypingLabels_calls)->Name("TypingLabels/calls")->Unit(benchmark::kMicrosecond);
BENCHMARK(TypingLabels_renderer)->Name("TypingLabels/renderer")->Unit(benchmark::kMicrosecond);
BENCHMARK(TypingLabels_software)->Name("TypingLabels/software")->Unit(benchmark::kMicrosecond);
BENCHMARK(ZoomingMap_calls)->Name("ZoomingMap/calls")->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
