#include "engine/render/picture_store.h"
#include "../temp_files.h"
#include "surface_compare.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/user_dir.h"
#include "engine/render/picture_loader.h"
#include "engine/render/picture_warmer.h"
#include "engine/render/texture_cache.h"

namespace eng {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const fs::path BACKGROUND = fs::path(ORVANE_SOURCE_ASSETS) / "art/ui/main_menu_bg.svg";

using eng::testing::TempDir;

// A small SVG of a few shapes with soft edges, written to `path`.
void write_svg(const fs::path& path, const char* fill = "#c84") {
    std::ofstream(path)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
        << R"(<circle cx="14" cy="15" r="11" fill=")" << fill << R"("/>)"
        << R"(<rect x="22" y="4" width="15" height="22" rx="4" fill="#26a" opacity="0.6"/></svg>)";
}

std::vector<char> bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put_bytes(const fs::path& p, const std::vector<char>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// A store entry written for the picture at a size, and the stamp it is under.
PictureStore::Stamp stored(const PictureStore& store, const fs::path& svg, int w, int h) {
    SurfacePtr raster = load_picture(svg, w, h);
    EXPECT_TRUE(raster);
    if (!raster) return {};
    const auto stamp = PictureStore::stamp(svg, raster->w, raster->h);
    EXPECT_TRUE(stamp) << svg;
    std::string why;
    EXPECT_TRUE(store.write(*stamp, raster.get(), &why)) << why;
    return *stamp;
}

TEST(PictureStore, AStoredRasterReadsBackAsMade) {
    TempDir tmp;
    const PictureStore store(tmp.path / "rasters");  // made on the first write
    const fs::path icon = tmp.path / "icon.svg";
    write_svg(icon);
    struct Case {
        fs::path svg;
        int w, h;
    } const cases[] = {{icon, 40, 30}, {icon, 97, 73}, {icon, 1, 1}, {BACKGROUND, 1920, 1080}};
    for (const Case& c : cases) {
        const PictureStore::Stamp stamp = stored(store, c.svg, c.w, c.h);
        SurfacePtr back = store.read(stamp);
        SurfacePtr made = load_picture(c.svg, c.w, c.h);
        EXPECT_TRUE(same_pixels(back.get(), made.get())) << c.svg << " at " << c.w << "x" << c.h;
        // Drawing into a raster read back leaves the entry as it was.
        if (back) std::memset(back->pixels, 0x33, size_t(back->pitch) * back->h);
        back.reset();
        EXPECT_TRUE(same_pixels(store.read(stamp).get(), made.get()))
            << c.svg << " after a write to its copy";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(store.dir()), fs::directory_iterator()),
              std::ssize(cases));
}

// An entry belongs to the picture file as it was and to one raster size: anything else misses.
TEST(PictureStore, AChangedPictureOrAnotherSizeIsAMiss) {
    TempDir tmp;
    const PictureStore store(tmp.path);
    const fs::path svg = tmp.path / "picture.svg";
    struct Case {
        const char* what;
        void (*change)(const fs::path&);
        int w, h;
    } const cases[] = {
        {"newer file", [](const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) + 2s); }, 40,
         30},
        {"longer file, same time",
         [](const fs::path& p) {
             const auto t = fs::last_write_time(p);
             std::ofstream(p, std::ios::app) << "\n";
             fs::last_write_time(p, t);
         },
         40, 30},
        {"another width", [](const fs::path&) {}, 41, 30},
        {"another height", [](const fs::path&) {}, 40, 31},
    };
    for (const Case& c : cases) {
        write_svg(svg);
        fs::last_write_time(svg, fs::file_time_type::clock::now() - 1h);
        const PictureStore::Stamp before = stored(store, svg, 40, 30);
        ASSERT_TRUE(store.read(before)) << c.what;
        c.change(svg);
        const auto after = PictureStore::stamp(svg, c.w, c.h);
        ASSERT_TRUE(after);
        EXPECT_FALSE(store.read(*after)) << c.what;
        EXPECT_NE(store.entry_path(*after), store.entry_path(before)) << c.what;
    }
    EXPECT_FALSE(PictureStore::stamp(tmp.path / "missing.svg", 40, 30));
    EXPECT_FALSE(PictureStore::stamp(svg, 0, 30));
}

