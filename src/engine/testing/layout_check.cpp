/*
 * Gathers the JSON layouts below one folder, runs each through Layouts::validate in sorted order
 * and collects the file count and the errors in one result. A missing folder gives an empty
 * result, not an error.
 */
#include "engine/testing/layout_check.h"

#include <algorithm>

namespace eng {

LayoutCheck check_layouts(Layouts& layouts, const std::filesystem::path& folder) {
    LayoutCheck out;
    const std::filesystem::path dir = layouts.root_dir() / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // A failed listing joins the errors, and the files found before it are still checked.
    if (ec) out.errors.push_back("cannot list " + dir.string() + ": " + ec.message());
    // Directory iteration has no set order; sorting keeps the error list stable.
    std::sort(files.begin(), files.end());
    layouts.clear_cache();
    for (const auto& f : files) {
        // Layouts name each other relative to the root folder: check them under those names.
        const std::string name =
            (folder / std::filesystem::relative(f, dir)).lexically_normal().generic_string();
        for (auto& e : layouts.validate(name)) out.errors.push_back(std::move(e));
        ++out.files;
    }
    return out;
}

}  // namespace eng
