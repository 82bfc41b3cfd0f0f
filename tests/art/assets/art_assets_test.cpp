// Every picture, sound and video the data files name exists and loads through the game's own
// loaders; the screen pictures keep to what the SVG parser draws; the manifest lists every asset.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art_assets_support.h"
#include "engine/audio/audio_backend.h"
#include "engine/render/picture_loader.h"
#include "engine/video/video_decoder.h"

namespace fs = std::filesystem;
using namespace art_assets;

namespace {

// Media paths as data files and layouts write them: relative to assets/.
const std::regex MEDIA_PATH(R"re(^(art|audio|video)/.+\.(svg|png|wav|ogg|mp3|mp4|webm)$)re");

void collect_paths(const nlohmann::json& v, std::set<std::string>& out) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (std::regex_match(s, MEDIA_PATH)) out.insert(s);
    } else if (v.is_structured()) {
        for (const auto& e : v) collect_paths(e, out);
    }
}

// Every media path named in assets/data and assets/layouts, with the file that names it first.
std::map<std::string, std::string> named_media() {
    std::map<std::string, std::string> out;
    for (const char* dir : {"data", "layouts"}) {
        for (const auto& f : files_under(ASSETS / dir)) {
            if (f.extension() != ".json") continue;
            const auto parsed = nlohmann::json::parse(read_text(f), nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << rel(f) << " is not valid JSON";
            std::set<std::string> paths;
            collect_paths(parsed, paths);
            for (const auto& p : paths) out.emplace(p, rel(f));
        }
    }
    return out;
}

class ArtAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // the loaders need a mixer, not a sound card
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        SDL_Quit();
    }
};

// The selection frame of a gallery tile shows nothing until hovered; its normal state is a
// transparent rectangle by design.
const std::set<std::string> INVISIBLE_BY_DESIGN = {"assets/art/gallery/tile_select_normal.svg"};

// A picture, loaded at the largest size it is drawn (SVG through the game's rasteriser), draws something.
void expect_picture_loads(const fs::path& p) {
    int w = 0, h = 0;
    if (eng::is_svg(p)) {
        ASSERT_TRUE(svg_size(read_text(p), w, h)) << "no width/height on the root element";
        w = static_cast<int>(w * LARGEST_SCALE + 0.5);
        h = static_cast<int>(h * LARGEST_SCALE + 0.5);
    }
    const eng::SurfacePtr s = eng::load_picture(p, w, h);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    if (w) {
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
    }
    if (!INVISIBLE_BY_DESIGN.count(rel(p))) {
        EXPECT_GT(coverage(s.get()).any, 0.0) << "picture draws nothing";
    }
}

TEST_F(ArtAssets, EveryMediaPathInTheDataFilesExistsAndLoads) {
    const auto named = named_media();
    ASSERT_GT(named.size(), 400u) << "the item catalogue names two pictures per item";
    std::unique_ptr<eng::audio::AudioBackend> mixer = eng::audio::make_mixer_backend();
    ASSERT_NE(mixer, nullptr);
    for (const auto& [path, by] : named) {
        SCOPED_TRACE(path + " (named in " + by + ")");
        const fs::path full = ASSETS / path;
        ASSERT_TRUE(fs::is_regular_file(full)) << "missing";
        const auto ext = full.extension();
        if (ext == ".svg" || ext == ".png") {
            expect_picture_loads(full);
        } else if (path.rfind("video/", 0) == 0) {
            eng::video::VideoDecoder v;
            EXPECT_TRUE(v.open(full.string())) << v.error();
        } else {
            EXPECT_NE(mixer->load(full.string(), path.rfind("audio/bgm/", 0) == 0), nullptr)
                << mixer->last_error();
            EXPECT_GT(eng::audio::probe_length(full.string()), 0.0);
        }
    }
}

TEST_F(ArtAssets, EveryScreenPictureLoadsAtItsLargestSizeAndIsNotBlank) {
    const auto pics = screen_pictures();
    ASSERT_GT(pics.size(), 150u) << "screen pictures missing under " << (ASSETS / "art");
    for (const auto& p : pics) {
        SCOPED_TRACE(rel(p));
        expect_picture_loads(p);
    }
}