// Entries that do not read back exactly are misses; drawing then rasterises the picture again and
// the entry is replaced by a good one.
TEST(PictureStore, BadEntriesAreMissesAndAreReplaced) {
    TempDir tmp;
    const fs::path dir = tmp.path / "rasters";
    const PictureStore store(dir);
    const fs::path svg = tmp.path / "picture.svg", other = tmp.path / "other.svg";
    write_svg(svg);
    write_svg(other, "#3a3");
    const PictureStore::Stamp stamp = stored(store, svg, 40, 30);
    const PictureStore::Stamp other_stamp = stored(store, other, 40, 30);
    const fs::path entry = store.entry_path(stamp);
    const std::vector<char> good = bytes_of(entry);
    struct Case {
        const char* what;
        std::vector<char> (*spoil)(std::vector<char>, const std::vector<char>& other);
    } const cases[] = {
        {"cut short by a byte", [](std::vector<char> b, const auto&) { return b.pop_back(), b; }},
        {"the header only", [](std::vector<char> b, const auto&) { return b.resize(64), b; }},
        {"empty", [](std::vector<char>, const auto&) { return std::vector<char>{}; }},
        {"a byte too many", [](std::vector<char> b, const auto&) { return b.push_back(0), b; }},
        {"another magic", [](std::vector<char> b, const auto&) { return b[0] ^= 1, b; }},
        {"another version", [](std::vector<char> b, const auto&) { return b[8] ^= 1, b; }},
        {"garbage of the same length",
         [](std::vector<char> b, const auto&) {
             unsigned x = 12345;
             for (char& c : b) c = char((x = x * 1103515245 + 12345) >> 16);
             return b;
         }},
        // Two keys with one hash: the other picture's entry under this one's name.
        {"another key's entry", [](std::vector<char>, const auto& o) { return o; }},
    };
    for (const Case& c : cases) {
        put_bytes(entry, c.spoil(good, bytes_of(store.entry_path(other_stamp))));
        EXPECT_FALSE(store.read(stamp)) << c.what;

        auto target = SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
        {
            TextureCache cache(renderer);
            cache.use_disk_store(dir);
            ASSERT_TRUE(cache.get(svg, 40, 30)) << c.what;
        }  // the write is finished before the cache goes
        SDL_DestroyRenderer(renderer);
        EXPECT_EQ(bytes_of(entry), good) << c.what << ": replaced";
    }
}

// A raster read back owns its pixels: an entry cut short or emptied by something else afterwards
// (another copy of the game trimming the folder, a user tidying up) changes nothing in it, where a
// mapped file would fault at the next touch of a page past its new end. Read again, it is a miss.
TEST(PictureStore, AnEntryCutShortAfterItIsReadLeavesItsRasterWhole) {
    TempDir tmp;
    const PictureStore store(tmp.path);
    const fs::path icon = tmp.path / "icon.svg";
    write_svg(icon);
    for (const auto& [svg, w, h] : {std::tuple{icon, 97, 73}, std::tuple{BACKGROUND, 1280, 720}}) {
        const PictureStore::Stamp stamp = stored(store, svg, w, h);
        SurfacePtr back = store.read(stamp);
        ASSERT_TRUE(back) << svg;
        for (const uintmax_t left : {uintmax_t(4096), uintmax_t(0)}) {
            fs::resize_file(store.entry_path(stamp), left);
            EXPECT_TRUE(same_pixels(back.get(), load_picture(svg, w, h).get())) << svg << " cut to " << left;
            EXPECT_FALSE(store.read(stamp)) << svg << " cut to " << left;
        }
    }
}

// The texture of a picture drawn through a cache over a store, read back 1:1.
struct Drawn {
    SurfacePtr pixels;
    size_t entries = 0;  // in the store's folder afterwards
};

Drawn draw_through_store(const fs::path& dir, const fs::path& svg, int w, int h, bool warm_first) {
    // Room for the raster, which may be a size step larger than asked.
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, w * 3 / 2 + 2, h * 3 / 2 + 2, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    Drawn out;
    {
        TextureCache cache(renderer);
        cache.use_disk_store(dir);
        if (warm_first) {
            cache.warm(svg, w, h);
            EXPECT_TRUE(cache.warmer().wait_idle(20s));
        }
        const TextureRef* ref = cache.get(svg, w, h);
        if (ref) {
            SDL_SetTextureBlendMode(ref->texture, SDL_BLENDMODE_NONE);
            const SDL_Rect r{0, 0, ref->width, ref->height};
            SDL_RenderCopy(renderer, ref->texture, nullptr, &r);
            out.pixels.reset(
                SDL_CreateRGBSurfaceWithFormat(0, ref->width, ref->height, 32, SDL_PIXELFORMAT_RGBA32));
            SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, out.pixels->pixels, out.pixels->pitch);
        }
    }
    SDL_DestroyRenderer(renderer);
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); ++it)
        ++out.entries;
    return out;
}

