// The layout types' property tables against what they promise: the checked-in reference is the one
// the tables write, and a fresh node of every type reads the defaults the reference states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/property.h"
#include "engine/data/serialize.h"
#include "engine/render/picture_nodes.h"
#include "engine/testing/property_doc.h"
#include "engine/ui/register_media.h"

namespace eng {
namespace {

// The types a game's layouts can name, as the app registers them.
LayoutRegistry app_registry() {
    LayoutRegistry r;
    register_picture_nodes(r);
    ui::register_media_types(r);
    return r;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MediaTypesDoc, TheCheckedInReferenceIsTheOneTheTablesWrite) {
    const std::string path = std::string(ORVANE_TEST_DIR) + "/../docs/media_types.md";
    const std::string doc = read_text(path);
    const auto written = with_property_reference(doc, app_registry());
    ASSERT_TRUE(written) << path << " has lost its marker lines";
    if (std::getenv("ORVANE_WRITE_DOCS")) {
        std::ofstream(path, std::ios::binary) << *written;
        return;
    }
    EXPECT_TRUE(*written == doc)
        << path << " differs from the property tables; write it again with\n"
        << "  ORVANE_WRITE_DOCS=1 build/engine_tests --gtest_filter='MediaTypesDoc.*'";
}

TEST(MediaTypesDoc, AFreshNodeOfEveryTypeHoldsTheDefaultsItsTableStates) {
    const LayoutRegistry r = app_registry();
    for (const std::string& type : r.type_names()) {
        const std::unique_ptr<Node> node = r.create(type);
        ASSERT_TRUE(node) << type;
        // A type's section lists what it adds to its base; a base's defaults hold for the base.
        std::set<std::string> inherited;
        if (const std::unique_ptr<Node> base = r.create(r.base_of(type)))
            for (const PropertyTable* t = &base->properties(); t; t = t->base())
                for (const PropertyInfo& p : t->own()) inherited.insert(p.name);
        for (const PropertyTable* t = &node->properties(); t; t = t->base()) {
            for (const PropertyInfo& p : t->own()) {
                if (p.default_text.empty() || !p.get || inherited.count(p.name)) continue;
                SCOPED_TRACE(type + "." + p.name + " = " + p.default_text);
                const std::optional<Value> written = from_json(p.default_text);
                ASSERT_TRUE(written);
                PropertyValue expected;
                ASSERT_TRUE(property_value_from_layout(*written, p.type, expected));
                const PropertyValue found = p.get(*node);
                if (const Color* c = std::get_if<Color>(&expected)) {
                    const Color* f = std::get_if<Color>(&found);
                    ASSERT_TRUE(f);
                    EXPECT_NEAR(f->r, c->r, 1e-9);
                    EXPECT_NEAR(f->g, c->g, 1e-9);
                    EXPECT_NEAR(f->b, c->b, 1e-9);
                    EXPECT_NEAR(f->a, c->a, 1e-9);
                } else {
                    EXPECT_TRUE(found == expected);
                }
            }
        }
    }
}

}  // namespace
}  // namespace eng
