// The game's own layout types against docs/media_types.md: its section of them is the one their
// property tables write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/render/picture_nodes.h"
#include "engine/testing/property_doc.h"
#include "engine/ui/register_media.h"
#include "screens/hud/player_hud_bar.h"
#include "shell/dialogue/dialogue_box.h"

namespace {

// Builds two registries that differ only in the types the game adds, so that the generator can
// tell the game's section of the document from the engine's.
TEST(GameTypesDoc, TheCheckedInReferenceIsTheOneTheTablesWrite) {
    eng::LayoutRegistry engine;
    eng::register_picture_nodes(engine);
    eng::ui::register_media_types(engine);
    eng::LayoutRegistry game;
    eng::register_picture_nodes(game);
    eng::ui::register_media_types(game);
    orvane::register_dialogue_layout_types(game);
    orvane::register_texture_progress_bar(game);

    const std::string path = std::string(ORVANE_TEST_DIR) + "/../docs/media_types.md";
    // Binary mode here and in the write below keeps line endings as they are, so the comparison is
    // byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const auto written = eng::with_added_property_reference(doc, game, engine);
    ASSERT_TRUE(written) << path << " has lost the marker lines of the game's types";
    EXPECT_NE(written->find("`TextureProgressBar`"), std::string::npos);
    EXPECT_NE(written->find("`texture_progress`"), std::string::npos);
    // Setting the variable to any value rewrites the file and skips the comparison, which would
    // still be looking at the old text.
    if (std::getenv("ORVANE_WRITE_DOCS")) {
        std::ofstream(path, std::ios::binary) << *written;
        return;
    }
    // Comparing inside EXPECT_TRUE keeps a failure to the short message below instead of printing
    // both documents.
    EXPECT_TRUE(*written == doc)
        << path << " differs from the game's property tables; write it again with\n"
        << "  ORVANE_WRITE_DOCS=1 build/screens_tests --gtest_filter='GameTypesDoc.*'";
}

}  // namespace