// Every raster is exactly the size it is kept and stored under. The rasteriser works out a picture's
// size from its root element alone, rounding each side up from a float scale, so every shipped root
// element is tried at every size step the cache picks, from 1/64 to about three times its own size
// (a full-screen window and the map's zoom), asked by both sides, by its width and by its height;
// large rasters also in bands, as the warmer makes them.
TEST(TextureCache, EveryShippedPictureIsMadeAtTheSizeItIsKeptUnder) {
    TempDir tmp;
    std::set<std::string> roots;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ORVANE_SOURCE_ASSETS) / "art")) {
        if (!is_svg(e.path())) continue;
        const std::vector<char> bytes = bytes_of(e.path());
        const std::string_view text(bytes.data(), bytes.size());
        const size_t open = text.find("<svg"), close = text.find('>', open);
        if (open != std::string_view::npos && close != std::string_view::npos)
            roots.emplace(text.substr(open, close + 1 - open));
    }
    ASSERT_GT(roots.size(), 10u);
    PictureWarmer warmer(3);
    int checked = 0;
    for (const std::string& root : roots) {
        const fs::path svg = tmp.path / ("root" + std::to_string(checked++) + ".svg");
        std::ofstream(svg) << root << "</svg>";
        const auto natural = svg_document_size(svg);
        ASSERT_TRUE(natural) << root;
        std::map<std::pair<int, int>, int> sizes;  // the quarter step each was first asked at
        for (int quarter = 5; quarter >= -24; --quarter) {
            const double k = std::exp2(quarter / 4.0), w = natural->x * k, h = natural->y * k;
            for (const auto& [sw, sh] : {std::pair{w, h}, std::pair{w, 1.0}, std::pair{1.0, h}}) {
                const SDL_Point size = TextureCache::svg_raster_size(*natural, sw, sh);
                sizes[{size.x, size.y}] = quarter;
            }
        }
        for (const auto& [size, quarter] : sizes) {
            const auto [w, h] = size;
            SurfacePtr whole = load_picture(svg, w, h);
            ASSERT_TRUE(whole) << root << " at " << w << "x" << h;
            EXPECT_TRUE(whole->w == w && whole->h == h)
                << root << " asked at " << w << "x" << h << " is " << whole->w << "x" << whole->h;
            // Bands are stitched and fitted alike at every size: a few steps show it.
            if (long(w) * h < PictureWarmer::BAND_MIN_PIXELS || quarter > 1) continue;
            warmer.request(svg, w, h);
            ASSERT_TRUE(warmer.wait_idle(20s));
            SurfacePtr banded = warmer.take({svg.string(), w, h});
            ASSERT_TRUE(banded) << root << " at " << w << "x" << h;
            EXPECT_TRUE(banded->w == w && banded->h == h)
                << root << " in bands at " << w << "x" << h << " is " << banded->w << "x" << banded->h;
        }
    }
}

// The picture the map showed at 358x215 on every run is stored and read back from then on; a raster
// that cannot be kept says which picture it is, and that it alone is made again.
TEST(TextureCache, TheMapsLabPictureIsKeptAndAFailedEntryIsNamed) {
    TempDir tmp;
    const fs::path lab = fs::path(ORVANE_SOURCE_ASSETS) / "art/map/materials_research_lab.svg";
    const auto natural = svg_document_size(lab);
    ASSERT_TRUE(natural);
    const SDL_Point size = TextureCache::svg_raster_size(*natural, 356, 214);
    ASSERT_TRUE(size.x == 358 && size.y == 215) << size.x << "x" << size.y;
    LogCapture log(LogLevel::warning);
    const Drawn first = draw_through_store(tmp.path, lab, 356, 214, false);
    ASSERT_TRUE(first.pixels);
    EXPECT_EQ(first.pixels->w, 358);
    EXPECT_EQ(first.entries, 1u);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    const auto stamp = PictureStore::stamp(lab, 358, 215);
    ASSERT_TRUE(stamp);
    EXPECT_TRUE(PictureStore(tmp.path).read(*stamp));

    const PictureStore store(tmp.path / "other");
    SurfacePtr wrong = load_picture(lab, 359, 215);
    std::string why;
    PictureStore::Failure failure = PictureStore::Failure::folder;
    ASSERT_FALSE(store.write(*stamp, wrong.get(), &why, &failure));
    EXPECT_EQ(failure, PictureStore::Failure::raster);
    store.report_write_failure(*stamp, failure, why);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string line = log.lines().front().text;
    EXPECT_NE(line.find(lab.string() + " at 358x215 (the raster is 359x215)"), std::string::npos) << line;
    EXPECT_EQ(line.find("every start"), std::string::npos) << line;
}

