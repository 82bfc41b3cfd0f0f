/*
 * Checks the decision to prefer the software renderer, and the two probes that look for a GPU
 * device and for a request for software GL. The decision takes plain facts and the device probe
 * takes a folder, so the tests need no real display or graphics card.
 */
#include "engine/app/renderer_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(RendererChoice, SoftwareOnlyOnX11WhenGlCouldOnlyBeSoftwareAndNobodyAskedOtherwise) {
    struct Case {
        RendererFacts facts;
        bool software;
    };
    // On x11, software is chosen without a GPU device, or with one when GL is forced to software.
    // An explicit renderer choice or another video driver turns it off.
    const Case cases[] = {
        {{.video_driver = "x11", .gpu_device = false}, true},
        {{.video_driver = "x11", .gpu_device = true}, false},
        {{.video_driver = "x11", .gpu_device = true, .gl_forced_software = true}, true},
        {{.video_driver = "x11", .renderer_asked = true, .gpu_device = false}, false},  // the player's choice
        {{.video_driver = "wayland", .gpu_device = false}, false},  // no shared-memory present there
        {{.video_driver = "dummy", .gpu_device = false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.facts.video_driver) + " asked " + std::to_string(c.facts.renderer_asked) +
                     " gpu " + std::to_string(c.facts.gpu_device) + " forced " +
                     std::to_string(c.facts.gl_forced_software));
        EXPECT_EQ(prefer_software_renderer(c.facts), c.software);
    }
}

TEST(RendererChoice, GpuDevicesAreTheDrmNodesAndTheProprietaryDriversOnly) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dev = fs::temp_directory_path() / ("orvane_dev_" + std::to_string(getpid()));
    struct Case {
        std::vector<std::string> entries;
        bool gpu;
    };
    // The second row holds near misses: nvidiactl has no number after nvidia, cardinal is not
    // under dri, and by-path is a folder beside the device nodes.
    const Case cases[] = {
        {{}, false},
        {{"null", "tty0", "dri/by-path/", "nvidiactl", "nvidia-uvm", "cardinal"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        // Empties the folder for each case; a dri/card0 left behind would make the later cases
        // pass for the wrong reason.
        fs::remove_all(dev);
        fs::create_directories(dev);
        std::string trace;
        for (const std::string& e : c.entries) {
            trace += e + " ";
            const fs::path p = dev / e;
            // A trailing slash asks for a folder, anything else for a file.
            if (e.ends_with('/')) {
                fs::create_directories(p);
            } else {
                fs::create_directories(p.parent_path());
                // An ordinary file is enough, as the accepted rows show: the probe does not insist
                // on a real device node.
                std::ofstream(p).put('x');
            }
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(has_gpu_device(dev), c.gpu);
    }
    fs::remove_all(dev);
    EXPECT_FALSE(has_gpu_device(dev)) << "a folder that is not there holds no device";
}

TEST(RendererChoice, SoftwareGlIsAskedByTheUsualTrueWords) {
    for (const char* yes : {"1", "true", "TRUE", "yes", "y"}) EXPECT_TRUE(asks_for_software_gl(yes)) << yes;
    // Being non-zero is not enough, so "2" counts as no.
    for (const char* no : {"0", "false", "no", "", "2"}) EXPECT_FALSE(asks_for_software_gl(no)) << no;
    // Null is what getenv gives for a variable that is not set.
    EXPECT_FALSE(asks_for_software_gl(nullptr));
}

}  // namespace
}  // namespace eng
