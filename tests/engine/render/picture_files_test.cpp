// Picture files as the layouts name them: one shared Picture and one size read per file however its
// path is spelt, files that appear later, and layout paths joined as text the way the path operator
// joins them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../temp_files.h"
#include "engine/core/layout.h"
#include "engine/render/picture_loader.h"
#include "engine/render/picture_nodes.h"
#include "engine/render/textures.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using eng::testing::write_rect_svg;

// Checks that KnownPictures gives one shared picture and one size for a file however its path is
// written, and that a failed lookup is tried again later. Each fixture test gets its own empty
// folder and a fresh KnownPictures, so nothing is remembered between tests. The PictureFileKinds
// tests work on path text alone and need no files.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's, so tests running at the same time do not delete
        // each other's files.
        dir = fs::temp_directory_path() /
              ("orvane-picture-files-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that never reached TearDown may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    KnownPictures known;  // one app's picture files
};

TEST_F(PictureFiles, EverySpellingOfAFileSharesOnePictureAndItsSize) {
    write_rect_svg(dir / "a.svg", 30, 20);
    const std::string d = dir.string();
    auto pic = known.load(d + "/a.svg");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 30);
    EXPECT_EQ(pic->height(), 20);
    EXPECT_EQ(pic->path(), dir / "a.svg");
    // The sub folder made in SetUp must exist for the spellings that step into it and back out.
    for (const std::string& spelling :
         {d + "/./a.svg", d + "//a.svg", d + "/sub/../a.svg", d + "/sub/./../a.svg"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(known.load(spelling), pic);
        EXPECT_EQ(load_picture_texture(&known, spelling), pic);
        const SDL_Point size = known.size(spelling);
        EXPECT_EQ(size.x, 30);
        EXPECT_EQ(size.y, 20);
    }
}

TEST_F(PictureFiles, UnreadableFilesAreAskedAgainAndFoldersAreNotPictures) {
    const std::string file = (dir / "later.svg").string();
    // Both lookups fail before the file exists, and neither failure may be remembered, or the
    // checks after the write would still see no picture.
    EXPECT_FALSE(known.load(file));
    EXPECT_EQ(known.size(file).x, 0);
    write_rect_svg(file, 12, 7);
    const SDL_Point size = known.size(file);
    EXPECT_EQ(size.x, 12);
    EXPECT_EQ(size.y, 7);
    ASSERT_TRUE(known.load(file));

    // The name ends like a picture's, so the ending alone must not be enough.
    fs::create_directories(dir / "folder.svg");
    EXPECT_FALSE(known.load((dir / "folder.svg").string()));
    EXPECT_EQ(picture_size(dir / "folder.svg").x, 0);
}

TEST(PictureFileKinds, SvgIsTheEndingOfTheFileName) {
    // Case does not matter, and a name that is only ".svg" has no ending, while "..svg" is a name
    // of "." with one.
    const std::pair<const char*, bool> cases[] = {
        {"a.svg", true},          {"art/A.SVG", true},   {"art/b.Svg", true}, {"/x/y/..svg", true},
        {"art/.svg", false},      {".svg", false},       {"svg", false},      {"a.svg.png", false},
        {"art.svg/a.png", false}, {"art/a.svgz", false}, {"", false},
    };
    for (const auto& [path, svg] : cases) EXPECT_EQ(is_svg(path), svg) << path;
}

TEST(PictureFileKinds, LayoutPathsJoinAsThePathOperatorJoinsThem) {
    const char* roots[] = {"/srv/game/assets", "/srv/game/assets/", "assets", ".", "/"};
    const char* paths[] = {"art/ui/a.svg", "art//b.svg", "/abs/c.svg", "./near.svg", "../up/d.svg", "e.png"};
    Layouts layouts;
    for (const char* root : roots) {
        layouts.set_root_dir(root);
        LayoutContext ctx;
        ctx.file = "layouts/menu/main.json";
        ctx.layouts = &layouts;
        for (const char* path : paths) {
            SCOPED_TRACE(std::string(root) + " + " + path);
            // Compared as text, so a doubled or lost slash fails. The path operator adds no second
            // slash after "assets/", and lets an absolute path such as "/abs/c.svg" replace the
            // root.
            EXPECT_EQ(resolve_layout_file(path, ctx), resolve_layout_path(path, ctx).string());
        }
    }
}

}  // namespace
}  // namespace eng
