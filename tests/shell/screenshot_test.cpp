// The screenshot key.
#include <regex>

#include "shell_fixture.h"

using shell_test::ShellTest;

namespace {

using ScreenshotTest = ShellTest;

// Looks only at the top level of the directory and returns the paths in no fixed order, so callers
// rely on the count or on a single entry.
std::vector<std::filesystem::path> pictures_in(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".png") out.push_back(e.path());
    return out;
}

TEST_F(ScreenshotTest, TheKeySavesANumberedPictureAndLogsItsPath) {
    start();
    EXPECT_OK(h().key("screenshot"));
    const auto pictures = pictures_in(h().data_dir());
    ASSERT_EQ(pictures.size(), 1u);
    // The whole name must match: "12.png" passes, "shot12.png" does not.
    EXPECT_TRUE(std::regex_match(pictures[0].filename().string(), std::regex("[0-9]{1,10}\\.png")))
        << pictures[0];
    EXPECT_GT(std::filesystem::file_size(pictures[0]), 1000u);
    EXPECT_TRUE(h().logged(pictures[0].string()));
}

TEST_F(ScreenshotTest, HoldingTheKeyTakesOnePicturePerInputEvent) {
    start();
    // The key stays down across the next two hovers, so press plus two moves gives the three
    // pictures counted below.
    ASSERT_OK(h().player().key_down("screenshot"));
    EXPECT_OK(h().hover("Menu/NewGame"));
    EXPECT_OK(h().hover("Menu/Gallery"));
    ASSERT_OK(h().player().key_up("screenshot"));
    // Lets a frame pass with the key up before the last hover.
    h().frames(1);
    EXPECT_OK(h().hover("Menu/QuitGame"));
    // The press and two moves while held; nothing after the release.
    EXPECT_EQ(pictures_in(h().data_dir()).size(), 3u);
}

}  // namespace