// Doors must hide their platforms when shut, and the click masks of these buttons are their drawn shape.
TEST_F(ArtAssets, ButtonsWithClickMasksAreSolidWhereTheyShouldBe) {
    const std::map<std::string, double> min_cover = {
        {"art/machine/intake_door.svg", 0.99},
        {"art/machine/output_door.svg", 0.99},
        {"art/machine/intake_platform.svg", 0.99},
        {"art/machine/output_platform.svg", 0.99},
        {"art/machine/dial_pointer.svg", 0.25},
        {"art/hallway/quest_board.svg", 0.97},
        {"art/testing/test_platform.svg", 0.6},
        {"art/testing/test_subject.svg", 0.2},
        {"art/map/orvane.svg", 0.97},
        {"art/map/hallway.svg", 0.97},
    };
    for (const auto& [name, share] : min_cover) {
        SCOPED_TRACE(name);
        const eng::SurfacePtr s = eng::load_picture(ASSETS / name, 0, 0);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        const Coverage cov = coverage(s.get());
        EXPECT_GE(cov.any, share);
        EXPECT_TRUE(cov.varied) << "a flat shape where a drawing was expected";
    }
}

// The parser draws paths, shapes and gradients only; anything else silently vanishes. Gradient
// coordinates in box units must be percentages: plain fractions draw as a flat last colour.
TEST_F(ArtAssets, EverySvgKeepsToWhatTheParserDraws) {
    static const std::vector<std::string> banned = {
        "<text",   "<use",   "<style",         "<filter",  "<mask",  "<clipPath",  "<pattern",
        "<marker", "<image", "<foreignObject", " filter=", " mask=", " clip-path="};
    static const std::regex gradient(R"re(<(linear|radial)Gradient([^>]*)>)re");
    static const std::regex coord(R"re(\s(x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]*)")re");
    for (const auto& p : screen_pictures()) {
        if (p.extension() != ".svg") continue;
        SCOPED_TRACE(rel(p));
        const auto text = read_text(p);
        for (const auto& b : banned) EXPECT_EQ(text.find(b), std::string::npos) << b;
        for (std::sregex_iterator g(text.begin(), text.end(), gradient), end; g != end; ++g) {
            const std::string attrs = (*g)[2];
            if (attrs.find("userSpaceOnUse") != std::string::npos) continue;
            for (std::sregex_iterator c(attrs.begin(), attrs.end(), coord); c != end; ++c) {
                const std::string v = (*c)[2];
                EXPECT_TRUE(v == "0" || v.back() == '%') << (*c)[1] << "=\"" << v << "\" in " << attrs;
            }
        }
    }
}

// Every picture, sound and video is in the manifest, and everything the manifest names exists.
TEST_F(ArtAssets, ManifestNamesEveryAssetAndNothingElse) {
    const auto manifest = read_text(ASSETS / "MANIFEST.md");
    ASSERT_FALSE(manifest.empty());
    std::set<std::string> named;
    static const std::regex path(R"re(`(assets/(art|audio|video)/[^`]+)`)re");
    for (std::sregex_iterator m(manifest.begin(), manifest.end(), path), end; m != end; ++m)
        named.insert((*m)[1]);
    std::vector<fs::path> ours;
    for (const auto& d : {"art", "audio", "video"})
        for (const auto& f : files_under(ASSETS / d))
            if (f.extension() != ".md") ours.push_back(f);  // a folder's own notes are not assets
    for (const auto& f : ours) EXPECT_TRUE(named.count(rel(f))) << rel(f) << " is not in assets/MANIFEST.md";
    for (const auto& n : named)
        EXPECT_TRUE(fs::exists(ASSETS.parent_path() / n)) << n << " is in the manifest but missing";
}

// The manifest is the writer's output as it stands, hand-drawn pictures included, so rerunning the
// writer after a generator changes only what the generator changed.
TEST_F(ArtAssets, ManifestIsWhatItsWriterWrites) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const fs::path script = ASSETS.parent_path() / "tools/manifest/write_manifest.py";
    EXPECT_EQ(std::system(("python3 '" + script.string() + "' --check").c_str()), 0)
        << "assets/MANIFEST.md is stale: run tools/manifest/write_manifest.py";
}

}  // namespace
