#pragma once
// Fonts: one TTF_Font per face and pixel size, opened on first use and kept. Shaping goes through
// SDL_ttf's HarfBuzz path, a whole run at a time. A face whose file is missing or unreadable logs one
// line and measures and draws as nothing.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// SDL_ttf's own names for its font type, declared here so that this header need not include it.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's name, not ours
using TTF_Font = struct _TTF_Font;
struct SDL_Surface;

namespace eng {
class Node;
}

namespace eng::text {

// The faces the engine knows. Bold and italic are real faces, never synthesised.
enum class FontFace { regular, bold, italic, bold_italic, mono, mono_bold };

// The face for a style.
FontFace face_for(bool bold, bool italic, bool mono = false);

// Owned RGBA surface.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class FontLibrary {
public:
    // Fonts are read from `dir` (default: default_font_dir()).
    explicit FontLibrary(std::string dir = default_font_dir());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The fonts folder a run without an app reads: ORVANE_FONT_DIR when set, else the build's.
    static std::string default_font_dir();
    // The file name of a face inside the fonts folder.
    static std::string_view file_name(FontFace face);
    // Replaces the file of a face (for tests and mods); drops fonts already opened for it.
    void set_face_path(FontFace face, std::string path);

    // The font for a face at a pixel size, or nullptr when the face cannot be opened (logged once).
    TTF_Font* font(FontFace face, int pixel_size);
    // Width in pixels of text shaped as one run; 0 without a font.
    int measure(FontFace face, int pixel_size, std::string_view text);
    // Distance between baselines of consecutive lines; falls back to 1.2 × size without a font.
    int line_height(FontFace face, int pixel_size);
    // The run shaped and rasterised in white with alpha (tinted when drawn); null without a font
    // or for empty text.
    SurfacePtr render(FontFace face, int pixel_size, std::string_view text);
    // How many runs have been rasterised since creation (lets tests see that typing re-renders nothing).
    long render_count() const { return render_count_; }

    // The library of the tree a node is in (its "/Fonts" service, which every app adds), else
    // none(): text outside such a tree measures and draws as nothing until it enters one.
    static FontLibrary& of(const Node& node);
    // The library of no fonts: it opens nothing, logs nothing and keeps nothing, so that sharing it
    // shares no state.
    static FontLibrary& none();

private:
    struct NoFonts {};
    explicit FontLibrary(NoFonts);
    std::string path_of(FontFace face) const;
    std::string dir_;
    std::map<FontFace, std::string> overrides_;
    // Each face's file, read once: every size opens over these bytes, so glyph loading reads memory
    // rather than making file calls. Declared before the fonts, which are closed first.
    std::map<FontFace, std::vector<uint8_t>> files_;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    std::set<FontFace> failed_;
    long render_count_ = 0;
    bool ttf_ready_ = false;
    bool no_fonts_ = false;  // none(): every face is absent, quietly
};

}  // namespace eng::text
