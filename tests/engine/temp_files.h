#pragma once
// Files a test makes for itself: a folder of its own (a data folder, an assets folder) and the
// small pictures it puts there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace eng::testing {

// A new empty folder under the system's temporary folder, unique to this object even when tests run
// side by side, named after `tag` to find it while debugging. It is removed with all it holds at the
// end, also when the test left it read-only.
struct TempDir {
    std::filesystem::path path;

    explicit TempDir(const std::string& tag = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("orvane_" + tag + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
        else
            ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
    }
    ~TempDir() {
        if (path.empty()) return;
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// Writes an SVG of `w` x `h` pixels filled by one rectangle, the smallest picture with a known size.
inline void write_rect_svg(const std::filesystem::path& file, int w, int h) {
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                        << "\"><rect width=\"" << w << "\" height=\"" << h << "\"/></svg>";
}

}  // namespace eng::testing
