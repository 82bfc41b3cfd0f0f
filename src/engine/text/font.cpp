/*
 * Opens, caches, measures and rasterises fonts through SDL_ttf. measure, line_height and render
 * all get their font from font(), which looks in the cache of opened sizes, then in the cached
 * file bytes, and reads the disk last. When no font can be had they fall back to zero, an estimate
 * or null, so callers need no separate check. Nodes reach a library through of(), which falls back
 * to a shared library that never opens anything.
 */
#include "engine/text/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/platform/user_dir.h"
#include "engine/text/font_service.h"

namespace eng::text {

namespace {
// No face file of ours is near this; a larger one is refused unread.
constexpr size_t MAX_FONT_BYTES = size_t{64} * 1024 * 1024;
}  // namespace

// Mono takes precedence and has no italic face, so italic is ignored there: bold, italic and mono
// together give mono_bold.
FontFace face_for(bool bold, bool italic, bool mono) {
    if (mono) return bold ? FontFace::mono_bold : FontFace::mono;
    if (bold) return italic ? FontFace::bold_italic : FontFace::bold;
    return italic ? FontFace::italic : FontFace::regular;
}

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

// If the renderer does not start, ttf_ready_ stays false; font() then returns nullptr and the
// destructor has nothing to undo.
FontLibrary::FontLibrary(std::string dir) : dir_(std::move(dir)) {
    // Always a reference of our own (the library counts them), since the destructor gives one back.
    if (TTF_Init() != 0) {
        log_error(std::string("text: cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    ttf_ready_ = true;
}

FontLibrary::FontLibrary(NoFonts) : no_fonts_(true) {}

// Fonts are closed before TTF_Quit, and before the members go, because they read from the bytes in
// files_.
FontLibrary::~FontLibrary() {
    if (!ttf_ready_) return;
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // TTF_Init/TTF_Quit are reference counted, so each library balances its own start.
    TTF_Quit();
}

std::string FontLibrary::default_font_dir() {
    return AssetPaths::resolve(std::nullopt).fonts.string();
}

std::string_view FontLibrary::file_name(FontFace face) {
    switch (face) {
        case FontFace::regular:
            return "Inter-Regular.otf";
        case FontFace::bold:
            return "Inter-Bold.otf";
        case FontFace::italic:
            return "Inter-Italic.otf";
        case FontFace::bold_italic:
            return "Inter-BoldItalic.otf";
        case FontFace::mono:
            return "JetBrainsMono-Regular.ttf";
        case FontFace::mono_bold:
            return "JetBrainsMono-Bold.ttf";
    }
    // Reached only by a value outside the enum; leaving out a default case lets compilers warn
    // when a new face is not handled.
    return "Inter-Regular.otf";
}

// The open fonts are closed before their bytes in files_ are dropped, since they still read from
// them. Pointers that font() returned earlier for this face are invalid afterwards. Clearing
// failed_ gives the new file a fresh try.
void FontLibrary::set_face_path(FontFace face, std::string path) {
    if (no_fonts_) return;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // The key is face and size, so every opened size of the face has to go.
        if (it->first.first == face) {
            if (it->second) TTF_CloseFont(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    failed_.erase(face);
    files_.erase(face);
    overrides_[face] = std::move(path);
}

// An override is used as given, not joined to dir_.
std::string FontLibrary::path_of(FontFace face) const {
    if (auto it = overrides_.find(face); it != overrides_.end()) return it->second;
    return (std::filesystem::path(dir_) / file_name(face)).string();
}

TTF_Font* FontLibrary::font(FontFace face, int pixel_size) {
    // Failure is remembered by face, not by size: after one at size 12, a request for size 40
    // returns nullptr with no new attempt or log line.
    if (!ttf_ready_ || pixel_size <= 0 || failed_.contains(face)) return nullptr;
    const auto key = std::make_pair(face, pixel_size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string path = path_of(face);
    auto fail = [&](const std::string& why) -> TTF_Font* {
        log_error("text: cannot open font '" + path + "': " + why + " (its text is not drawn)");
        failed_.insert(face);
        files_.erase(face);
        return nullptr;
    };
    auto file = files_.find(face);
    if (file == files_.end()) {
        std::string why;
        auto bytes = read_file_capped(path, MAX_FONT_BYTES, &why);
        if (!bytes) return fail(why);
        if (bytes->empty()) return fail("the file is empty");
        // Map entries do not move when others are added, so the bytes stay at the same address
        // while further faces are loaded.
        file = files_.emplace(face, std::move(*bytes)).first;
    }
    // The stream reads the bytes in place without copying them. The size cap keeps the length well
    // within int.
    SDL_RWops* rw = SDL_RWFromConstMem(file->second.data(), int(file->second.size()));
    // The 1 hands the stream over to SDL_ttf, which closes it.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr;
    if (!f) return fail(TTF_GetError());
    // Hinting and kerning affect widths, so they are set once, before the font is cached; measure
    // and render then agree.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontKerning(f, 1);
    fonts_[key] = f;
    return f;
}

int FontLibrary::measure(FontFace face, int pixel_size, std::string_view text) {
    if (text.empty()) return 0;
    TTF_Font* f = font(face, pixel_size);
    if (!f) return 0;
    // A string_view need not end in a zero byte, which SDL_ttf requires, hence the copy.
    const std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontLibrary::line_height(FontFace face, int pixel_size) {
    if (TTF_Font* f = font(face, pixel_size)) return TTF_FontLineSkip(f);
    // Multiplying first keeps the integer result close: 16 gives 96 / 5 = 19, where 6 / 5 alone
    // would be 1.
    return pixel_size * 6 / 5;
}

SurfacePtr FontLibrary::render(FontFace face, int pixel_size, std::string_view text) {
    if (text.empty()) return nullptr;
    TTF_Font* f = font(face, pixel_size);
    if (!f) return nullptr;
    const std::string s(text);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return nullptr;
    ++render_count_;
    // The conversion gives callers one fixed byte order. raw is freed whether or not it succeeds,
    // and a failed conversion comes back as a null pointer.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return SurfacePtr(rgba);
}

// The service is looked for among the children of the topmost node; the cast rejects a node that
// has the name but another type.
FontLibrary& FontLibrary::of(const Node& node) {
    if (Node* root = node.top())
        if (auto* service = dynamic_cast<FontService*>(root->child_named(FontService::NAME)))
            return service->library();
    return none();
}

FontLibrary& FontLibrary::none() {
    // Holds nothing that changes: it never starts the font renderer, so no face is ever opened,
    // remembered as failed or rendered.
    static FontLibrary library{NoFonts{}};
    return library;
}

}  // namespace eng::text