// A second run draws what the store holds, whether warmed ahead (a large picture is then read
// whole rather than made in bands) or loaded when drawn; the first run wrote each raster once.
TEST(TextureCache, RastersComeBackFromTheStoreOnTheNextRun) {
    TempDir tmp;
    const fs::path dir = tmp.path / "rasters";
    const fs::path icon = tmp.path / "icon.svg";
    write_svg(icon);
    struct Case {
        fs::path svg;
        int w, h;
        bool warm_first;
    } const cases[] = {{icon, 40, 30, false}, {icon, 48, 36, true}, {BACKGROUND, 1280, 720, true}};
    size_t entries = 0;
    for (const Case& c : cases) {
        const Drawn first = draw_through_store(dir, c.svg, c.w, c.h, c.warm_first);
        ASSERT_TRUE(first.pixels);
        EXPECT_EQ(first.entries, ++entries) << c.svg;
        // What is drawn next comes from the entry: marked pixels show it.
        const auto stamp = PictureStore::stamp(c.svg, first.pixels->w, first.pixels->h);
        ASSERT_TRUE(stamp);
        const fs::path entry = PictureStore(dir).entry_path(*stamp);
        std::vector<char> bytes = bytes_of(entry);
        ASSERT_GT(bytes.size(), size_t(first.pixels->w) * first.pixels->h * 4);
        const size_t pixels_at = bytes.size() - size_t(first.pixels->w) * first.pixels->h * 4;
        for (size_t i = pixels_at; i < bytes.size(); ++i) bytes[i] = char(0x5a);
        put_bytes(entry, bytes);
        for (const bool warm : {false, true}) {
            const Drawn again = draw_through_store(dir, c.svg, c.w, c.h, warm);
            ASSERT_TRUE(again.pixels);
            EXPECT_EQ(again.entries, entries) << "not written again";
            const auto* p = static_cast<const uint8_t*>(again.pixels->pixels);
            EXPECT_TRUE(p[0] == 0x5a && p[again.pixels->pitch * (again.pixels->h - 1) + 3] == 0x5a)
                << c.svg << " at " << c.w << "x" << c.h << (warm ? " warmed" : " drawn")
                << ": not read from the store " << int(p[0]);
        }
    }
}

// A store that cannot be written (its folder cannot be made) costs nothing but the entries.
TEST(TextureCache, AStoreThatCannotBeWrittenStillDraws) {
    TempDir tmp;
    const fs::path blocker = tmp.path / "a_file";
    std::ofstream(blocker) << "in the way";
    const fs::path icon = tmp.path / "icon.svg";
    write_svg(icon);
    for (const bool warm : {false, true}) {
        for (const auto& [svg, w, h] : {std::tuple{icon, 40, 30}, std::tuple{BACKGROUND, 1280, 720}}) {
            const Drawn d = draw_through_store(blocker / "rasters", svg, w, h, warm);
            ASSERT_TRUE(d.pixels) << svg;
            EXPECT_EQ(d.entries, 0u);
        }
    }
    EXPECT_TRUE(fs::is_regular_file(blocker));
}

// Over the cap, the entries written longest ago go first; anything that is not an entry stays.
TEST(PictureStore, TrimmingRemovesTheOldestEntriesOverTheCap) {
    TempDir tmp;
    const fs::path svg = tmp.path / "picture.svg";
    write_svg(svg);
    const fs::path dir = tmp.path / "rasters";
    const PictureStore writer(dir);
    std::vector<fs::path> entries;  // oldest first
    for (int i = 0; i < 5; ++i) {
        const fs::path e = writer.entry_path(stored(writer, svg, 40 + 8 * i, 0));
        fs::last_write_time(e, fs::file_time_type::clock::now() - std::chrono::hours(10 - i));
        entries.push_back(e);
    }
    std::ofstream(dir / "notes.txt") << "kept";
    // Room for the three newest.
    const PictureStore store(
        dir, fs::file_size(entries[2]) + fs::file_size(entries[3]) + fs::file_size(entries[4]));
    EXPECT_EQ(store.trim(), 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fs::exists(entries[size_t(i)]), i >= 2) << i;
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_EQ(store.trim(), 0) << "under the cap";
    EXPECT_EQ(PictureStore(tmp.path / "never_made").trim(), 0);
}

// With a data folder given, rasters are cached under it, never in the home folder.
TEST(UserDir, TheCacheFolderFollowsAGivenDataFolder) {
    EXPECT_EQ(UserDir::cache_dir(fs::path("/tmp/some_data")), fs::path("/tmp/some_data/cache"));
    const char* had = std::getenv("XDG_CACHE_HOME");
    const std::string saved = had ? had : "";
    const char* data_env = std::getenv("ORVANE_DATA_DIR");
    if (!data_env) {
        ::setenv("XDG_CACHE_HOME", "/tmp/xdg_cache", 1);
        EXPECT_EQ(UserDir::cache_dir(std::nullopt), fs::path("/tmp/xdg_cache/orvane"));
        ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
        EXPECT_EQ(UserDir::cache_dir(std::nullopt).filename(), "orvane");
        EXPECT_TRUE(UserDir::cache_dir(std::nullopt).parent_path().filename() == ".cache");
    }
    if (had)
        ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace eng
