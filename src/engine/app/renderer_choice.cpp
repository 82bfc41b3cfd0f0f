#include "engine/app/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace eng {

bool prefer_software_renderer(const RendererFacts& facts) {
    // Only X11 presents SDL's software frames without a GL context of its own (shared memory).
    if (facts.video_driver != "x11" || facts.renderer_asked) return false;
    return !facts.gpu_device || facts.gl_forced_software;
}

namespace {

// `prefix` followed by digits only.
bool numbered(std::string_view name, std::string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Whether `dir` names an entry that `match` takes. A folder that cannot be read holds none.
template <class Match>
bool any_entry(const std::filesystem::path& dir, Match match) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (match(it->path().filename().string())) return true;
    return false;
}

}  // namespace

bool has_gpu_device(const std::filesystem::path& dev) {
    return any_entry(dev / "dri",
                     [](const std::string& n) { return numbered(n, "card") || numbered(n, "renderD"); }) ||
           any_entry(dev, [](const std::string& n) { return numbered(n, "nvidia"); });
}

bool asks_for_software_gl(const char* value) {
    if (!value) return false;
    std::string v(value);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return v == "1" || v == "true" || v == "yes" || v == "y";
}

}  // namespace eng
